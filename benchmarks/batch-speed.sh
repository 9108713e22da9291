#!/usr/bin/env bash
# corbel-batch on a realistic schedule, as whole processes, beside the straightforward Python script:
# rows a second and megabytes a second (of the input, and of the output) at 1, 2, 4 and 8 jobs, each
# pinned to that many processors with taskset, and the peak memory of each run.
#   benchmarks/batch-speed.sh [BUILD_DIR] [ROWS] [RUNS]     (default: build, 1000000 rows, 5 runs)
# FIRST_CPU=N pins to the processors from N on (default 0), to keep off ones that are busy.
# The schedule comes from make-realistic-schedule; the results go to a file in the same folder as
# the schedule (TMPDIR), written whole and synced before it takes its name, as the tool always does.
# The results of the run before are removed first, outside the timing: on a file system that
# discards the blocks it frees at once (ext4 mounted with -o discard), replacing a file of hundreds
# of megabytes waits for the disk, some 0.1 s whatever the jobs. REPLACE=1 times that too.
# Each figure is the median of RUNS runs, after one run not counted. The
# Python script runs once on a tenth of the rows (it is some fifty times slower), and its output is
# compared with the tool's on those rows.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}
runs=${3:-5}
[ -x /usr/bin/time ] || { echo "batch-speed.sh needs /usr/bin/time (Debian package time)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "batch-speed.sh needs taskset (Debian package util-linux)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/benchmarks/make-realistic-schedule" "$rows" >"$tmp/schedule.csv"
in_bytes=$(stat -c %s "$tmp/schedule.csv")
cores=$(nproc)
first=${FIRST_CPU:-0}

# One run; its wall seconds and peak RSS (kB), from /usr/bin/time, into time.txt.
measure() { /usr/bin/time -f '%e %M' -o "$tmp/time.txt" "$@" 2>/dev/null; }

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

printf '%6s %10s %12s %10s %10s %10s %8s\n' jobs seconds rows/s "in MB/s" "out MB/s" "peak MB" "x 1 job"
one=""
for jobs in 1 2 4 8; do
  [ $((first + jobs)) -le "$cores" ] || continue
  pin="$first-$((first + jobs - 1))"
  run() {
    [ -n "${REPLACE:-}" ] || rm -f "$tmp/results.csv"
    measure taskset -c "$pin" "$build/bin/corbel-batch" "$tmp/schedule.csv" -o "$tmp/results.csv" --jobs "$jobs"
  }
  run
  : >"$tmp/runs.txt"
  for _ in $(seq "$runs"); do
    run
    cat "$tmp/time.txt" >>"$tmp/runs.txt"
  done
  seconds=$(cut -d' ' -f1 "$tmp/runs.txt" | median)
  peak=$(cut -d' ' -f2 "$tmp/runs.txt" | sort -n | tail -1)
  out_bytes=$(stat -c %s "$tmp/results.csv")
  [ -n "$one" ] || one=$seconds
  awk -v j="$jobs" -v s="$seconds" -v r="$rows" -v i="$in_bytes" -v o="$out_bytes" -v p="$peak" -v one="$one" \
    'BEGIN { printf "%6d %10.3f %12.0f %10.1f %10.1f %10.1f %8.2f\n", j, s, r / s, i / s / 1e6, o / s / 1e6, p / 1024, one / s }'
done

python_rows=$((rows / 10))
head -n $((python_rows + 1)) "$tmp/schedule.csv" >"$tmp/python.csv"
measure python3 benchmarks/batch_python.py "$tmp/python.csv" >"$tmp/python-results.csv"
read -r seconds peak <"$tmp/time.txt"
awk -v s="$seconds" -v r="$python_rows" -v p="$peak" \
  'BEGIN { printf "python %9.3f %12.0f %32.1f   (on %d rows)\n", s, r / s, p / 1024, r }'
"$build/bin/corbel-batch" "$tmp/python.csv" -o "$tmp/tool-results.csv" 2>/dev/null
if cmp -s "$tmp/python-results.csv" "$tmp/tool-results.csv"; then
  echo "the Python script's results are the tool's, byte for byte"
else
  echo "the Python script's results differ from the tool's"
fi
