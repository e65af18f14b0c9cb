#!/usr/bin/env bash
# Every C++ source of the tree is in the one style of .clang-format.
#   check_format.sh <clang-format> <source dir>
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -d '' files < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$clang_format" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -E '^\./[^:]+:[0-9]+' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "Run: clang-format -i <file> (style in .clang-format)"
  exit 1
fi
echo "${#files[@]} files formatted"
