#!/usr/bin/env bash
# install_test.sh BUILD TESTABILITY_FOLDER: installs the build into a temporary prefix and uses the
# installed programs from another folder: corbel-batch on a small schedule, corbel-design
# offscreen on its default texts (driven through Qt's -testability library, from
# TESTABILITY_FOLDER), then the same tree moved elsewhere, opening a design file named at start-up,
# without its outputs' module, with each module of another build, without the package's module,
# and with its banner gone. Checks too the installed files against installed-files.txt, the desktop entry,
# the icons' sizes, that corbel-batch(1) says what corbel-batch --help says, and that
# corbel-design(1) gives the window's context menu and shortcuts as the window has them.
set -euo pipefail
build=$(realpath "$1")
testability=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2)"; }
need desktop-file-validate desktop-file-utils
need file file

prefix=$work/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail ""${CMAKE:-cmake}" --install failed"; }

echo "== the installed files"
diff -u "$here/installed-files.txt" <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
  fail "the installed files are not the layout of installed-files.txt (-: expected, +: installed)"
desktop-file-validate "$prefix/share/applications/corbel-design.desktop" || fail "desktop-file-validate refuses the desktop entry"
# Every picture and page the installed README shows or links lies beside it, and so does every
# picture those pages show.
doc=$prefix/share/doc/corbel-design
for linked in $(grep -o -E 'docs/[A-Za-z0-9_.-]+[.](png|md)' "$doc/README.md" | grep -v -E 'architecture|testing' | sort -u); do
  [ -f "$doc/$linked" ] || fail "the installed README shows $linked, which is not installed beside it"
done
for page in "$doc"/docs/*.md; do
  for picture in $(grep -o -E '\]\([A-Za-z0-9_.-]+[.]png\)' "$page" | tr -d '()]' | sort -u); do
    [ -f "$doc/docs/$picture" ] || fail "the installed $(basename "$page") shows $picture, which is not installed beside it"
  done
done
for size in 16 32 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/corbel-design.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$icon is not a $size x $size PNG with transparency: $(file -b "$icon")"
done

echo "== corbel-batch(1) against corbel-batch --help"
# Word by word: the usage line is the synopsis, the rest the description.
help_words() { tr -s ' \t' '\n\n' | grep -v '^$' | sed 1d; }
man_words() {
  # A heading of the options' groups (.SS "Output:") is the words of the heading.
  sed -n '/^\.SH SYNOPSIS/,$p' | grep -v '^\.\(SH\|PP\|TP\|IP\)' | sed -e 's/^\.B //' -e 's/^\.SS "\(.*\)"$/\1/' -e 's/\\-/-/g' \
    -e 's/\\f[BIRP]//g' -e 's/\\[,\/]//g' -e "s/\\\\(aq/'/g" | tr -s ' \t' '\n\n' | grep -v '^$'
}
"$prefix/bin/corbel-batch" --help | help_words > "$work/help.words"
zcat "$prefix/share/man/man1/corbel-batch.1.gz" | man_words > "$work/man.words"
diff -u "$work/help.words" "$work/man.words" || fail "corbel-batch(1) does not say what --help says (-: --help, +: man page)"

elsewhere=$work/elsewhere
mkdir "$elsewhere"
cd "$elsewhere"

echo "== the installed corbel-batch, from another folder"
printf 'mark,Qu\nC1,30\nC2,150\n' > schedule.csv
"$prefix/bin/corbel-batch" schedule.csv -o results.csv || fail "corbel-batch ended with $?"
grep -q '^C1,30,designed,.*,As= 8\.59 cm2   use 5 bars,use 3 stirrups,stirrup @ 15 cm$' results.csv ||
  fail "C1 is not designed as the window designs the defaults: $(cat results.csv)"
grep -q '^C2,150,shear-friction-unsafe,' results.csv || fail "C2 is not shear-friction-unsafe: $(cat results.csv)"
# The package's module, found from the installed program's folder, and the drawings.
"$prefix/bin/corbel-batch" schedule.csv --report package.pdf --drawings plans || fail "corbel-batch --report ended with $?"
pdfinfo package.pdf | grep -q '^Pages: *3$' || fail "the package is not its summary and a page a row: $(pdfinfo package.pdf)"
[ -s plans/C1.dxf ] && [ ! -e plans/C2.dxf ] || fail "the drawings are not C1's alone: $(ls plans)"

# Starts corbel-design $1 offscreen with the testability library, which presses DESIGN; its
# output and status are left in $work/gui.out and $gui_status.
export QT_QPA_PLATFORM=offscreen LC_ALL=C XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
run_design() {
  gui_status=0
  LD_LIBRARY_PATH=$testability${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} timeout 120 "$@" -testability \
    > "$work/gui.out" 2> "$work/gui.err" || gui_status=$?
}
defaults_designed='line: As= 8.59 cm2   use 5 bars
line: stirrup @ 15 cm
line: use 3 stirrups'
# print, pressed first with no design, loads the outputs' module and refuses in its own words:
# for want of a design, or of a printer or a print service on this machine.
print_refused='^print: (  design first then print  |No printer is installed\.|The print service does not answer)'
expect_design() {
  run_design "$1"
  if [ "$gui_status" -ne 0 ] || [ "$(grep '^line: ' "$work/gui.out")" != "$defaults_designed" ]; then
    cat "$work/gui.out" "$work/gui.err"
    fail "$1 did not design the defaults (status $gui_status)"
  fi
  grep -qE "$print_refused" "$work/gui.out" ||
    { cat "$work/gui.out" "$work/gui.err"; fail "$1's print did not run from its module"; }
}

echo "== the installed corbel-design, from another folder"
expect_design "$prefix/bin/corbel-design"
echo "== corbel-design(1) against the window's commands"
# The entries of a section of corbel-design(1), one a line: the ".B" line after each ".TP", the
# key in which its paragraph ends ("(Ctrl+O)."), if any, and the paragraph's first line.
man_entries() {
  zcat "$prefix/share/man/man1/corbel-design.1.gz" | sed -e 's/\\\[u2026\]/…/g' -e 's/\\-/-/g' |
    awk -v section="$1" '
      function flush() { if (item != "") print item "\t" key "\t" first; item = "" }
      /^\.SH / { flush(); on = ($0 == ".SH " section); next }
      on && /^\.TP/ { flush(); getline; sub(/^\.B /, ""); item = $0; key = ""; getline; first = $0 }
      on && item != "" && match($0, /\(([A-Za-z]+\+)+[A-Za-z0-9]+\)\.$/) { key = substr($0, RSTART + 1, RLENGTH - 3) }'
}
# The context menu's entries in the menu's order, each with its shortcut.
man_entries "CONTEXT MENU" | cut -f 1,2 > "$work/man.menu"
sed -n 's/^menu: //p' "$work/gui.out" > "$work/window.menu"
[ -s "$work/window.menu" ] || { cat "$work/gui.out"; fail "the window showed no context menu"; }
diff -u "$work/window.menu" "$work/man.menu" ||
  fail "corbel-design(1)'s CONTEXT MENU is not the window's (-: the window, +: man page)"
# Every key the window takes, and no other, under SHORTCUTS; a menu entry's key as that entry.
man_entries SHORTCUTS | cut -f 1,3 > "$work/man.shortcuts"
{ cut -f 2 "$work/window.menu" | grep -v '^$'; sed -n 's/^shortcut: //p' "$work/gui.out"; } | sort > "$work/window.keys"
diff -u "$work/window.keys" <(cut -f 1 "$work/man.shortcuts" | sort) ||
  fail "corbel-design(1)'s SHORTCUTS are not the window's keys (-: the window, +: man page)"
while IFS=$'\t' read -r item key; do
  [ -z "$key" ] || grep -qxF "$key	$item" "$work/man.shortcuts" ||
    fail "corbel-design(1)'s SHORTCUTS do not give $key as $item: $(cat "$work/man.shortcuts")"
done < "$work/window.menu"

echo "== the same tree moved"
mv "$prefix" "$work/moved"
expect_design "$work/moved/bin/corbel-design"
echo "== the build's own corbel-design, with its data beside it"
expect_design "$build/bin/corbel-design"

echo "== a design file named at start-up, designed as corbel-batch designs it"
printf 'mark,Qu,Nu,a\nC12,31,6.2,35\n' > C12.csv
"$work/moved/bin/corbel-batch" C12.csv --columns main_line,vertical_line,horizontal_line -o - | tail -n 1 |
  tr ',' '\n' | sed 's/^/line: /' > "$work/C12.lines"
run_design "$work/moved/bin/corbel-design" C12.csv
[ "$gui_status" -eq 0 ] && [ "$(grep '^line: ' "$work/gui.out")" = "$(cat "$work/C12.lines")" ] ||
  { cat "$work/gui.out" "$work/gui.err" "$work/C12.lines"; fail "C12.csv opened at start-up does not design as corbel-batch does"; }
grep -qxF "title: Corbel Design Based on ECP 203-2007 — C12.csv" "$work/gui.out" ||
  { cat "$work/gui.out"; fail "the title does not name the open file"; }

echo "== the moved tree without its outputs' module"
module=$work/moved/lib/corbel-design/libcorbel-outputs.so
mv "$module" "$work/module.so"
run_design "$work/moved/bin/corbel-design"
[ "$gui_status" -eq 0 ] && [ "$(grep '^line: ' "$work/gui.out")" = "$defaults_designed" ] ||
  { cat "$work/gui.out" "$work/gui.err"; fail "without the module, the window did not design the defaults"; }
grep -qxF "print: The print cannot run: $module is missing. Install the program again." "$work/gui.out" ||
  { cat "$work/gui.out"; fail "print does not name the missing module by its full path"; }
mv "$work/module.so" "$module"

echo "== the moved tree with each module of another build, and without the package's"
# Each module stands in for the other: the entry points are not those the program looks for.
package=$work/moved/lib/corbel-design/libcorbel-package.so
batch_package=$work/moved/bin/../lib/corbel-design/libcorbel-package.so
mv "$module" "$work/module.so"
cp "$package" "$module"
run_design "$work/moved/bin/corbel-design"
grep -qxF "print: The print cannot run: $module belongs to another build of the program. Install the program again." \
  "$work/gui.out" || { cat "$work/gui.out"; fail "print does not refuse a module of another build by its full path"; }
mv "$work/module.so" "$module"
mv "$package" "$work/package.so"
cp "$module" "$package"
! "$work/moved/bin/corbel-batch" C12.csv --report package.pdf 2> "$work/batch.err" ||
  fail "corbel-batch --report wrote a package through a module of another build"
grep -qxF "corbel-batch: cannot write package.pdf: $batch_package belongs to another build of corbel-batch" \
  "$work/batch.err" || { cat "$work/batch.err"; fail "corbel-batch does not refuse a module of another build by its path"; }
rm "$package"
! "$work/moved/bin/corbel-batch" C12.csv --report package.pdf 2> "$work/batch.err" ||
  fail "corbel-batch --report wrote a package without its module"
grep -qxF "corbel-batch: cannot write package.pdf: $batch_package cannot be loaded: $batch_package: cannot open shared object file: No such file or directory" \
  "$work/batch.err" || { cat "$work/batch.err"; fail "corbel-batch does not name the missing module by its path"; }
mv "$work/package.so" "$package"

echo "== the moved tree without its banner"
banner=$work/moved/share/corbel-design/about-banner.bmp
rm "$banner"
run_design "$work/moved/bin/corbel-design"
[ "$gui_status" -eq 1 ] || { cat "$work/gui.out" "$work/gui.err"; fail "a start without the banner ended with $gui_status, not 1"; }
grep -qF "message box: The about banner $banner named in" "$work/gui.out" ||
  { cat "$work/gui.out"; fail "the message box does not name the missing banner by its full path"; }
grep -qF "corbel-design: The about banner $banner named in" "$work/gui.err" ||
  { cat "$work/gui.err"; fail "standard error does not name the missing banner by its full path"; }
echo "all passed"
