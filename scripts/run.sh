#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DCORBEL_BUILD_TESTS=OFF -DCORBEL_BUILD_BENCHMARKS=OFF
exec build/bin/corbel-design "$@"
