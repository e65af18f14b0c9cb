#!/usr/bin/env bash
# Builds the Debian package from the build's install rules with cpack and checks its name,
# its file list and its dependencies.
#   debian_package_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps missing (dpkg-dev)"; exit 77; }
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/tumblepip_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work"; fail "no $(basename "$deb")"; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's,^\./,/,; s,/$,,' | grep -v '^/\?$' | sort >"$work/files"
id=$(sed -n 's,^/usr/share/applications/\(.*\)\.desktop$,\1,p' "$work/files")
[ -n "$id" ] || fail "no desktop entry in the package"
for file in /usr/bin/tumblepip /usr/bin/tumblepip-sim /usr/lib/tumblepip/Tumblepip /usr/lib/tumblepip/libpipcore.so \
            /usr/lib/tumblepip/libtumblepip_sound.so \
            /usr/share/tumblepip/Dice/Red.bmp /usr/share/tumblepip/Background/Satin.jpg /usr/share/tumblepip/Data/README.txt \
            "/usr/share/metainfo/$id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "/usr/share/icons/hicolor/48x48/apps/$id.png" /usr/share/man/man6/tumblepip.6.gz /usr/share/man/man6/tumblepip-sim.6.gz \
            /usr/share/doc/tumblepip/copyright /usr/share/doc/tumblepip/changelog.gz; do
  grep -qxF "$file" "$work/files" || fail "$file missing from the package"
done
# Only the game's own tree: no headers, static libraries, tests or build tools.
if grep -vE '^/usr(|/bin|/lib|/lib/tumblepip|/share|/share/(tumblepip|applications|metainfo|icons|man|doc|doc/tumblepip|lintian|lintian/overrides)(/.*)?|/bin/tumblepip(-sim)?|/lib/tumblepip/.*)$' "$work/files"; then
  fail "unexpected files in the package"
fi
if grep -E '\.(a|h)$|_tests$|artgen|soundgen|bench' "$work/files"; then fail "build leftovers in the package"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6multimedia6 libcurl4 qt6-qpa-plugins; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tumblepip ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
echo "package $(basename "$deb"): $(wc -l <"$work/files") entries; Depends: $depends"
