#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and runs each for the given seconds (default 60), all at
# once, starting from the seed corpus in fuzz/corpus/<harness>. New inputs stay in the build folder;
# a finding is written to build-fuzz/findings/<harness>/ and makes the script fail.
# Usage: scripts/fuzz.sh [seconds-per-harness [harness...]]
# JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
harnesses=(working_file conversions export graph check raster)
[ $# -gt 1 ] && harnesses=("${@:2}")

scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMO_FUZZ=ON -DLUMO_CORE_ONLY=ON -DLUMO_TESTS=OFF -DLUMO_WERROR=ON >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${harnesses[@]/%/_fuzzer}"

max_len() {
  case $1 in
    conversions) echo 64 ;;
    raster) echo 2048 ;;
    *) echo 8192 ;;
  esac
}

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for h in "${harnesses[@]}"; do
  work=$build/corpus/$h findings=$build/findings/$h
  rm -rf "$findings"  # only this run's findings count
  mkdir -p "$work" "$findings"
  dict=()
  case $h in conversions | raster) ;; *) dict=(-dict=fuzz/working_file.dict) ;; esac
  "$build/fuzz/${h}_fuzzer" "$work" "fuzz/corpus/$h" "${dict[@]}" -max_len="$(max_len "$h")" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$build/fuzz-$h.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!harnesses[@]}"; do
  h=${harnesses[$i]}
  wait "${pids[$i]}" || status=1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$h.log" | tail -1)
  found=$(find "$build/findings/$h" -type f | wc -l)
  printf '%-13s %10s executions in %ss, %s findings\n' "$h" "${runs:-?}" "$seconds" "$found"
  if [ "$found" -gt 0 ]; then
    status=1
    grep -m1 -E 'ERROR|check failed|Deadly' "$build/fuzz-$h.log" || true
  fi
done
[ $status -eq 0 ] || echo "Fuzzing found faults: see $build/fuzz-*.log and $build/findings/"
exit $status
