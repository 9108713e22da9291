#!/usr/bin/env bash
# Peak resident memory of corbel-batch against the length of the schedule and the number of jobs:
# it should grow with neither. The last line is a schedule of records of 3 MB each, whose blocks
# are as long as a record.
#   benchmarks/batch-memory.sh [BUILD_DIR] [ROWS...]     (default: build, 100000 1000000 10000000)
# Generates each schedule with make-schedule into a temporary folder, runs the tool on it under
# /usr/bin/time -v with its output thrown away, at 1 and 8 jobs, and prints rows, size, jobs,
# peak RSS and time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000 10000000)
[ -x /usr/bin/time ] || { echo "batch-memory.sh needs /usr/bin/time (Debian package time)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%10s %12s %5s %14s %10s\n' rows bytes jobs "peak RSS (kB)" seconds
run() {
  local rows=$1 jobs=$2
  /usr/bin/time -v -o "$tmp/time.txt" "$build/bin/corbel-batch" "$tmp/schedule.csv" -o /dev/null --jobs "$jobs" \
    2>"$tmp/err.txt"
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$tmp/time.txt")
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/time.txt")
  printf '%10s %12s %5s %14s %10s\n' "$rows" "$(stat -c %s "$tmp/schedule.csv")" "$jobs" "$rss" "$wall"
}
for rows in "${sizes[@]}"; do
  "$build/benchmarks/make-schedule" "$rows" >"$tmp/schedule.csv"
  for jobs in 1 8; do run "$rows" "$jobs"; done
done
{
  echo 'mark,Qu'
  for i in $(seq 24); do printf 'M%d%s,30\n' "$i" "$(head -c 3000000 /dev/zero | tr '\0' x)"; done
} >"$tmp/schedule.csv"
for jobs in 1 8; do run 24 "$jobs"; done
