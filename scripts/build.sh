#!/usr/bin/env bash
# Configures and builds into build/ at the repository root; programs land in build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build --parallel "$jobs"
