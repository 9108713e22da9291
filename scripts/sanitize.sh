#!/usr/bin/env bash
# The sanitizer build: the whole project built with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, -O1, no benchmarks, the fuzz targets included) into build-asan/, and its tests run there,
# the short fuzz runs among them. Any sanitizer report fails the run, also one written by a child
# process (corbel-batch started by a test) whose exit status the test does not look at.
#   scripts/sanitize.sh               build, then run the tests
#   scripts/sanitize.sh --build-only  build only (scripts/fuzz.sh uses it)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
build=build-asan

# Reports go to files, one per process, so that none can pass unseen: the build runs instrumented
# programs too (the template writer, the banner), and so do the tests.
reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1:log_path=$reports/asan:suppressions=$PWD/tests/sanitizer/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
# Reports name functions only through the symbolizer; the suppressions match on those names.
symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || echo /usr/lib/llvm-14/bin/llvm-symbolizer)
if [ ! -x "$symbolizer" ]; then
  echo "sanitize.sh: llvm-symbolizer is missing (Debian package llvm-14)" >&2
  exit 1
fi
export ASAN_SYMBOLIZER_PATH="$symbolizer"

# -O1 keeps the instrumented build quick to compile; without NDEBUG, asserts stay on.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCORBEL_SANITIZE=ON -DCORBEL_BUILD_FUZZERS=ON \
  -DCORBEL_BUILD_TESTS=ON -DCORBEL_BUILD_BENCHMARKS=OFF
status=0
cmake --build "$build" --parallel "$jobs" || status=$?
[ "$status" -eq 0 ] && [ "${1:-}" = --build-only ] && exit 0

[ "$status" -eq 0 ] && { ctest --test-dir "$build" --output-on-failure --parallel "$jobs" || status=$?; }
shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for f in "${found[@]}"; do
    echo "=== sanitizer report $f"
    cat "$f"
  done
  echo "sanitize.sh: ${#found[@]} sanitizer report(s): failing the run" >&2
  status=1
fi
exit "$status"
