#!/usr/bin/env bash
# Every shown text of the sources is in each translation, and every message is translated:
# lupdate finds no new text in the sources, and lrelease finishes every message. The files after
# --in-translation are only checked for the first: their translators are still at work.
#   complete_test.sh <lupdate> <lrelease> <source root> <file.ts>... [--in-translation <file.ts>...]
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
finished=yes
for ts in "$@"; do
  if [[ $ts == --in-translation ]]; then
    finished=no
    continue
  fi
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # The same folders and options as the build's update_translations.
  (cd "$root" && "$lupdate" shell pipcore game players scores settings diagnostics platform journal \
    -I "$root" -extensions cpp,h -locations none -no-obsolete -ts "$work/$name") >"$work/lupdate.log" 2>&1
  found=$(grep -o 'Found [0-9]* source text(s) ([0-9]* new' "$work/lupdate.log" || true)
  if [[ ! $found =~ \(0\ new$ ]]; then
    echo "$name misses texts of the sources ($found); run: cmake --build build --target update_translations"
    cat "$work/lupdate.log"
    status=1
  fi
  [[ $finished == yes ]] || continue
  "$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" >"$work/lrelease.log" 2>&1
  cat "$work/lrelease.log"
  if ! grep -q ' 0 unfinished)' "$work/lrelease.log" || grep -q 'Ignored' "$work/lrelease.log"; then
    echo "$name has unfinished or untranslated messages"
    status=1
  fi
done
exit $status
