#!/usr/bin/env bash
# The fuzz targets of tests/fuzz, built in the sanitizer build (build-asan/).
#   scripts/fuzz.sh                  the short runs, as the tests run them (ctest -L fuzz)
#   scripts/fuzz.sh --long [TARGET...] [--runs N] [--jobs J]
#        N executions of each target (default 10000000), shared among J processes (default: one
#        a core) that share one corpus, kept in build-asan/fuzz/TARGET/corpus from one long run
#        to the next. Ends with one line a target: executions, time, and the coverage (cov, ft)
#        of the whole corpus; fails when any process crashed, leaked or broke a property, and
#        leaves the input that did it (crash-*, leak-*, timeout-*, oom-*) in build-asan/fuzz/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan

bash scripts/sanitize.sh --build-only >/dev/null

if [ "${1:-}" != --long ]; then
  exec ctest --test-dir "$build" -L fuzz --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
fi
shift
runs=10000000
jobs=$(nproc 2>/dev/null || echo 2)
wanted=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) wanted+=("$1"); shift ;;
  esac
done

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
summary=()
failed=0
# fuzz-targets.txt: name, program, seed corpus, max_len, dictionary (none when missing).
while read -r name program seeds maxLen dict; do
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then continue; fi
  work="$PWD/$build/fuzz/$name"
  mkdir -p "$work/corpus"
  rm -f "$work"/fuzz-*.log
  options=(-max_len="$maxLen" -print_final_stats=1 -artifact_prefix="$work/")
  [ -n "${dict:-}" ] && options+=(-dict="$dict")
  perJob=$(( (runs + jobs - 1) / jobs ))
  echo "fuzz.sh: $name: $runs executions in $jobs processes ..."
  start=$(date +%s)
  (cd "$work" && "$program" "${options[@]}" -jobs="$jobs" -workers="$jobs" -runs="$perJob" \
     "$work/corpus" "$seeds" >"$work/jobs.log" 2>&1) || true
  seconds=$(( $(date +%s) - start ))
  executed=$(cat "$work"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s+=$1} END {print s+0}')
  coverage=$("$program" -runs=0 -max_len="$maxLen" "$work/corpus" 2>&1 | sed -n 's/.*INITED \(cov: [0-9]* ft: [0-9]* corp: [^ ]*\).*/\1/p' | tail -1)
  found=$(find "$work" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) \
    -newermt "@$start" | tr '\n' ' ')
  if [ -n "$found" ] || grep -lqE 'property violated|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$work"/fuzz-*.log; then
    failed=1
    summary+=("$name: FAILED after $executed executions; see $work/fuzz-*.log and: $found")
  else
    summary+=("$name: $executed executions in ${seconds}s, $coverage")
  fi
done <"$build/tests/fuzz/fuzz-targets.txt"

printf '%s\n' "${summary[@]}"
exit "$failed"
