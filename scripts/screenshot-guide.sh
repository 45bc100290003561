#!/usr/bin/env bash
# Takes every picture of the planner's guide (docs/instrukcja.md) from the real program on a
# virtual screen: a field's hint, the worked example typed into the window step by step, the
# window with the sample station (with numbered marks), an error message, the window of the
# timetable's problems with a finding shown on the graph, and a piece of the traffic graph drawn
# by lumo-cli (with numbered marks). The worked example is saved and checked
# against the sample station, so the guide's steps stay true.
# Installs what it needs and is missing: xvfb, xdotool, imagemagick, x11-utils, x11-xkb-utils.
# Usage: scripts/screenshot-guide.sh [build folder] [folder for the pictures]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."

build=${1:-build}
out=${2:-docs/instrukcja}
program="$build/src/ui/lumo"
cli="$build/src/cli/lumo-cli"
sample="$PWD/examples/wierzbno.rpr"
for needed in "$program" "$cli"; do
  [ -x "$needed" ] || { echo "no program at $needed: build first" >&2; exit 1; }
done
scripts/install-deps.sh xvfb xdotool imagemagick x11-utils x11-xkb-utils >/dev/null
mkdir -p "$out"
scratch=$(mktemp -d)

# shellcheck source=lib/lumo-on-virtual-screen.sh
source "$here/lib/lumo-on-virtual-screen.sh"
# shellcheck source=lib/window-input.sh
source "$here/lib/window-input.sh"
trap 'cleanup; rm -rf "$scratch"' EXIT
# At the screen's corner, window and screen coordinates agree (the hint is a window of its own).
xdotool windowmove --sync "$window" 0 0
sleep 0.3

# shot NAME X Y W H: a piece of the window, as a small PNG.
shot() {
  import -window "$window" -crop "$4x$5+$2+$3" +repage -strip "$out/$1.png"
  echo "$out/$1.png"
}
# mark IMAGE N X Y ...: numbered red marks, so the guide can name the parts of a picture.
mark() {
  local image=$1 draw=()
  shift
  while [ $# -gt 0 ]; do
    draw+=(-fill '#c00000' -stroke white -strokewidth 2 -draw "circle $2,$3 $(($2 + 8)),$3")
    draw+=(-fill white -stroke none -annotate "+$(($2 - 3))+$(($3 + 4))" "$1")
    shift 3
  done
  convert "$image" -font DejaVu-Sans-Bold -pointsize 11 "${draw[@]}" -strip "$image"
}

# The hint of the run-time field, shown when the mouse rests on it (Qt shows hints in the active
# window only, so a click on the window's background first).
click 600 16
xdotool mousemove --window "$window" 280 166
sleep 0.2
xdotool mousemove --window "$window" 284 168
sleep 1.5
import -window root -crop 580x80+190+150 +repage -strip "$out/podpowiedz.png"
echo "$out/podpowiedz.png"
xdotool mousemove --window "$window" 600 20
sleep 0.5

# Step 1: the first category of the sample station.
field 65 128 "Os"
field 157 154 "1,2,4"
field 94 180 "100"
field 94 206 "15"
field 148 206 "20"
pick_colour "#cc0000"
click 33 264
shot krok1-kategoria 8 8 177 273

# Step 2: the two directions the first train uses.
field 255 128 "Kalinów"
field 336 128 "1,2"
field 284 168 "12,9,8,16,10"
field 284 194 "4,3,3,5,4"
click 210 217
field 340 194 "8"
field 309 238 "C"
click 217 264
field 255 128 "Modrzewie"
field 336 128 "1,2"
field 284 168 "10,8,7,14,9"
field 284 194 "3,3,2,4,3"
click 282 217
field 340 194 "6"
field 309 238 "F"
click 217 264
shot krok2-kierunki 192 8 177 273

# Step 3: the first train.
field 66 444 "Kalinów"
field 133 444 "Modrzewie"
field 332 444 "5:12"
field 332 475 "5:14"
field 224 526 "EN57"
field 89 568 "Os"
field 162 568 "Os"
field 88 592 "3101"
field 163 592 "2"
field 118 616 "Kalinów - Modrzewie"
click 46 645
shot krok3-pociag 8 288 361 377

# Step 4: the graph around 05:00 (the picture scrolled 24 notches, to 04:48), in a window made
# wider so that both bands show.
xdotool windowsize --sync "$window" 760 673
sleep 0.3
scroll_graph 24
shot krok4-wykres 372 6 384 606
xdotool windowsize --sync "$window" 696 673
sleep 0.3

# Step 5: saved, the worked example gives the sample station's own lines (times aside, which the
# file holds to the second).
click 520 628
file_dialog "$scratch/przyklad.rpr"
without_times() { LC_ALL=C awk '$1 == "train" { $5 = ""; $6 = "" } { print }' | tr -d '\r'; }
expected=$(LC_ALL=C grep -a -e '^cat Os ' -e '^dir Kalin' -e '^dir Modrzewie ' -e '^train [^ ]* [^ ]* [^ ]* [^ ]* [^ ]* [^ ]* [^ ]* 3101 ' "$sample" | without_times)
typed=$(without_times <"$scratch/przyklad.rpr")
if [ "$typed" != "$expected" ]; then
  echo "the worked example does not give the sample's lines:" >&2
  diff <(echo "$expected") <(echo "$typed") >&2 || true
  exit 1
fi
echo "worked example: saved lines match the sample station"

# A train of a category that does not exist: the export stops with a message and writes nothing.
field 66 444 "Modrzewie"
field 133 444 "Kalinów"
field 332 444 "5:47"
field 332 475 "5:49"
field 89 568 "OS"
field 88 592 "3100"
click 46 645
click 424 652
file_dialog "$scratch/przyklad.roz"
box=$(xdotool search --sync --onlyvisible --name '^Lumo$' | head -1)
sleep 0.3
import -window "$box" -strip "$out/blad-eksportu.png"
echo "$out/blad-eksportu.png"
xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
sleep 0.3
[ ! -e "$scratch/przyklad.roz" ] || { echo "the failed export wrote a file" >&2; exit 1; }

# The window with the sample station, the first category, direction and train shown in the
# panels ("Pokaż"), the graph at the morning trains, with numbered marks.
click 424 628
file_dialog "$sample"
click 36 33
click 117 264
click 220 33
click 301 264
click 36 313
click 176 645
scroll_graph -200
scroll_graph 40
import -window "$window" -strip "$out/okno.png"
mark "$out/okno.png" 1 142 14 2 256 14 3 62 295 4 160 90 5 169 230 6 188 264 7 330 665 \
  8 480 17 9 583 640
echo "$out/okno.png"

# Three mistakes typed into the sample station as a new planner would make them: a train put on
# track 1 while 3410 stands there, a departure to Brzeziny a minute after 61105, and a train sent to
# "Kalinow" (the direction is "Kalinów"). "Sprawdź rozkład" lists them in "Problemy w rozkładzie",
# moved below the main window; a double-click on the first shows its trains on the graph.
train() {  # from to arrival departure category number track
  field 66 444 "$1"
  field 133 444 "$2"
  field 332 444 "$3"
  field 332 475 "$4"
  field 89 568 "$5"
  field 88 592 "$6"
  field 163 592 "$7"
  click 46 645
}
train "Kalinów" "Modrzewie" "12:12" "12:16" "Os" "3413" "1"
train "Kalinów" "Brzeziny" "12:06" "12:06" "Pos" "61113" "5"
train "Modrzewie" "Kalinow" "20:47" "20:49" "Os" "3119" "1"
click 616 628
problems=$(xdotool search --sync --onlyvisible --name '^Problemy w rozk' | head -1)
xdotool windowmove --sync "$problems" 0 690
sleep 0.5
xdotool mousemove --window "$problems" 300 54 click --repeat 2 --delay 80 1
sleep 0.5
import -window "$problems" -strip "$out/problemy.png"
echo "$out/problemy.png"
import -window "$window" -strip "$out/problemy-wykres.png"
echo "$out/problemy-wykres.png"

# A piece of the graph from lumo-cli: the band names from the top of the picture, then 08:20 to
# 10:10.
"$cli" bmp "$sample" "$scratch/wykres.bmp"
convert "$scratch/wykres.bmp" \( -clone 0 -crop 780x16+0+0 +repage \) \
  \( -clone 0 -crop 780x4+0+0 +repage -fill '#808080' -colorize 100 \) \
  \( -clone 0 -crop 780x560+0+2500 +repage \) -delete 0 -append -strip "$out/wykres.png"
mark "$out/wykres.png" 1 24 145 2 120 60 3 210 90 4 176 244 5 85 245 6 60 196 7 300 220 \
  8 505 306 9 320 110
echo "$out/wykres.png"
