#!/usr/bin/env bash
# Cross-builds the core libraries and their tests for 64-bit Windows with Debian's MinGW-w64 g++,
# GoogleTest included (from Debian's sources, with the same compiler), and runs the tests under
# wine in a fresh, throw-away wine prefix. Exits non-zero when anything fails to build or a test
# fails. Usage: scripts/windows-core.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
jobs=${LUMO_JOBS:-$(nproc)}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 googletest
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
start=$(date +%s)

# GoogleTest, built once per build folder with the cross compiler.
gtest=$PWD/$build/googletest
if [ ! -f "$gtest/prefix/lib/libgtest.a" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest/prefix" >/dev/null
  cmake --build "$gtest/build" -j"$jobs" >/dev/null
  cmake --install "$gtest/build" >/dev/null
fi

cmake -S . -B "$build/lumo" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DLUMO_CORE_ONLY=ON -DLUMO_BENCH=OFF -DLUMO_WERROR=ON \
  -DGTest_DIR="$gtest/prefix/lib/cmake/GTest" >/dev/null
cmake --build "$build/lumo" -j"$jobs"

# A fresh prefix each run: nothing from an earlier run or from the user's own wine set-up counts.
WINEPREFIX=$(mktemp -d /tmp/lumo-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
PATH=$PATH:$(dirname "$wine")

status=0
tests=("$build"/lumo/tests/lumo_*_tests.exe)
[ -e "${tests[0]}" ] || { echo "no core test programs were built"; exit 1; }
for program in "${tests[@]}"; do
  log=$build/$(basename "$program" .exe).log
  if "$wine" "$program" --gtest_brief=1 >"$log" 2>&1; then
    echo "$(basename "$program"): $(grep -m1 'PASSED' "$log")"
  else
    status=1
    echo "$(basename "$program"): FAILED"
    cat "$log"
  fi
done
echo "Windows core build and tests: $(($(date +%s) - start)) s"
exit $status
