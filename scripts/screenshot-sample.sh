#!/usr/bin/env bash
# Opens the sample station in the real window on a virtual screen, through the "Wczytaj rozkład"
# dialog as a user would, and takes a screenshot.
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh xvfb xdotool imagemagick x11-utils).
# Usage: scripts/screenshot-sample.sh [build folder] [PNG to write]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=${2:-docs/screenshots/window-sample.png}
program="$build/src/ui/lumo"
[ -x "$program" ] || { echo "no program at $program: build the lumo target first" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
  [ -n "${lumo:-}" ] && kill "$lumo" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
lumo=$!
window=$(xdotool search --sync --onlyvisible --name '^Lumo 0\.12v$' | head -1)
sleep 0.5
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
