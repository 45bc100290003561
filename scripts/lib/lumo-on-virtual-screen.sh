# Sourced by the screenshot scripts: starts a virtual screen and the window program on it, and
# sets $window to the program's window. Everything ends when the calling script does.
# Needs $program and $here (the scripts folder); installs what it uses.

"$here/install-deps.sh" xvfb xdotool imagemagick x11-utils x11-xkb-utils
display=:$((90 + RANDOM % 9))
# -noreset: the server keeps its keyboard map when a client such as setxkbmap disconnects.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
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
# A Polish keyboard, so that xdotool types "ó", "ł", "ź" with the keys a Polish user presses
# (AltGr and a letter) rather than with keys it borrows for a moment, which the program can miss.
setxkbmap pl

"$program" &
lumo=$!
window=$(xdotool search --sync --onlyvisible --name '^Lumo 0\.12v$' | head -1)
sleep 0.5
