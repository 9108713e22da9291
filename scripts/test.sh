#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/build.sh -DCORBEL_BUILD_TESTS=ON -DCORBEL_BUILD_BENCHMARKS=ON
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure --parallel "$jobs"
# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer, with short fuzz runs.
bash scripts/sanitize.sh
