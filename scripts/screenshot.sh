#!/usr/bin/env bash
# Renders the main window after a design on its default texts, and the about window, offscreen,
# into docs/ for the README. Needs a build with the tests (scripts/test.sh or scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tests/screenshot ] || bash scripts/build.sh -DCORBEL_BUILD_TESTS=ON
QT_QPA_PLATFORM=offscreen build/tests/screenshot docs/main-window.png docs/about-window.png
echo "wrote docs/main-window.png and docs/about-window.png"
