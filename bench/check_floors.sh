#!/bin/sh
# Holds the benchmarks' floors to plain code that shares nothing with the program: their sources
# include no header of the program (only floors.h and the system's), and neither their library
# nor the cold floor program holds or calls any function of the program's (lumo::), other than the
# floors' own. The program's libraries are static, so whatever the floors used of them would show
# among these symbols.
# Usage: check_floors.sh BENCH_FOLDER FLOORS_LIBRARY COLD_FLOOR_PROGRAM
set -eu

folder=$1
library=$2
program=$3
status=0

included=$(grep -h '^#include "' "$folder/floors.h" "$folder/floors.cpp" \
  "$folder/cold_floor_main.cpp" | grep -v '^#include "floors.h"$' || true)
if [ -n "$included" ]; then
  echo "The floors include the program's headers:"
  echo "$included"
  status=1
fi

symbols=$(nm -C "$library" "$program" | grep 'lumo::' | grep -v 'lumo::bench::floors::' || true)
if [ -n "$symbols" ]; then
  echo "The floors use the program's functions:"
  echo "$symbols"
  status=1
fi
exit $status
