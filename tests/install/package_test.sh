#!/usr/bin/env bash
# package_test.sh BUILD VERSION TESTABILITY_FOLDER: makes the Debian package of the build with
# CPack, into a temporary folder (as scripts/package.sh does into build/), and checks it: its name
# and control fields, its dependencies (each one met by the packages installed here, which the
# programs run with), its files (installed-files.txt under usr/, owned by root), that lintian
# finds no error and no warning it has no override for, and no override that matches nothing,
# that appstreamcli accepts its AppStream entry, and that the programs unpacked from it run:
# corbel-design designs the defaults.
set -euo pipefail
build=$(realpath "$1")
version=$2
testability=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"; }
need dpkg-shlibdeps dpkg-dev
need lintian lintian
need appstreamcli appstream

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/out/corbel-design_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/out"; fail "no $(basename "$deb") made"; }
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb -I "$deb"

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = corbel-design ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Recommends)" = libreoffice-calc ] || fail "Recommends is '$(field Recommends)', not libreoffice-calc"
depends=$(field Depends)
# The program does not start without these: Qt 6 widgets and print support, libcups, LibreOffice's
# UNO runtime; and its window is drawn in Liberation fonts.
for package in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libcups2 libuno-sal3 libuno-cppu3 \
    libuno-cppuhelpergcc3-3 fonts-liberation; do
  grep -qE "(^|, )$package( \(|,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
grep -q libreoffice-calc <<<"$depends" && fail "libreoffice-calc is a dependency, not a recommendation: $depends"
# Each dependency names a real package, met here at the version asked.
met() {
  local name=$1 op=$2 wanted=$3 installed
  installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || return 1
  [ -z "$op" ] || dpkg --compare-versions "$installed" "$op" "$wanted"
}
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
  ok=
  IFS='|' read -ra alternatives <<<"$clause"
  for alternative in "${alternatives[@]}"; do
    read -r name op wanted <<<"$(sed -E 's/[()]//g' <<<"$alternative")"
    if met "${name%:any}" "${op:-}" "${wanted:-}"; then ok=1; break; fi
  done
  [ -n "$ok" ] || fail "the dependency '${clause# }' is not met on this machine"
done

echo "== files"
dpkg-deb -x "$deb" "$work/root"
diff -u <(sed 's|^|usr/|' "$here/installed-files.txt") <(cd "$work/root" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
  fail "the package's files are not the layout of installed-files.txt (-: expected, +: packaged)"
strangers=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$strangers" ] || fail "files not owned by root: $strangers"

echo "== lintian"
# An error or a warning that packaging/lintian-overrides does not override fails, and so does an
# override left matching nothing (an info). (With --show-overrides, lintian would fail on the
# overridden ones too.)
status=0
lintian --display-info --fail-on error,warning "$deb" > "$work/lintian.out" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.out" || true
[ "$status" -eq 0 ] || fail "lintian refuses the package (status $status)"
! grep -q 'unused-override' "$work/lintian.out" || fail "an override of packaging/lintian-overrides matches nothing"

echo "== the AppStream entry"
# --no-net: the screenshot's address is a placeholder, and the tests run without a network.
metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one AppStream entry in usr/share/metainfo: ${metainfo[*]}"
appstreamcli validate --no-net --pedantic "${metainfo[0]}" || fail "appstreamcli refuses $(basename "${metainfo[0]}")"
# And in the package's tree, where the desktop entry it names must lie.
appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli refuses the package's tree"

echo "== the unpacked corbel-design"
mkdir "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
cd "$work/elsewhere"
status=0
QT_QPA_PLATFORM=offscreen LC_ALL=C XDG_RUNTIME_DIR=$work/runtime LD_LIBRARY_PATH=$testability${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} \
  timeout 120 "$work/root/usr/bin/corbel-design" -testability > gui.out 2> gui.err || status=$?
if [ "$status" -ne 0 ] || ! grep -qx 'line: As= 8.59 cm2   use 5 bars' gui.out; then
  cat gui.out gui.err
  fail "the unpacked corbel-design did not design the defaults (status $status)"
fi
# print, pressed with no design, refuses from the outputs' module in lib/corbel-design.
grep -qE '^print: (  design first then print  |No printer is installed\.|The print service does not answer)' gui.out ||
  { cat gui.out gui.err; fail "the unpacked corbel-design's print did not run from its module"; }
echo "all passed"
