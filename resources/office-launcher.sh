# shellcheck shell=sh
# The launcher starts the office once the program has set its watch (a line through the gate on
# its standard input; a gate that closes with no line means the program died first), waits for
# the office and then tidies up after it: so nothing stays of an office that ends after the
# program (a sheet the user still works in), nor of one quit by a signal, which leaves its pipe
# files and lock files behind. The office's temporary folder is in the profile: an office that
# does not quit leaves its own (lu....tmp) behind, which goes with the profile. The launcher ends
# with the office's exit status, which the program tells when the office ends at start.
#
# Run as sh -c with office-tidy.sh before it: the profile, the lock files' owner, the four pipe
# files, then the office's command line. The program runs this text without its comment lines,
# which must stand on lines of their own.
# shellcheck disable=SC2034 # owner and the pipe files are for tidy
profile=$1 owner=$2 p1=$3 p2=$4 p3=$5 p4=$6; shift 6
# shellcheck disable=SC2034 # the gate's line only says that the watch is set
read -r go || { rm -rf -- "$profile"; exit 0; }
exec </dev/null
TMPDIR=$profile/tmp "$@"
status=$?
tidy
exit "$status"
