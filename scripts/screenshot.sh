#!/usr/bin/env bash
# Runs the window program on a virtual screen as a user would: takes a screenshot at start, types
# two categories, two directions and three trains, and takes screenshots of the result.
# Usage: scripts/screenshot.sh [build folder] [folder for the PNGs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

build=${1:-build-ui}
out=${2:-/tmp/lumo-shots}
program="$build/src/ui/lumo"
[ -x "$program" ] || { echo "no program at $program: build the lumo target first" >&2; exit 1; }
mkdir -p "$out"

# shellcheck source=lib/lumo-on-virtual-screen.sh
source "$here/lib/lumo-on-virtual-screen.sh"
# shellcheck source=lib/window-input.sh
source "$here/lib/window-input.sh"

shot() { import -window "$window" "$out/$1.png"; echo "$out/$1.png"; }

shot start

# Two categories: Os in red, TLK in blue.
field 65 128 "Os"
pick_colour "#ff0000" "$out/colour-dialog.png"
click 33 264
field 65 128 "TLK"
pick_colour "#0000ff"
click 33 264

# Two directions: A on the left, B on the right.
field 253 128 "A"
field 336 128 "1"
field 284 168 "6,4"
field 284 194 ""
field 340 194 "10"
field 308 238 "S1"
click 217 264
field 253 128 "B"
field 336 128 "2"
field 284 168 "8,5"
field 340 194 "12"
click 280 217
field 308 238 "S2"
click 217 264

# Three trains.
train() {  # from to arrival departure category number relation
  field 66 444 "$1"
  field 133 444 "$2"
  field 332 444 "$3"
  field 332 475 "$4"
  field 89 568 "$5"
  field 162 568 "$5"
  field 87 592 "$6"
  field 118 616 "$7"
  click 46 645
}
train A B 8:05 8:07 Os 3101 "Łódź - Kraków"
train B A 8:20 8:24 TLK 3120 "Wrocław - Gdańsk"
train A A 8:40 8:50 Os 3105 "Kalisz"
sleep 0.3
shot entered

# The first train shown again in the panel: its relation as typed, Polish letters and all.
click 40 312
click 176 645
shot shown

# A larger window shows more of the graph; then page down to the trains (08:00 is 2400 pixels
# down) by clicks into the vertical scroll bar's trough.
xdotool windowsize "$window" 1000 800
sleep 0.5
shot resized
for _ in 1 2 3; do click 989 600; done
sleep 0.3
shot trains

# A bad time: the error box.
field 332 444 "25:00"
click 46 645
box=$(xdotool search --sync --onlyvisible --name '^Lumo$' | head -1)
sleep 0.3
import -window "$box" "$out/error.png"
echo "$out/error.png"
xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
sleep 0.3

# The open dialog of "Wczytaj rozkład" (below the graph area of the 1000 x 800 window), cancelled.
click 424 755
dialog=$(xdotool search --sync --onlyvisible --name 'Otwórz|Open' | head -1)
sleep 0.5
import -window "$dialog" "$out/open-dialog.png"
echo "$out/open-dialog.png"
xdotool key Escape
sleep 0.3
shot end
