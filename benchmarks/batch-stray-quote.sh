#!/usr/bin/env bash
# Peak resident memory of corbel-batch on a large schedule whose line 2 opens a quote that is never
# closed: the reader must report it once the line passes its limit (4 MB), not hold the rest of the
# file first.
#   benchmarks/batch-stray-quote.sh [BUILD_DIR] [ROWS]     (default: build, 20000000 rows, ~0.8 GB)
# Prints the file's size, what the tool said, its exit status, peak RSS and time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-20000000}
[ -x /usr/bin/time ] || { echo "batch-stray-quote.sh needs /usr/bin/time (Debian package time)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
{
  echo 'mark,Qu,Nu,Fcu,Fy,a,t,b,phiMain'
  echo 'C0,"30.5,6,250,3600,40,70,35,16'
  "$build/benchmarks/make-schedule" "$rows" | tail -n +2
} >"$tmp/schedule.csv"
status=0
/usr/bin/time -v -o "$tmp/time.txt" "$build/bin/corbel-batch" "$tmp/schedule.csv" -o "$tmp/results.csv" \
  2>"$tmp/err.txt" || status=$?
rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$tmp/time.txt")
wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/time.txt")
echo "schedule: $(stat -c %s "$tmp/schedule.csv") bytes, $rows rows"
echo "said: $(grep -v '^corbel-batch: the inputs' "$tmp/err.txt" | tr '\n' ' ')"
echo "exit status: $status   peak RSS: $rss kB   time: $wall"
