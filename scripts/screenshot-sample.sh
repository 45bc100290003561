#!/usr/bin/env bash
# Opens the sample station in the real window on a virtual screen, through the "Wczytaj rozkład"
# dialog as a user would, and takes a screenshot.
# Usage: scripts/screenshot-sample.sh [build folder] [PNG to write]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$(dirname "$0")/.."

build=${1:-build}
out=${2:-docs/screenshots/window-sample.png}
program="$build/src/ui/lumo"
[ -x "$program" ] || { echo "no program at $program: build the lumo target first" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

# shellcheck source=lib/lumo-on-virtual-screen.sh
source "$here/lib/lumo-on-virtual-screen.sh"
# A larger window shows more of the graph.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1100 900
sleep 0.3

# "Wczytaj rozkład" sits at (376, 616 + 163) after the resize: the button rows follow the height.
xdotool mousemove --window "$window" 424 $((900 - 96 + 39 + 12)) click 1
dialog=$(xdotool search --sync --onlyvisible --name 'Otw|Open' | grep -v "^$window$" | head -1)
sleep 0.5
xdotool type --delay 10 "$PWD/examples/wierzbno.rpr"
xdotool key Return
sleep 1
# Scroll the graph to the morning rush.
xdotool mousemove --window "$window" 700 400
for _ in $(seq 40); do xdotool click 5; done
sleep 0.3
sleep 0.5
import -window "$window" "$out"
echo "$out"
