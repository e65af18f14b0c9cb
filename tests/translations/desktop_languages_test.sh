#!/usr/bin/env bash
# The menu entry and the software-centre data speak every language the game ships: the desktop
# entry has Name, GenericName, Comment and Keywords in each, the metainfo a name, summary and
# screenshot caption in each and every paragraph and list item of its description once per
# language, and no language beyond those. Both files pass their validators with no finding but
# the ones the English files have always had (an example.* id, http links).
#   desktop_languages_test.sh DESKTOP_FILE METAINFO_FILE LANGUAGE...
set -euo pipefail

desktop=$1 metainfo=$2
shift 2
languages=("$@")
fail() { echo "FAIL: $*" >&2; exit 1; }
[ ${#languages[@]} -gt 0 ] || fail "no languages named"
command -v xmllint >/dev/null || fail "xmllint missing (scripts/install-deps.sh installs libxml2-utils)"
known() { local l; for l in "${languages[@]}"; do [ "$l" = "$1" ] && return 0; done; return 1; }

# ---- The desktop entry ----
value() { sed -n "s/^$1=//p" "$desktop"; }
for lang in "${languages[@]}"; do
  for key in Name GenericName Comment Keywords; do
    n=$(grep -c "^$key\[$lang\]=." "$desktop" || true)
    [ "$n" = 1 ] || fail "the desktop entry has $n $key[$lang]"
  done
  # The game's name stays; what describes it is translated.
  [ "$(value "Name\[$lang\]")" = "$(value Name)" ] || fail "Name[$lang] is not the game's name"
  for key in GenericName Comment Keywords; do
    [ "$(value "$key\[$lang\]")" != "$(value $key)" ] || fail "$key[$lang] is the English text"
  done
  case "$(value "Keywords\[$lang\]")" in *\;) ;; *) fail "Keywords[$lang] does not end with ;" ;; esac
done
while read -r lang; do
  known "$lang" || fail "the desktop entry has a language the game does not ship: [$lang]"
done < <(sed -n 's/^[A-Za-z]*\[\([^]]*\)\]=.*/\1/p' "$desktop" | sort -u)

# ---- The metainfo ----
count() { xmllint --xpath "count($1)" "$metainfo"; }
text() { xmllint --xpath "string($1)" "$metainfo"; }
for what in "/component/description/p" "/component/description/ul/li" "/component/screenshots/screenshot/caption"; do
  english=$(count "$what[not(@xml:lang)]")
  [ "$english" -gt 0 ] || fail "no $what in English"
  for lang in "${languages[@]}"; do
    n=$(count "$what[@xml:lang='$lang']")
    [ "$n" = "$english" ] || fail "$what: $n in $lang, $english in English"
  done
done
for lang in "${languages[@]}"; do
  for tag in name summary; do
    [ "$(count "/component/$tag[@xml:lang='$lang']")" = 1 ] || fail "no single <$tag xml:lang=\"$lang\">"
  done
  [ "$(text "/component/name[@xml:lang='$lang']")" = "$(text "/component/name[not(@xml:lang)]")" ] ||
    fail "the $lang name is not the game's name"
  summary=$(text "/component/summary[@xml:lang='$lang']")
  [ -n "$summary" ] && [ "$summary" != "$(text "/component/summary[not(@xml:lang)]")" ] ||
    fail "the $lang summary is empty or English"
  [ "$(count "/component/keywords/keyword[@xml:lang='$lang']")" -gt 0 ] || fail "no $lang keywords"
done
while read -r lang; do
  known "$lang" || fail "the metainfo has a language the game does not ship: $lang"
done < <(grep -o 'xml:lang="[^"]*"' "$metainfo" | sed 's/xml:lang="\(.*\)"/\1/' | sort -u)

# ---- The validators ----
if command -v desktop-file-validate >/dev/null; then
  findings=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $findings"
  [ -z "$findings" ] || fail "desktop-file-validate: $findings"
fi
if command -v appstreamcli >/dev/null; then
  report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
  tags=$(sed -n 's/^[EWIP]: [^:]*:[0-9]*: \([a-z0-9-]*\).*/\1/p' <<<"$report" | sort -u)
  for tag in $tags; do
    case "$tag" in
      cid-maybe-not-rdns | cid-contains-uppercase-letter | url-not-secure | screenshot-media-url-not-secure) ;;
      *) fail "appstreamcli: a new finding: $tag
$report" ;;
    esac
  done
fi
echo "menu entry and software-centre data in ${languages[*]}"
