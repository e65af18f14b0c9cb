#!/bin/sh
# One style against a field of another, in every seat in turn: how often the
# one wins against the 1/N a seat of the field would, with a 95 % interval.
#
#   bench/seat_study.sh SIM STYLE FIELD PLAYERS GAMES_PER_SEAT [SEED] [more tumblepip-sim options]
#   bench/seat_study.sh build/bin/tumblepip-sim Expert MaxPoints 4 50000
set -eu
sim=$1 style=$2 field=$3 players=$4 games=$5
seed=${6:-1}
shift 5
[ $# -gt 0 ] && shift
wins=0
seat=1
while [ "$seat" -le "$players" ]; do
  seats=""
  i=1
  while [ "$i" -le "$players" ]; do
    if [ "$i" -eq "$seat" ]; then seats="$seats,$style"; else seats="$seats,$field"; fi
    i=$((i + 1))
  done
  line=$("$sim" --players "${seats#,}" --games "$games" --seed "$((seed + seat))" --json "$@" | tail -n 1)
  won=$(printf '%s\n' "$line" | sed 's/.*"seats":\[//' | awk -v seat="$seat" -F'"wins":' '{ split($(seat + 1), a, ","); print a[1] }')
  printf '  seat %d: %d of %d\n' "$seat" "$won" "$games"
  wins=$((wins + won))
  seat=$((seat + 1))
done
awk -v w="$wins" -v n="$((games * players))" -v p="$players" -v s="$style" -v f="$field" 'BEGIN {
  r = w / n; z = 1.96; d = 1 + z * z / n; c = (r + z * z / (2 * n)) / d
  h = z * sqrt(r * (1 - r) / n + z * z / (4 * n * n)) / d
  printf "%s against %d %s, every seat: %.2f%% (%.2f%% - %.2f%%) of %d games; a seat of the field: %.2f%%\n",
         s, p - 1, f, 100 * r, 100 * (c - h), 100 * (c + h), n, 100 / p }'
