#!/usr/bin/env bash
# Builds Qt (qtbase: Core, Gui, Widgets, Test, the windows and offscreen platform plugins) for
# 64-bit Windows from Debian's own qt6-base source package, Debian's patches applied (the security
# fixes among them), with the MinGW-w64 posix g++ and the installed Linux Qt's host tools (moc, rcc,
# uic). Qt is built as DLLs, the plain way to meet its LGPL in a program handed out; they need the
# compiler's libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll beside them.
# The result goes to a cache folder outside the repository; the build (about 20 minutes on 8 cores,
# under nice: the machine is shared) is skipped when the folder's stamp says it was built from the
# same inputs: Qt source version, host tools, compiler, configure options, tool chain file.
#
# Usage: qt=$(scripts/windows-qt.sh)
#   Progress goes to standard error; standard output gets one line, the Qt prefix. Programs build
#   against it with -DCMAKE_TOOLCHAIN_FILE=$qt/lib/cmake/Qt6/qt.toolchain.cmake, which loads the
#   project's MinGW tool chain (a copy kept in the prefix) and lets find_package(Qt6) look there.
# Environment: LUMO_WINDOWS_CACHE (default /var/cache/lumo-windows), LUMO_JOBS (default: all cores).
# The cache also keeps the downloaded source and the last build's logs (qt-<version>-work).
set -euo pipefail
cd "$(dirname "$0")/.."
# Standard output is kept for the prefix alone.
exec 3>&1 1>&2

qt_version=6.4.2
cache=${LUMO_WINDOWS_CACHE:-/var/cache/lumo-windows}
prefix=$cache/qt-$qt_version-mingw
work=$cache/qt-$qt_version-work
jobs=${LUMO_JOBS:-$(nproc)}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
compiler=x86_64-w64-mingw32-g++-posix
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 ninja-build qt6-base-dev \
  qt6-translations-l10n dpkg-dev

# Debian's source packages, for apt-get source.
if ! grep -rqsE '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' \
  /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding Debian's source packages to apt's sources"
  $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
fi

# The newest qt6-base source apt knows of; it must be the installed host tools' Qt version.
newest_source() {
  local newest="" v
  for v in $(apt-cache showsrc --only-source qt6-base 2>/dev/null | awk '/^Version:/ {print $2}'); do
    if [ -z "$newest" ] || dpkg --compare-versions "$v" gt "$newest"; then newest=$v; fi
  done
  echo "$newest"
}
source_version=$(newest_source)
if [ -z "$source_version" ]; then
  $sudo apt-get update -qq
  source_version=$(newest_source)
fi
[ -n "$source_version" ] || { echo "apt knows no qt6-base source package"; exit 1; }
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
for v in "$source_version" "$host_version"; do
  [[ $v == "$qt_version"+* ]] || { echo "expected Qt $qt_version, found $v"; exit 1; }
done

options=(
  -release -shared -xplatform win32-g++ -qt-host-path /usr
  -nomake tests -nomake examples
  -no-opengl -no-icu -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
  # Debian's source leaves out the wintab headers that tablet events need.
  -no-feature-tabletevent
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-concurrent
  -no-feature-printsupport -no-feature-vulkan
)
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

inputs="qt6-base source $source_version
host tools qt6-base-dev-tools $host_version
compiler $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix) $($compiler -dumpfullversion)
mingw-w64 headers $(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)
configure ${options[*]} -- ${cmake_options[*]}
tool chain file:
$(cat "$toolchain")"
stamp=$(sha256sum <<<"$inputs" | cut -d' ' -f1)

$sudo install -d -o "$(id -u)" -g "$(id -g)" "$cache"
# One build at a time: another run waits here and then finds the cache ready.
exec 9>"$cache/.qt-$qt_version.lock"
flock 9

if [ "$(cat "$prefix/lumo-build.stamp" 2>/dev/null)" = "$stamp" ]; then
  echo "Qt $qt_version for Windows is up to date in $prefix"
  echo "$prefix" >&3
  exit 0
fi

echo "Building Qt $qt_version for Windows from qt6-base $source_version into $prefix"
start=$(date +%s)
rm -rf "$prefix" "$work/build" "$work/src"
# The downloaded source stays for the next build of the same version.
dsc=$work/download/qt6-base_${source_version#*:}.dsc
[ -f "$dsc" ] || rm -rf "$work/download"
mkdir -p "$work/download" "$prefix"
# Qt's installed qt.toolchain.cmake loads the tool chain it was built with: a copy in the prefix
# keeps the cache independent of the checkout it was built from.
cp "$toolchain" "$prefix/"
toolchain=$prefix/$(basename "$toolchain")

# apt downloads as its own user when it can write there.
[ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1 && chown _apt "$work/download"
(cd "$work/download" && apt-get source -qq --download-only "qt6-base=$source_version")
# dpkg-source unpacks and applies debian/patches (among them the security fixes).
dpkg-source -x --no-copy "$dsc" "$work/src" \
  >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log"; exit 1; }
patches=$(grep -vE '^[[:space:]]*(#|$)' "$work/src/debian/patches/series" | awk '{print $1}')
if [ "$patches" != "$(cat "$work/src/.pc/applied-patches" 2>/dev/null)" ]; then
  echo "Debian's patches were not all applied:"
  cat "$work/unpack.log"
  exit 1
fi
echo "Debian's patches applied: ${patches//$'\n'/ }"

mkdir -p "$work/build"
log=$work/build.log
run_logged() {
  "$@" >>"$log" 2>&1 || {
    tail -n 60 "$log"
    echo "failed: $*; the whole log is $log"
    exit 1
  }
}
: >"$log"
cd "$work/build"
echo "Configuring (log: $log)"
run_logged nice -n 10 "$work/src/configure" -prefix "$prefix" "${options[@]}" -- \
  "${cmake_options[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
echo "Building with $jobs jobs"
run_logged nice -n 10 cmake --build . --parallel "$jobs"
run_logged nice -n 10 cmake --install . --strip

printf '%s\n' "$inputs" >"$prefix/lumo-build-inputs.txt"
echo "$stamp" >"$prefix/lumo-build.stamp"
rm -rf "$work/build" "$work/src"
echo "Qt $qt_version for Windows built in $(($(date +%s) - start)) s: $(du -sh "$prefix" | cut -f1)"
echo "$prefix" >&3
