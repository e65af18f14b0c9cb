#!/bin/sh
# A roll of six dice from the R key to rest, as the screen shows it, on a
# private Xvfb: each round starts the game, begins a game of one person
# against the computer, presses R, and roll_clock times the rolling row until
# it stops changing. The game's own pauses for six dice add up to 300 ms.
# Prints the median and the range (goal: 300 ms +- 5 %).
#
#   bench/roll_timing.sh [-d display] [-r rounds] [game...]
set -eu
display=98
rounds=9
. "$(dirname "$0")/x_session.sh"
bench_options "$@"
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$bin/Tumblepip"

# The rolling row inside the main window, and the New Game button, in pixels.
tray="13 29 365 63"
newGame="194 256"

start_x_session "$display"
rollOnce() {
  fresh_data_folder
  "$1" >/dev/null 2>&1 &
  game=$!
  window=$(xdotool search --sync --onlyvisible --name '^Tumblepip' | head -1)
  sleep 1
  xdotool mousemove --window "$window" $newGame click 1
  sleep 1
  xdotool key Return  # Play, with the saved setup: one person, then the computer
  sleep 1
  # shellcheck disable=SC2086
  "$bin/roll_clock" "$window" $tray >>"$2" || true
  kill "$game"
  wait "$game" 2>/dev/null || true
}
for _ in $(seq "$rounds"); do
  n=0
  for game in "$@"; do
    n=$((n + 1))
    rollOnce "$game" "$work/game$n.times"
  done
done

printf '%-44s %8s %14s %8s\n' "roll of six dice, $rounds rounds (ms)" median range frames
n=0
for game in "$@"; do
  n=$((n + 1))
  printf '%-44s %8s %14s %8s\n' "$game" "$(median "$work/game$n.times" 1)" "$(spread "$work/game$n.times" 1)" \
    "$(median "$work/game$n.times" 2)"
done
echo "goal: 300 ms +- 5 % (285-315)"
