#!/usr/bin/env bash
# Makes the sample station's graph as a PDF with lumo-cli and renders one page of it as a picture
# for the README, as it prints: the morning rush, 08:00 to 10:00, on page 5.
# Needs poppler-utils (pdftoppm), which scripts/install-deps.sh installs.
# Usage: scripts/sample-pdf-page.sh [build folder] [PNG to write] [page]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=${2:-docs/screenshots/graph-sample-page.png}
page=${3:-5}
cli="$build/src/cli/lumo-cli"
[ -x "$cli" ] || { echo "no program at $cli: build the lumo-cli target first" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" pdf examples/wierzbno.rpr "$work/wierzbno.pdf"
pdftoppm -r 96 -f "$page" -l "$page" -singlefile -png "$work/wierzbno.pdf" "$work/page"
mv "$work/page.png" "$out"
echo "$out"
