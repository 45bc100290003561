#!/bin/sh
# Builds the benchmarks in Release and runs them on one core: the in-process cases, then the cold
# ones, each run a fresh process (lumo_bench_cold). Prints Google Benchmark's table, a summary of
# medians against their floors, the cold runs, and last one line per target:
#   target NAME ratio X.XX limit Y ok|MISS
# Usage: scripts/bench.sh [build folder] [extra lumo_bench arguments...]
# JOBS limits the parallel compile jobs (default: every core). lumo_bench_choices, built too, sets
# each optimisation against the plain way it replaces; run it by hand.
# Exits 0 when every target is met, 1 when one is missed, 2 when the run itself failed.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-bench"}
[ $# -gt 0 ] && shift

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMO_WERROR=ON >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target lumo_bench lumo_bench_memory lumo_bench_cold \
  lumo_bench_choices >/dev/null

output=$(mktemp)
trap 'rm -f "$output"' EXIT
export QT_QPA_PLATFORM=offscreen
if ! taskset -c 0 "$build/bench/lumo_bench" --benchmark_min_time=1 "$@" >"$output" 2>&1; then
  cat "$output"
  echo "bench.sh: lumo_bench failed" >&2
  exit 2
fi
if ! taskset -c 0 "$build/bench/lumo_bench_cold" >>"$output" 2>&1; then
  cat "$output"
  echo "bench.sh: lumo_bench_cold failed" >&2
  exit 2
fi
grep -v '^target ' "$output"
echo
grep '^target ' "$output"
if grep -q '^target .* MISS$' "$output"; then exit 1; fi
exit 0
