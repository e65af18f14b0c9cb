#!/usr/bin/env bash
# Installs the build into a temporary tree (DESTDIR, prefix /usr), checks the layout (Debian's
# for games) and the hardening of every program and library, runs the installed lab, and starts
# the installed game offscreen from an unrelated folder, by the command of its menu entry: it
# must load its library, fill a new user data folder from the shipped pictures and get to its
# first question without an error report. Then it is told to stop.
#   installed_game_test.sh BUILD_DIR HARDENED FORTIFIED    (ON or OFF: how the build was made)
set -euo pipefail

build=$1 hardened=${2:-ON} fortified=${3:-ON}
. "$(dirname "$0")/elf_hardening.sh"
work=$(mktemp -d)
game=
cleanup() {
  if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then kill "$game"; wait "$game" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Width x height from a PNG's header.
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
root=$work/stage/usr

program=$root/lib/games/tumblepip
for file in lib/games/tumblepip/Tumblepip lib/games/tumblepip/libpipcore.so lib/games/tumblepip/libtumblepip_sound.so \
            lib/games/tumblepip/libtumblepip_lab_plot.so lib/games/tumblepip/QDX.rcc games/tumblepip-sim share/games/tumblepip/Dice/Red.bmp \
            share/games/tumblepip/Background/Satin.jpg share/games/tumblepip/Data/README.txt; do
  [ -e "$root/$file" ] || fail "$file not installed"
done
# The help file as built, with the pages of every language (the GUI tests read them all there).
cmp -s "$build/bin/QDX.rcc" "$program/QDX.rcc" || fail "the installed help file is not the built one"
[ -L "$root/games/tumblepip" ] || fail "games/tumblepip is not a link"
[ "$(readlink "$root/games/tumblepip")" = ../lib/games/tumblepip/Tumblepip ] || fail "games/tumblepip points elsewhere"
[ -x "$root/games/tumblepip" ] || fail "games/tumblepip does not reach the program"
# Debian's games start from games/, and nothing of the game lands in the shared folders.
for folder in bin lib/tumblepip share/tumblepip; do
  [ ! -e "$root/$folder" ] || fail "$folder installed: games go to games/, lib/games/ and share/games/"
done
# Sound and networking libraries are opened when first needed, not linked into the start.
if readelf -d "$program/Tumblepip" "$program/libpipcore.so" | grep -qiE "multimedia|curl"; then
  fail "the program links what it should open later"
fi
# The sound module, opened from the program folder once the window shows, finds what it needs.
if ldd "$program/libtumblepip_sound.so" | grep -q "not found"; then fail "the sound module lacks libraries"; fi
# The lab draws its plots in a module of its own: the lab itself links nothing of Qt's GUI.
if readelf -d "$root/games/tumblepip-sim" | grep -qiE "qt6(gui|svg|widgets)"; then
  fail "tumblepip-sim links Qt's GUI libraries"
fi
# Nothing of the build tree is left in the installed program.
if readelf -d "$program/Tumblepip" | grep -q "$build"; then fail "build folder in the program's run path"; fi
if [ "$hardened" = ON ]; then
  elf_files "$root" >"$work/elf.txt"
  [ "$(wc -l <"$work/elf.txt")" -ge 4 ] || fail "the programs and libraries were not found: $(cat "$work/elf.txt")"
  while read -r file; do elf_hardening_faults "$file" "$fortified"; done <"$work/elf.txt" >"$work/unhardened.txt"
  [ ! -s "$work/unhardened.txt" ] || { cat "$work/unhardened.txt" >&2; fail "files without hardening"; }
fi

# The desktop's menu entry, icons, software-centre data and manual pages.
id=$(sed -n 's/^Icon=//p' "$build/packaging/"*.desktop)
[ -n "$id" ] || fail "no desktop entry in the build"
for file in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/tumblepip.6.gz share/man/man6/tumblepip-sim.6.gz; do
  [ -s "$root/$file" ] || fail "$file not installed"
done
# The menu entry starts the game by a command found on the path, in games/.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/share/applications/$id.desktop")
[ -n "$command" ] || fail "the menu entry has no command"
[ "$command" = "$(sed -n 's/^TryExec=//p' "$root/share/applications/$id.desktop")" ] || fail "Exec and TryExec differ"
[ -x "$root/games/$command" ] || fail "the menu entry's command $command is not in games/"
for px in 16 32 48 64 128 256; do
  size=$(png_size "$root/share/icons/hicolor/${px}x$px/apps/$id.png")
  [ "$size" = "${px}x$px" ] || fail "icon ${px}x$px is $size"
done
grep -q "<svg" "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry invalid"
fi
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$root/share/metainfo/$id.metainfo.xml" ||
  fail "the software-centre data names no licence"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo invalid"
fi
for page in tumblepip tumblepip-sim; do
  gzip -dc "$root/share/man/man6/$page.6.gz" | grep -q "^\.SH NAME" || fail "$page.6 is no manual page"
  if command -v man >/dev/null; then
    MANWIDTH=80 man --warnings -l "$root/share/man/man6/$page.6.gz" 2>"$work/man.err" >/dev/null
    [ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "$page.6 has formatting warnings"; }
  fi
done

"$root/games/tumblepip-sim" --players Normal,Genius --games 3 --seed 7 >"$work/sim.txt" || fail "tumblepip-sim"
grep -q Genius "$work/sim.txt" || fail "tumblepip-sim printed no results"
# Its plot module, found in the program folder from games/.
"$root/games/tumblepip-sim" --players Normal,Genius --games 3 --seed 7 --plot "$work/sim.png" >/dev/null ||
  fail "tumblepip-sim --plot"
[ "$(png_size "$work/sim.png")" = 1200x640 ] || fail "the installed lab's plot is $(png_size "$work/sim.png")"

mkdir -p "$work/home" "$work/run" "$work/elsewhere"
chmod 700 "$work/run"
data=$work/home/.local/share/Tumblepip
(
  cd "$work/elsewhere"
  # Port 9 on this machine refuses at once: no transfer leaves it.
  exec env -u XDG_DATA_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
    TUMBLEPIP_WEB_HOST=127.0.0.1:9 TUMBLEPIP_UPDATE_HOST=127.0.0.1:9 PATH="$root/games:$PATH" "$command"
) >"$work/out.txt" 2>"$work/err.txt" &
game=$!

for _ in $(seq 1 100); do
  grep -q libpipcore "/proc/$game/maps" 2>/dev/null && [ -e "$data/Data/README.txt" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
sleep 1
if ! kill -0 "$game" 2>/dev/null; then
  cat "$work/err.txt" >&2
  fail "the installed game ended by itself"
fi
if grep -q "Method:" "$work/err.txt"; then
  cat "$work/err.txt" >&2
  fail "the installed game reported an error"
fi
# It loaded the installed library from its own folder.
grep -q "$program/libpipcore.so" "/proc/$game/maps" || fail "libpipcore.so not loaded from the program folder"
for file in Dice/Red.bmp Background/Satin.jpg Background/Satin.clr Data/README.txt; do
  [ -e "$data/$file" ] || fail "first start left $file out of the user data folder"
done
cmp -s "$root/share/games/tumblepip/Dice/Red.bmp" "$data/Dice/Red.bmp" || fail "Dice/Red.bmp copied wrongly"
[ -d "$work/run/tumblepip" ] || fail "no private temporary folder"
echo "installed game started"
