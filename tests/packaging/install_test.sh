#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a machine gets from it.
#   install_test.sh <build folder> <check>
# checks: files (the installed files and the program answering from there), desktop (the desktop
# entry passes desktop-file-validate), metainfo (appstreamcli validate), package (the .deb).
# A check whose tool is missing is skipped (exit 77).
set -euo pipefail

build=$1
check=$2
id=org.lumetra.Lumetra
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program it runs reads settings of its own, never the desktop's, and speaks English.
export XDG_CONFIG_HOME="$work/settings" LANGUAGE=en

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
need() { command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed"; }

install_into() {
  cmake --install "$build" --prefix "$1" >/dev/null
}

# A PNG's width and height from its header, as "WxH".
png_size() {
  local bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3] ))x$((
    (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7] ))"
}

check_tree() {
  local root=$1
  [ -x "$root/bin/lumetra" ] || fail "no program in bin/"
  local desktop=$root/share/applications/$id.desktop
  [ -f "$desktop" ] || fail "no desktop entry"
  grep -qx 'Categories=Education;Science;Math;' "$desktop" || fail "desktop entry categories"
  grep -qx 'Exec=lumetra --data-folder' "$desktop" || fail "desktop entry does not use the data folder"
  grep -qx "Icon=$id" "$desktop" || fail "desktop entry icon"
  [ -f "$root/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo"
  grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "no SVG icon"
  for size in 16 22 24 32 48 64 128 256; do
    local png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
  done
  [ -f "$root/share/doc/lumetra/README.md" ] || fail "no README in the documentation folder"
  grep -q '^Comment\[de\]=' "$desktop" || fail "desktop entry has no German comment"
  for library in core tutor app widgets_controls; do
    [ -s "$root/share/lumetra/translations/lumetra_${library}_de.qm" ] || fail "no German catalogue of $library"
  done
}

# The installed program answers without a display.
check_runs() {
  local program=$1
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "Lumetra 1.0" ] ||
    fail "--version of the installed program"
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --language en --help | grep -q -- '--records <file>' ||
    fail "--help of the installed program"
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --language de --help | grep -q -- 'Zeigt Hilfe' ||
    fail "--help of the installed program in German"
}

case $check in
  files)
    install_into "$work/prefix"
    check_tree "$work/prefix"
    check_runs "$work/prefix/bin/lumetra"
    ;;
  desktop)
    need desktop-file-validate
    install_into "$work/prefix"
    desktop-file-validate "$work/prefix/share/applications/$id.desktop"
    ;;
  metainfo)
    need appstreamcli
    install_into "$work/prefix"
    appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml"
    ;;
  package)
    need cpack
    need dpkg-shlibdeps
    need dpkg-deb
    (cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
    deb=$(ls "$work"/deb/lumetra_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libqt6widgets6 libqt6gui6 libqt6core6 libsodium23 libc6; do
      [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
    done
    dpkg-deb -x "$deb" "$work/root"
    check_tree "$work/root/usr"
    check_runs "$work/root/usr/bin/lumetra"
    ;;
  *)
    fail "unknown check $check"
    ;;
esac
echo "PASS: $check"
