# Sourced by the screenshot scripts after lumo-on-virtual-screen.sh: a user's hands on $window.
# No window manager runs, so window coordinates are the client coordinates of the form.

# click X Y: a click at window coordinates.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.1; }

# field X Y TEXT: replaces the text of the edit field at X Y by TEXT, typed key by key.
field() {
  click "$1" "$2"
  xdotool key ctrl+a BackSpace
  [ -n "$3" ] && xdotool type --delay 20 "$3"
  sleep 0.05
}

# pick_colour #RRGGBB [PNG]: opens the colour dialog from the swatch, types the colour into its
# HTML field and confirms; with a PNG name, the dialog is photographed first.
pick_colour() {
  click 124 230
  local dialog
  dialog=$(xdotool search --sync --onlyvisible --name 'kolor|Colou?r' | grep -v "^$window$" | head -1)
  sleep 0.5
  [ -n "${2:-}" ] && import -window "$dialog" "$2"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key --window "$dialog" alt+h 2>/dev/null || true
  xdotool key ctrl+a
  xdotool type "$1"
  xdotool key Return
  sleep 0.3
}

# file_dialog NAME: types a full file name into the open or save dialog that has just opened.
file_dialog() {
  xdotool search --sync --onlyvisible --name 'Otw|Open|Zachowaj|Zapisz|Save' >/dev/null
  sleep 0.5
  xdotool type --delay 10 "$1"
  xdotool key Return
  sleep 0.8
}

# scroll_graph NOTCHES: turns the mouse wheel over the graph area, down for a positive count;
# one notch moves the picture 60 pixels (12 minutes).
scroll_graph() {
  local button=5 count=$1
  [ "$count" -lt 0 ] && { button=4; count=$((-count)); }
  xdotool mousemove --window "$window" 500 300
  for _ in $(seq "$count"); do xdotool click "$button"; done
  sleep 0.3
}
