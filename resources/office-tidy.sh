# shellcheck shell=sh
# What the office leaves when it ends other than by quitting, removed by its launcher or its
# watch (office-launcher.sh, office-watch.sh, each run with this function before it): a lock file
# that names this profile beside each document the program had it store (or an empty one: a
# store rewrites the lock file, and one cut short leaves it empty), the temporary copy of a store
# cut short (named "lu" and soffice.bin's process id), both noted in the profile's "stores" file
# as the stores begin; then the pipe files and the profile.
#
# The program runs this text without its comment lines, which must stand on lines of their own.
# shellcheck disable=SC2154 # profile, owner and the pipe files p1 to p4 are set by the script that follows
tidy() {
  if [ -f "$profile/stores" ]; then
    while IFS= read -r note; do
      case $note in
        lock:*) f=${note#lock:}
          if [ -f "$f" ] && { [ ! -s "$f" ] || grep -qsF -e "$owner" -- "$f"; }; then rm -f -- "$f"; fi ;;
        temp:*) rm -f -- "${note#temp:}"*.tmp ;;
      esac
    done <"$profile/stores"
  fi
  rm -f -- "$p1" "$p2" "$p3" "$p4"
  rm -rf -- "$profile"
}
