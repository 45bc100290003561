#!/usr/bin/env bash
# Makes Lumo for 64-bit Windows, build-windows/Lumo-<version>-windows-x86_64.zip, and proves it under
# wine. Steps:
#   1. installs what it needs from Debian's packages;
#   2. Qt for Windows from Debian's qt6-base source with Debian's patches (scripts/windows-qt.sh:
#      built once into a cache outside the repository, about 20 minutes on 8 cores);
#   3. the Linux build the Windows one is compared with (lumo-cli and lumo_write_station);
#   4. lumo.exe and lumo-cli.exe with the MinGW-w64 g++ against that Qt;
#   5. the package: the programs, Qt's DLLs and the plugins they load, the compiler's DLLs, qt.conf,
#      Qt's Polish texts, the licences and CZYTAJ.txt;
#   6. the proof, from the zip unpacked into a fresh wine prefix on a virtual screen: lumo-cli's every
#      command on the sample and on the generated 3,000-train station against Linux's, byte for byte
#      (the PDF with its creation date masked); then the window: its title and size, Qt's Polish
#      texts, the sample loaded through the file dialog, "Zapisz wykres" and "Eksport do sym." against
#      Linux's files, and a screenshot into docs/screenshots/window-windows.png.
# Exits non-zero when a step fails or a comparison differs.
# Usage: scripts/windows-package.sh
# Environment: LUMO_WINDOWS_CACHE (Qt's cache folder), LUMO_JOBS (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${LUMO_JOBS:-$(nproc)}
out=$root/build-windows
work=$out/package
start=$SECONDS
steps=()
step_name=""
step_start=$SECONDS
# step NAME: ends the step before (its time goes to the closing summary) and begins NAME.
step() {
  [ -n "$step_name" ] && steps+=("$(printf '%5d s  %s' $((SECONDS - step_start)) "$step_name")")
  step_name=$1
  step_start=$SECONDS
  [ -n "$step_name" ] && echo "== $step_name"
  return 0
}

step "1. Debian's packages"
scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 ninja-build qt6-base-dev \
  qt6-translations-l10n dpkg-dev zip unzip xvfb xdotool imagemagick x11-utils
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

step "2. Qt for Windows"
qt=$(scripts/windows-qt.sh)

step "3. The Linux build to compare with (lumo, lumo-cli, lumo_write_station)"
nice -n 10 cmake -S . -B "$work/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMO_WERROR=ON \
  -DLUMO_TESTS=OFF -DLUMO_BENCH=ON >/dev/null
nice -n 10 cmake --build "$work/linux" --parallel "$jobs" --target lumo lumo-cli lumo_write_station \
  >"$work/linux-build.log" 2>&1 || { tail -n 40 "$work/linux-build.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/linux/CMakeCache.txt")
name=Lumo-$version-windows-x86_64

step "4. lumo.exe and lumo-cli.exe"
# The tool chain links programs statically. Here they take the compiler's runtime as DLLs instead,
# the very ones Qt's DLLs need: one copy in the package and one C++ runtime in the process.
nice -n 10 cmake -S . -B "$work/windows" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_EXE_LINKER_FLAGS= \
  -DCMAKE_BUILD_TYPE=Release -DLUMO_WERROR=ON -DLUMO_TESTS=OFF -DLUMO_BENCH=OFF >/dev/null
nice -n 10 cmake --build "$work/windows" --parallel "$jobs" --target lumo lumo-cli \
  >"$work/windows-build.log" 2>&1 || { tail -n 40 "$work/windows-build.log"; exit 1; }

step "5. The package"
stage=$work/stage/$name
rm -rf "$work/stage" "$out/$name.zip"
mkdir -p "$stage"/{plugins/platforms,translations,licencje}
strip=x86_64-w64-mingw32-strip
cp "$work/windows/src/ui/lumo.exe" "$work/windows/src/cli/lumo-cli.exe" "$stage/"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libstdc++-6,libgcc_s_seh-1}.dll \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
"$strip" "$stage"/*.exe "$stage"/lib*.dll
# Qt's own are stripped already (installed with --strip). The window draws through the windows
# platform plugin, lumo-cli through the offscreen one; the window's style, Fusion, is in
# Qt6Widgets.dll.
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt"/plugins/platforms/{qwindows,qoffscreen}.dll "$stage/plugins/platforms/"
cp /usr/share/qt6/translations/qtbase_pl.qm "$stage/translations/"
# Texts for Windows' Notepad: CR LF line ends; CZYTAJ.txt in UTF-8 with a byte order mark.
crlf() { sed 's/$/\r/' "$@"; }
crlf data/windows/qt.conf >"$stage/qt.conf"
qt_source=$(sed -n 's/^qt6-base source //p' "$qt/lumo-build-inputs.txt")
{
  printf '\xef\xbb\xbf'
  sed -e "s/@VERSION@/$version/" -e "s/@QT_SOURCE@/$qt_source/" data/windows/CZYTAJ.txt | crlf
} >"$stage/CZYTAJ.txt"
crlf data/fonts/LICENSE >"$stage/licencje/FONT-LICENSE.txt"
crlf /usr/share/common-licenses/LGPL-3 >"$stage/licencje/LGPL-3.txt"
crlf /usr/share/common-licenses/GPL-3 >"$stage/licencje/GPL-3.txt"
crlf /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
  >"$stage/licencje/libstdc++-libgcc.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright >"$stage/licencje/libwinpthread.txt"
(cd "$work/stage" && zip -qrX9 "$out/$name.zip" "$name")
echo "$out/$name.zip: $(stat -c %s "$out/$name.zip") bytes"
unzip -l "$out/$name.zip"

step "6. A fresh wine prefix; the DLLs the package needs"
check=$work/check
rm -rf "$check"
mkdir -p "$check/linux" "$check/windows"
unzip -q "$out/$name.zip" -d "$check/unpacked"
app=$check/unpacked/$name
cp examples/wierzbno.rpr "$check/"
"$work/linux/bench/lumo_write_station" "$check/station.rpr"
# wine's name of a file of this machine.
windows_path() { echo "Z:${1//\//\\}"; }

tmp=$(mktemp -d /tmp/lumo-windows-check.XXXXXX)
WINEPREFIX=$tmp/prefix
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" XDG_RUNTIME_DIR=$tmp
chmod 700 "$tmp"
xvfb=""
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
# A free display of its own: Xvfb writes its number to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" \
  >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$tmp/display")
export DISPLAY

failures=0
results=()
# result WHAT SAME?: one line of the closing summary.
result() {
  if [ "$2" = same ]; then
    results+=("same       $1")
  else
    results+=("DIFFERENT  $1")
    failures=$((failures + 1))
    echo "DIFFERENT: $1"
  fi
}
same_files() { if cmp -s "$1" "$2"; then echo same; else echo different; fi; }
size() { echo "$(stat -c %s "$1") bytes"; }
# The PDF's creation date, in the same number of characters, so that nothing else moves.
masked_pdf() { perl -0777 -pe 's/\(D:\d{14}/(D:00000000000000/g' "$1"; }

cd "$check"
# The first run makes the wine prefix.
"$wine" "$app/lumo-cli.exe" --version >windows/version.raw 2>wine-prefix.log ||
  { cat wine-prefix.log; exit 1; }
tr -d '\r' <windows/version.raw >windows/version.txt
"$work/linux/src/cli/lumo-cli" --version >linux/version.txt
result "lumo-cli --version: $(cat linux/version.txt)" "$(same_files windows/version.txt linux/version.txt)"
[ -d "$WINEPREFIX/drive_c/windows" ] || { echo "wine made no prefix"; exit 1; }

# Every DLL the programs and plugins import is in the package or in Windows itself (its system
# folder, or one of its API sets, api-ms-win-*, which the loader resolves).
missing=""
while read -r dll; do
  [ -e "$app/$dll" ] || [[ ${dll,,} == api-ms-win-* ]] ||
    [ -n "$(find "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$dll")" ] ||
    missing+=" $dll"
done < <(find "$app" \( -iname '*.exe' -o -iname '*.dll' \) -exec x86_64-w64-mingw32-objdump -p {} + |
  sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
if [ -z "$missing" ]; then
  result "every DLL the programs and plugins import is in the package or in Windows" same
else
  result "DLLs neither in the package nor in Windows:$missing" different
fi

step "6a. lumo-cli under wine against Linux"
for input in wierzbno station; do
  for command in roz rpr bmp png svg pdf; do
    nice -n 10 "$wine" "$app/lumo-cli.exe" "$command" "$input.rpr" "windows/$input.$command"
    nice -n 10 "$work/linux/src/cli/lumo-cli" "$command" "$input.rpr" "linux/$input.$command"
    if [ "$command" = pdf ]; then
      masked_pdf "windows/$input.pdf" >"windows/$input.masked.pdf"
      masked_pdf "linux/$input.pdf" >"linux/$input.masked.pdf"
      same=$(same_files "windows/$input.masked.pdf" "linux/$input.masked.pdf")
      result "lumo-cli pdf $input.rpr ($(size "linux/$input.pdf"), creation date masked)" "$same"
    else
      same=$(same_files "windows/$input.$command" "linux/$input.$command")
      result "lumo-cli $command $input.rpr ($(size "linux/$input.$command"))" "$same"
    fi
  done
  # The check's report and exit code; Windows ends the lines of text output with CR LF.
  set +e
  "$wine" "$app/lumo-cli.exe" check "$input.rpr" >"windows/$input.check" 2>"windows/$input.check-errors"
  echo "exit code $?" >>"windows/$input.check"
  "$work/linux/src/cli/lumo-cli" check "$input.rpr" >"linux/$input.check" 2>"linux/$input.check-errors"
  echo "exit code $?" >>"linux/$input.check"
  set -e
  sed -i 's/\r$//' "windows/$input.check" "windows/$input.check-errors"
  same=same
  cmp -s "windows/$input.check" "linux/$input.check" || same=different
  cmp -s "windows/$input.check-errors" "linux/$input.check-errors" || same=different
  result "lumo-cli check $input.rpr ($(($(wc -l <"linux/$input.check") - 1)) findings, $(tail -n1 "linux/$input.check"); line ends aside)" "$same"
done
# Standard output in binary mode: a bitmap keeps its bytes.
"$wine" "$app/lumo-cli.exe" bmp wierzbno.rpr - >windows/stdout.bmp
result "lumo-cli bmp wierzbno.rpr - (to standard output)" "$(same_files windows/stdout.bmp linux/wierzbno.bmp)"

step "6b. The window under wine"
"$wine" "$app/lumo.exe" >"$check/window.log" 2>&1 &
lumo=$!
title="Lumo ${version}v"
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -1)
[ -n "$window" ] || { echo "the window did not open"; exit 1; }
sleep 1
[ "$(xdotool getwindowname "$window")" = "$title" ] && same=same || same=different
result "the window's title: $(xdotool getwindowname "$window")" "$same"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
[ "$geometry" = 696x673 ] && same=same || same=different
result "the window's size: $geometry (designed 696x673)" "$same"

# click X Y: a click at window coordinates; without a window manager they are exact.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
}
# A dialog of the program: another of its shown windows, large enough to be one.
dialog_window() {
  local id width
  for id in $(xdotool search --onlyvisible --classname '^lumo\.exe$' 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    width=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: \([0-9]*\)x.*/\1/p')
    [ "${width:-0}" -ge 300 ] && { echo "$id"; return; }
  done
}
# open_dialog X Y: clicks the control at X Y until a dialog opens (the first click may only bring
# the window forward); prints the dialog's window.
open_dialog() {
  local dialog=""
  for _ in 1 2 3; do
    click "$1" "$2"
    for _ in $(seq 50); do
      dialog=$(dialog_window)
      [ -n "$dialog" ] && { echo "$dialog"; return; }
      sleep 0.2
    done
  done
  echo "no dialog opened from the control at $1,$2" >&2
  exit 1
}
# through_file_dialog X Y FILE: clicks the button at X Y and gives FILE to the system's file dialog
# it opens, typed into its file name box.
through_file_dialog() {
  open_dialog "$1" "$2" >/dev/null
  sleep 0.5
  xdotool type --delay 10 "$(windows_path "$3")" 2>/dev/null
  xdotool key Return 2>/dev/null
  for _ in $(seq 100); do [ -z "$(dialog_window)" ] && break; sleep 0.2; done
}
# wait_for FILE: waits until the program has written FILE (it appears whole, by a rename).
wait_for() { for _ in $(seq 300); do [ -s "$1" ] && return; sleep 0.2; done; }

# Qt's own dialogs speak Polish: the colour dialog's title (qt.conf and translations/).
colour=$(xdotool getwindowname "$(open_dialog 124 230)")
xdotool key Escape 2>/dev/null
for _ in $(seq 50); do [ -z "$(dialog_window)" ] && break; sleep 0.2; done
[ "$colour" = "Wybierz kolor" ] && same=same || same=different
result "Qt's colour dialog in Polish: \"$colour\"" "$same"

through_file_dialog 424 628 "$check/wierzbno.rpr"
through_file_dialog 520 652 "$check/windows/window.bmp"
wait_for windows/window.bmp
result "\"Zapisz wykres\" of the sample against Linux's bitmap ($(size linux/wierzbno.bmp))" \
  "$(same_files windows/window.bmp linux/wierzbno.bmp)"
through_file_dialog 424 652 "$check/windows/window.roz"
wait_for windows/window.roz
result "\"Eksport do sym.\" of the sample against Linux's ($(size linux/wierzbno.roz))" \
  "$(same_files windows/window.roz linux/wierzbno.roz)"

# The screenshot, as docs/screenshots/window-sample.png is taken on Linux: a larger window, the
# graph scrolled to the morning rush.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1100 900
sleep 1
xdotool mousemove --window "$window" 700 400
for _ in $(seq 40); do xdotool click 5; done
sleep 1.5
screenshot=$root/docs/screenshots/window-windows.png
import -window "$window" -define png:exclude-chunks=date,time "$screenshot"
echo "screenshot: $screenshot"
# The Linux window, the same steps (scripts/screenshot-sample.sh): the graph's part of the two
# screenshots, the scroll box's view inside its frame and scroll bars, is the same pixels.
"$root/scripts/screenshot-sample.sh" "$work/linux" "$check/linux/window.png" >/dev/null
graph_area=700x787+378+34
for shot in "$screenshot" "$check/linux/window.png"; do
  convert "$shot" -crop "$graph_area" +repage "$check/$(basename "$(dirname "$shot")")-graph.ppm"
done
result "the window's graph on screen against the Linux window's ($graph_area of the screenshots)" \
  "$(same_files "$check/screenshots-graph.ppm" "$check/linux-graph.ppm")"

# Closed as a user closes it (Alt+F4), the program ends by itself.
xdotool key --window "$window" alt+F4 2>/dev/null
ended=""
for _ in $(seq 100); do kill -0 "$lumo" 2>/dev/null || { ended=yes; break; }; sleep 0.2; done
if [ -n "$ended" ] && wait "$lumo"; then same=same; else same=different; fi
result "Alt+F4 closes the window and the program ends with exit code 0" "$same"
step ""

echo
echo "Times:"
printf '%s\n' "${steps[@]}"
printf '%5d s  the whole run\n' $((SECONDS - start))
echo
echo "$out/$name.zip: $(size "$out/$name.zip")"
printf '%s\n' "${results[@]}"
echo "$((${#results[@]} - failures)) of ${#results[@]} the same"
[ "$failures" -eq 0 ]
