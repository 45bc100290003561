#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core alone without Qt, then the
# whole program. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

cmake -S . -B build-core -DLUMO_CORE_ONLY=ON -DLUMO_WERROR=$werror >/dev/null
cmake --build build-core -j"$jobs"
scripts/check-core-is-qt-free.sh build-core
ctest --test-dir build-core -j"$jobs" --output-on-failure

cmake -S . -B build -DLUMO_WERROR=$werror >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
