#!/usr/bin/env bash
# Installs the Debian 12 packages that building (and, with "test", testing) needs, when missing.
# Uses sudo when not run as root.
set -euo pipefail

# libcups2-dev: the print command reads CUPS's answer to the job that Qt submits.
# libreoffice-dev: the UNO SDK (cppumaker, headers, URE libraries) for the office layer;
# libreoffice-calc: the office itself, which the build uses to write the calculation-sheet
# template and the program drives to show it.
# help2man: writes the manual page corbel-batch(1) from corbel-batch --help. dpkg-dev and file:
# the Debian package's dependencies are read off the programs by dpkg-shlibdeps, which CPack runs
# on the files that file(1) calls ELF (scripts/package.sh, and the package test).
# libcli11-dev: CLI11, the header-only parser of corbel-batch's command line. libdragonbox-dev:
# Dragonbox (header only), the shortest digits of a double, for the numbers corbel-batch writes.
# libdxflib-dev: dxflib, which writes the corbel's drawing as DXF (linked in whole, no runtime package).
build_packages=(cmake make g++ pkg-config qt6-base-dev libgl-dev fonts-liberation libcups2-dev
  libreoffice-calc libreoffice-dev help2man dpkg-dev file libcli11-dev libdragonbox-dev libdxflib-dev)
# The print tests start a CUPS scheduler of their own with a PDF queue (cups-filters' Generic PDF
# driver) and read the page back with poppler-utils; xvfb, with the xauth that xvfb-run needs, is
# a virtual X server for the test of the office as the program starts it, with a display.
test_packages=(libgtest-dev libbenchmark-dev cups-daemon cups-client cups-filters poppler-utils xvfb xauth)
# twm: a small window manager, so that the test of the window's picture sees a title bar and a
# frame drawn in the manager's own window, as on a desktop.
test_packages+=(twm)
# The install test checks the desktop entry with desktop-file-validate.
test_packages+=(desktop-file-utils)
# The package test runs Debian's checker lintian on the package, and appstreamcli (appstream) on
# its AppStream entry.
test_packages+=(lintian appstream)
# The office's shell scripts that the program runs (resources/office-*.sh) are linted by shellcheck.
test_packages+=(shellcheck)
# The drawings' DXF files are read back by another library (python3-ezdxf, with Debian's own
# python3) and opened by a CAD program (LibreCAD's dxf2pdf, headless).
test_packages+=(python3 python3-ezdxf librecad)
# The code follows .clang-format, which a test holds it to.
test_packages+=(clang-format)
# The sanitizer build and the fuzz targets (scripts/sanitize.sh, scripts/fuzz.sh): clang with libFuzzer,
# and llvm-14 for llvm-symbolizer, which names the functions of a report (and so lets the leak
# suppressions match them).
test_packages+=(clang libclang-rt-14-dev libfuzzer-14-dev llvm-14)

wanted=("${build_packages[@]}")
if [ "${1:-}" = test ]; then wanted+=("${test_packages[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
