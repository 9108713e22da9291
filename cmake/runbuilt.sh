#!/bin/sh
# Runs a program the build made (the template writer, the banner and icons, corbel-batch for its
# manual). In the sanitizer build it runs, as the tests do, with the suppressions of
# tests/sanitizer/ (the directory given first), unless the caller has set options of its own:
# scripts/sanitize.sh sets them to gather every report in files.
#   runbuilt.sh SUPPRESSIONS-DIR PROGRAM [ARG...]
dir=$1
shift
: "${ASAN_OPTIONS:=suppressions=$dir/asan.supp}"
: "${LSAN_OPTIONS:=suppressions=$dir/lsan.supp:print_suppressions=0}"
export ASAN_OPTIONS LSAN_OPTIONS
exec "$@"
