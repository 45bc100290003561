#!/usr/bin/env bash
# Fails when anything in the core sources includes Qt or a core test program links a Qt library.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-core}
# The core folders of src/; the rest (io, render, output, app, ui, cli) use Qt.
core=(src/model src/files src/graph src/raster src/export src/check)
if grep -rnE '#include *<Q|#include *"Q|#include *<qt' "${core[@]}"; then
  echo "The core includes Qt headers." >&2
  exit 1
fi
for t in "$build"/tests/lumo_*_tests; do
  [ -x "$t" ] || continue
  if ldd "$t" | grep -q libQt; then
    echo "$t links Qt." >&2
    exit 1
  fi
done
echo "core is Qt-free"
