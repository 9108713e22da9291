# shellcheck shell=sh
# The watch waits for its socket to read end-of-file, which happens when the program is gone,
# whatever ended it: the program stands the watch down by killing it, never by closing the
# socket. Then it kills the office's group, waits (boundedly) until no process of the group is
# left running (an orphan's zombie may never be reaped, so a zombie counts as gone), and tidies
# up. The first look through /proc for the group's processes runs while they die.
#
# Run as sh -c with office-tidy.sh before it: the office's process group, the profile, the lock
# files' owner and the four pipe files. The program runs this text without its comment lines,
# which must stand on lines of their own.
# shellcheck disable=SC2034 # profile, owner and the pipe files are for tidy
group=$1 profile=$2 owner=$3 p1=$4 p2=$5 p3=$6 p4=$7
while read -r _; do :; done
# shellcheck disable=SC2086 # the group is a process id, a number: nothing to split or expand
kill -KILL -$group 2>/dev/null
dying() {
  for s in /proc/[0-9]*/stat; do
    read -r st <"$s" 2>/dev/null || continue
    # shellcheck disable=SC2086 # split on purpose, into the fields after the command's name
    set -- ${st##*") "}
    [ "$3" = "$group" ] && [ "$1" != Z ] && echo "${s%/stat}"
  done
}
running() {
  for p in $1; do
    read -r st <"$p/stat" 2>/dev/null || continue
    # shellcheck disable=SC2086 # split on purpose, into the fields after the command's name
    set -- ${st##*") "}
    [ "$1" = Z ] || return 0
  done
  return 1
}
left=$(dying)
n=0
while running "$left" && [ $n -lt 500 ]; do sleep 0.01; n=$((n + 1)); done
tidy
