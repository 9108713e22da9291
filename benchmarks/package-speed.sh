#!/usr/bin/env bash
# The calculation package of a realistic schedule on one core: time, peak resident memory, pages
# and size, for schedules of several lengths. Its pages are streamed to the file as each is made,
# so that the memory grows only by the texts the run keeps of each row (some hundred bytes a row),
# not by its pages; a package of 1000 rows is to take at most 10 s and 200 MB.
#   benchmarks/package-speed.sh [BUILD_DIR] [ROWS...]     (default: build, 100 1000 4000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 1000 4000)
[ -x /usr/bin/time ] || { echo "package-speed.sh needs /usr/bin/time (Debian package time)" >&2; exit 1; }
command -v pdfinfo > /dev/null || { echo "package-speed.sh needs pdfinfo (Debian package poppler-utils)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%8s %8s %14s %10s %12s\n' rows pages "peak RSS (kB)" seconds "PDF bytes"
for rows in "${sizes[@]}"; do
  "$build/benchmarks/make-realistic-schedule" "$rows" >"$tmp/schedule.csv"
  # One core: the first the tool may run on.
  core=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
  /usr/bin/time -v -o "$tmp/time.txt" taskset -c "$core" "$build/bin/corbel-batch" "$tmp/schedule.csv" \
    --report "$tmp/package.pdf" 2>"$tmp/err.txt" || { cat "$tmp/err.txt" >&2; exit 1; }
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$tmp/time.txt")
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/time.txt")
  pages=$(pdfinfo "$tmp/package.pdf" | sed -n 's/^Pages: *//p')
  printf '%8s %8s %14s %10s %12s\n' "$rows" "$pages" "$rss" "$wall" "$(stat -c %s "$tmp/package.pdf")"
done
