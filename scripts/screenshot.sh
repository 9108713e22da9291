#!/usr/bin/env bash
# Renders the main window after a design on its default texts, the about window, and the "code
# checks" box of a design with a = 80 and te = 20, offscreen on a desktop-sized screen, and the
# design report of the main window's design (its PDF's page rendered by poppler's pdftoppm), into
# docs/ for the README. Needs a build with the tests (scripts/test.sh or scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tests/screenshot ] || bash scripts/build.sh -DCORBEL_BUILD_TESTS=ON
report=$(mktemp -d)
trap 'rm -rf "$report"' EXIT
QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/ui/desktop-screen.json" \
  build/tests/screenshot docs/main-window.png docs/about-window.png docs/code-checks.png "$report/report.pdf"
pdftoppm -png -r 80 -singlefile "$report/report.pdf" docs/design-report
echo "wrote docs/main-window.png, docs/about-window.png, docs/code-checks.png and docs/design-report.png"
