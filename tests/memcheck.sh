#!/bin/sh
# Plays a whole game of $2 under valgrind memcheck ($1) and fails on any
# memory error or leak.  Exits 77, which CTest counts as skipped, when
# valgrind is missing.
valgrind=$1
game=$2
if [ -z "$valgrind" ] || [ ! -x "$valgrind" ]; then
  echo "valgrind not found: whole-game memcheck skipped"
  exit 77
fi
# Answers that always go fishing end the game within 38 rounds.
i=0
while [ $i -lt 38 ]; do echo 0; i=$((i + 1)); done |
  "$valgrind" --quiet --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite,indirect,possible "$game" >/dev/null
