#!/usr/bin/env bash
# Renders the main window after a design on its default texts, the about window, and the "code
# checks" box of a design with a = 80 and te = 20, offscreen on a desktop-sized screen, and the
# design report of the main window's design (its PDF's page rendered by poppler's pdftoppm), into
# docs/ for the README; then, from a small schedule, the first page of its calculation package
# (corbel-batch --report) and the drawing of its first corbel as LibreCAD prints its DXF
# (corbel-batch --drawings, then LibreCAD's dxf2pdf). Needs a build with the tests (scripts/test.sh
# or scripts/build.sh) and LibreCAD (Debian package librecad).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tests/screenshot ] || bash scripts/build.sh -DCORBEL_BUILD_TESTS=ON
report=$(mktemp -d)
trap 'rm -rf "$report"' EXIT
QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/ui/desktop-screen.json" \
  build/tests/screenshot docs/main-window.png docs/about-window.png docs/code-checks.png "$report/report.pdf"
pdftoppm -png -r 80 -singlefile "$report/report.pdf" docs/design-report
echo "wrote docs/main-window.png, docs/about-window.png, docs/code-checks.png and docs/design-report.png"

printf '%s\n' 'mark,Qu,Nu,a,t,te,b,brV,phiMain,project,designed_by,checked_by' \
  'C1,30,6,40,70,40,35,2,16,"Example project, block B",Designer,Checker' \
  'C2,42.5,8.5,45,80,45,40,4,18,,,' 'C3,150,30,40,70,40,35,2,16,,,' 'C4,30,6,80,70,20,35,2,16,,,' \
  'C5,25,5,35,60,35,30,2,14,,,' > "$report/schedule.csv"
build/bin/corbel-batch "$report/schedule.csv" --report "$report/package.pdf" --drawings "$report/drawings" 2>/dev/null
pdftoppm -png -r 80 -singlefile "$report/package.pdf" docs/package-summary
QT_QPA_PLATFORM=offscreen HOME="$report" XDG_RUNTIME_DIR="$report" \
  librecad dxf2pdf -a -f 6,6,6,6 -t "$report" "$report/drawings/C2.dxf" > /dev/null 2>&1
# The A4 page's band that the drawing fills, fitted to the page's width.
pdftoppm -png -r 90 -singlefile -x 0 -y 270 -W 744 -H 500 "$report/C2.pdf" docs/drawing-dxf
echo "wrote docs/package-summary.png and docs/drawing-dxf.png"
