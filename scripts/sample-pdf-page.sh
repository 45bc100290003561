#!/usr/bin/env bash
# Makes the pictures of printed pages for the README and the guide with lumo-cli and pdftoppm, as
# they print:
#   graph-sample-page.png     the sample's graph, the morning rush, 08:00 to 10:00 (page 5)
#   tory-sample-page.png      the sample's track occupancy, its first page after the graph
#   graph-problems-page.png   a copy of the sample with two mistakes put in, 12:00 to 14:00
#                             (page 7): train 61104 passing on track 1 at 12:12, where 3410
#                             stands, and 3410 leaving for Brzeziny at 12:14, 9 minutes after
#                             61105, where the nearest section takes 14
#   problems-list.png         the top of that copy's last page, the list of problems
# Needs poppler-utils (pdftoppm), which scripts/install-deps.sh installs.
# Usage: scripts/sample-pdf-page.sh [build folder] [folder for the pictures]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=${2:-docs/screenshots}
cli="$build/src/cli/lumo-cli"
[ -x "$cli" ] || { echo "no program at $cli: build the lumo-cli target first" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# page PDF NUMBER PNG [pdftoppm crop options]: one page at 96 dots an inch, a point a 4/3 pixel.
page() {
  pdftoppm -r 96 -f "$2" -l "$2" -singlefile -png "${@:4}" "$1" "$work/page"
  mv "$work/page.png" "$3"
  echo "$3"
}

"$cli" pdf examples/wierzbno.rpr "$work/wierzbno.pdf"
page "$work/wierzbno.pdf" 5 "$out/graph-sample-page.png"
page "$work/wierzbno.pdf" 13 "$out/tory-sample-page.png"

# Byte by byte: the file is in Windows-1250.
LC_ALL=C sed -e 's/^\(train Brzeziny Sosnowa_G.ra 1-7\) 12:30:00 12:30:00 /\1 12:12:00 12:12:00 /' \
  -e 's/^\(train Modrzewie Brzeziny 1-7 12:10:00\) 12:20:00 /\1 12:14:00 /' \
  examples/wierzbno.rpr >"$work/wierzbno-konflikty.rpr"
if cmp -s examples/wierzbno.rpr "$work/wierzbno-konflikty.rpr"; then
  echo "the sample's trains 61104 and 3410 are not where this script expects them" >&2
  exit 1
fi
"$cli" pdf "$work/wierzbno-konflikty.rpr" "$work/konflikty.pdf"
pages=$(pdfinfo "$work/konflikty.pdf" | sed -n 's/^Pages: *//p')
page "$work/konflikty.pdf" 7 "$out/graph-problems-page.png"
page "$work/konflikty.pdf" "$pages" "$out/problems-list.png" -x 0 -y 0 -W 1123 -H 170
