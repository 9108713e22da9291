#!/bin/sh
# checkformat.sh SOURCE_TREE: fails when a C++ file of the tree is not as clang-format writes it
# with the tree's .clang-format (the whole file, so that a change cannot slip in unformatted).
set -eu
cd "$1"
command -v clang-format > /dev/null || { echo "checkformat.sh: clang-format is missing (Debian package clang-format)" >&2; exit 1; }
if [ -d .git ] && command -v git > /dev/null; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find app benchmarks design output resources schedule settings tests ui -name '*.cpp' -o -name '*.h')
fi
# shellcheck disable=SC2086 # the file names hold no blanks; each is one word
clang-format --dry-run --Werror $files
