#!/usr/bin/env bash
# Builds the Debian package from the build's install rules with cpack and checks it as a
# distribution would: its name, its file list (Debian's layout for games), its dependencies,
# that it needs no maintainer scripts, the hardening of every program and library in it, its
# copyright file, and lintian (pedantic): no tag but the overridden ones, each explained in
# packaging/debian/lintian-overrides.
#   debian_package_test.sh BUILD_DIR [HARDENED FORTIFIED]    (ON or OFF: how the build was made)
set -euo pipefail

build=$1 hardened=${2:-ON} fortified=${3:-ON}
. "$(dirname "$0")/elf_hardening.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps missing (dpkg-dev)"; exit 77; }
command -v lintian >/dev/null || fail "lintian missing (scripts/install-deps.sh installs it)"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/tumblepip_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work"; fail "no $(basename "$deb")"; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's,^\./,/,; s,/$,,' | grep -v '^/\?$' | sort >"$work/files"
id=$(sed -n 's,^/usr/share/applications/\(.*\)\.desktop$,\1,p' "$work/files")
[ -n "$id" ] || fail "no desktop entry in the package"
for file in /usr/games/tumblepip /usr/games/tumblepip-sim /usr/lib/games/tumblepip/Tumblepip \
            /usr/lib/games/tumblepip/libpipcore.so /usr/lib/games/tumblepip/libtumblepip_sound.so \
            /usr/lib/games/tumblepip/libtumblepip_lab_plot.so /usr/lib/games/tumblepip/QDX.rcc /usr/share/games/tumblepip/Dice/Red.bmp \
            /usr/share/games/tumblepip/Background/Satin.jpg /usr/share/games/tumblepip/Data/README.txt \
            "/usr/share/metainfo/$id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "/usr/share/icons/hicolor/48x48/apps/$id.png" /usr/share/man/man6/tumblepip.6.gz /usr/share/man/man6/tumblepip-sim.6.gz \
            /usr/share/doc/tumblepip/copyright /usr/share/doc/tumblepip/changelog.gz; do
  grep -qxF "$file" "$work/files" || fail "$file missing from the package"
done
# Only the game's own tree, laid out as Debian's games: no headers, static libraries, tests or
# build tools, nothing in /usr/bin or in a folder of the linker's.
if grep -vE '^/usr(|/games|/games/tumblepip(-sim)?|/lib|/lib/games|/lib/games/tumblepip(/.*)?|/share|/share/(games|doc|lintian)|/share/(games/tumblepip|applications|metainfo|icons|man|doc/tumblepip|lintian/overrides)(/.*)?)$' "$work/files"; then
  fail "unexpected files in the package"
fi
if grep -E '\.(a|h)$|_tests$|artgen|soundgen|bench' "$work/files"; then fail "build leftovers in the package"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6multimedia6 libcurl4 qt6-qpa-plugins; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n: $recommends"
[ "$(dpkg-deb -f "$deb" Package)" = tumblepip ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"

# The libraries are private to the program: nothing to run at install or removal (no ldconfig).
dpkg-deb -e "$deb" "$work/control"
scripts=$(cd "$work/control" && ls -1 | grep -vxE 'control|md5sums' || true)
[ -z "$scripts" ] || fail "maintainer scripts in the package: $scripts"

dpkg-deb -x "$deb" "$work/root"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$work/root/usr/share/doc/tumblepip/copyright" ||
  fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3+' "$work/root/usr/share/doc/tumblepip/copyright" || fail "the copyright file names no GPL-3+"
# The help file and the menu and software-centre files as built, in every language (the GUI
# tests read every page of the help file; desktop_languages checks the two others).
for pair in "bin/QDX.rcc usr/lib/games/tumblepip/QDX.rcc" "packaging/$id.desktop usr/share/applications/$id.desktop" \
            "packaging/$id.metainfo.xml usr/share/metainfo/$id.metainfo.xml"; do
  read -r built packaged <<<"$pair"
  cmp -s "$build/$built" "$work/root/$packaged" || fail "/$packaged in the package is not the built $built"
done
elf_files "$work/root" >"$work/elf.txt"
[ "$(wc -l <"$work/elf.txt")" -ge 4 ] || fail "the programs and libraries were not found: $(cat "$work/elf.txt")"
while read -r file; do
  if [ "$hardened" = ON ]; then elf_hardening_faults "$file" "$fortified"; fi
  # Stripped as dh_strip strips: without the compiler's notes.
  sections=$(readelf -SW "$file")
  if grep -qE ' \.comment | \.note ' <<<"$sections"; then echo "$file: .comment or .note left in"; fi
done <"$work/elf.txt" >"$work/faults.txt"
[ ! -s "$work/faults.txt" ] || { cat "$work/faults.txt" >&2; fail "programs or libraries not hardened or stripped"; }

# Every tag lintian shows is a fault: what we answer is overridden, with its reason.
{ lintian --pedantic -I "$deb" 2>&1 || true; } | grep -vx 'running with root privileges is not recommended!' >"$work/lintian.txt" || true
[ ! -s "$work/lintian.txt" ] || { cat "$work/lintian.txt" >&2; fail "lintian tags"; }
echo "package $(basename "$deb"): $(wc -l <"$work/files") entries, $(wc -l <"$work/elf.txt") programs and libraries" \
  "hardened, lintian clean; Depends: $depends; Recommends: $recommends"
