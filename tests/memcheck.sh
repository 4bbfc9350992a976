#!/bin/sh
# Plays a whole game of $2 under valgrind memcheck ($1), with the answers
# in $3, and fails on any memory error or leak.  Exits 77, which CTest
# counts as skipped, when valgrind is missing.
valgrind=$1
game=$2
answers=$3
if [ -z "$valgrind" ] || [ ! -x "$valgrind" ]; then
  echo "valgrind not found: whole-game memcheck skipped"
  exit 77
fi
"$valgrind" --quiet --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=definite,indirect,possible "$game" <"$answers" >/dev/null
