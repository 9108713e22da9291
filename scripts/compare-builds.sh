#!/usr/bin/env bash
# Whether two builds give the same bytes: corbel-batch of each on the same schedules and option
# sets, its results, standard error and exit status compared; its drawings compared file by file;
# its calculation package compared as text (pdftotext). For a change that must not alter what a
# user sees.
#   scripts/compare-builds.sh OLD_BUILD NEW_BUILD [ROWS]     (default ROWS: 1000000)
# Prints one line a comparison and ends with status 1 when any differs.
set -uo pipefail
cd "$(dirname "$0")/.."
old=$(cd "${1:?the build to compare against}" && pwd)
new=$(cd "${2:?the build to compare}" && pwd)
rows=${3:-1000000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

same() { # NAME FILE...: the files of the old run against the new
  local name=$1 differs=0
  shift
  for f in "$@"; do cmp -s "$tmp/old/$f" "$tmp/new/$f" || differs=1; done
  if [ $differs = 0 ]; then echo "same: $name"; else echo "DIFFERS: $name"; failed=1; fi
}

run() { # SIDE NAME ARGS...: corbel-batch of SIDE's build, its output, errors and status kept under NAME
  local side=$1 name=$2 build
  shift 2
  build=$old
  [ "$side" = new ] && build=$new
  mkdir -p "$tmp/$side"
  (cd "$tmp/$side" && "$build/bin/corbel-batch" "$@" >"$name.out" 2>"$name.err"
   echo $? >"$name.status")
}

both() { # NAME ARGS...
  local name=$1
  shift
  run old "$name" "$@"
  run new "$name" "$@"
  same "$name" "$name.out" "$name.err" "$name.status"
}

"$new/benchmarks/make-realistic-schedule" "$rows" >"$tmp/realistic.csv"
head -n 20001 "$tmp/realistic.csv" >"$tmp/short.csv"
head -n 301 "$tmp/realistic.csv" >"$tmp/few.csv"
# The same corbels in SI, each number written as its column's unit would give it.
awk -F, 'NR == 1 { print "mark,Qu (kN),Nu (kN),Fcu (N/mm2),Fy (N/mm2),Fyv (N/mm2),Fyh (N/mm2),a (mm),y (mm),t (mm),te (mm),cover (mm),b (mm),brV,brH,phiMain (mm),phiV (mm),phiH (mm)"; next }
  { printf "%s,%.10g,%.10g,%.10g,%.10g,%.10g,%.10g,%s0,%s0,%s0,%s0,%s0,%s0,%s,%s,%s,%s,%s\n", $1, $2 * 9.80665, $3 * 9.80665,
    $4 * 0.0980665, $5 * 0.0980665, $6 * 0.0980665, $7 * 0.0980665, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18 }' \
  "$tmp/short.csv" >"$tmp/si.csv"

both realistic "$tmp/realistic.csv" -o realistic.csv --jobs 1
same "realistic (file)" realistic.csv
both suggest "$tmp/short.csv" --suggest
both "si, --units t-cm --minimum-nu" "$tmp/si.csv" --units t-cm --minimum-nu
both "si, --suggest --strict" "$tmp/si.csv" --suggest --strict
both drawings "$tmp/few.csv" --drawings drawings -o few.csv
# The DIMSTYLE's text-style handle (group 340) is another number in every run of either build.
for side in old new; do
  for f in "$tmp/$side"/drawings/*.dxf; do
    awk 'skip { print "(handle)"; skip = 0; next } { print } $1 == "340" { skip = 1 }' "$f" >"$f.normal" && mv "$f.normal" "$f"
  done
done
diff -r "$tmp/old/drawings" "$tmp/new/drawings" >/dev/null && echo "same: the drawings" ||
  { echo "DIFFERS: the drawings"; failed=1; }
both report "$tmp/few.csv" --report package.pdf
pdftotext -layout "$tmp/old/package.pdf" "$tmp/old/package.txt" 2>/dev/null
pdftotext -layout "$tmp/new/package.pdf" "$tmp/new/package.txt" 2>/dev/null
same "the package's text" package.txt
both "si report" "$tmp/si.csv" --report package-si.pdf --project "P"
pdftotext -layout "$tmp/old/package-si.pdf" "$tmp/old/package-si.txt" 2>/dev/null
pdftotext -layout "$tmp/new/package-si.pdf" "$tmp/new/package-si.txt" 2>/dev/null
same "the SI package's text" package-si.txt

# Every file of the fuzz corpora under several option sets.
n=0
for f in tests/fuzz/corpus/batchrun/* tests/fuzz/corpus/csvreader/*; do
  for opts in "" "--strict" "--suggest" "--minimum-nu --units si" "--digits 3 --decimal-comma" "--columns status,message,warnings,As"; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    run old "fuzz$n" "$PWD/$f" $opts
    # shellcheck disable=SC2086
    run new "fuzz$n" "$PWD/$f" $opts
    for part in out err status; do
      cmp -s "$tmp/old/fuzz$n.$part" "$tmp/new/fuzz$n.$part" || { echo "DIFFERS: $f $opts ($part)"; failed=1; }
    done
  done
done
echo "compared: $n runs of the fuzz corpora"
exit $failed
