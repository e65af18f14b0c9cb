#!/bin/sh
# Start-up of the game against a bare Qt window showing one label, on a private
# Xvfb: the programs start alternately, ROUNDS times each, and each time
# window_clock measures until the first window is mapped and until its first
# paint is on screen. Prints the medians and the ratio of first paints
# (goal: at most 1.2).
#
# The bare window is measured twice: at its own small size, and as large as
# the game's window. On Xvfb the first paint of the same label takes longer in
# the larger window, so the second yardstick tells the game's own start-up
# work apart from the cost of the window's size; both ratios are printed.
#
#   bench/startup.sh [-d display] [-r rounds] [game...]
#
# Several game builds may be given (say, before and after a change): all are
# measured in the same run, alternately, each with a private temporary folder
# of its own (a build would not use what another kept there). Default:
# build/bin/Tumblepip.
set -eu
display=97
rounds=9
. "$(dirname "$0")/x_session.sh"
bench_options "$@"
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$bin/Tumblepip"
clock=$bin/window_clock
bare=$bin/bare_qt_window

start_x_session "$display"
fresh_data_folder
# Times game number $1, the program $2, in its own private temporary folder.
run_game() {
  mkdir -p -m 700 "$work/run$1"
  XDG_RUNTIME_DIR="$work/run$1" "$clock" "$2"
}

# One start of each first, to warm the disk cache; the first game's gives the
# size of the game's window.
"$clock" "$bare" >/dev/null
n=0
for game in "$@"; do
  n=$((n + 1))
  size=$(run_game $n "$game" | cut -d' ' -f3)
  [ $n -gt 1 ] || gameSize=$size
done
"$clock" "$bare" "$gameSize" >/dev/null

for _ in $(seq "$rounds"); do
  "$clock" "$bare" >>"$work/bare.times"
  "$clock" "$bare" "$gameSize" >>"$work/sized.times"
  n=0
  for game in "$@"; do
    n=$((n + 1))
    run_game $n "$game" >>"$work/game$n.times"
  done
done

barePaint=$(median "$work/bare.times" 2)
sizedPaint=$(median "$work/sized.times" 2)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '%-44s %8s %8s %14s %7s %7s\n' "$@"; }
row "start-up, $rounds rounds (medians, ms)" mapped painted "painted range" ratio "ratio*"
row "bare Qt window, one label" "$(median "$work/bare.times" 1)" "$barePaint" "$(spread "$work/bare.times" 2)" 1.00 \
  "$(ratio "$barePaint" "$sizedPaint")"
row "the same, $gameSize as the game's window" "$(median "$work/sized.times" 1)" "$sizedPaint" \
  "$(spread "$work/sized.times" 2)" "$(ratio "$sizedPaint" "$barePaint")" 1.00
n=0
for game in "$@"; do
  n=$((n + 1))
  paint=$(median "$work/game$n.times" 2)
  row "$game" "$(median "$work/game$n.times" 1)" "$paint" "$(spread "$work/game$n.times" 2)" \
    "$(ratio "$paint" "$barePaint")" "$(ratio "$paint" "$sizedPaint")"
done
echo "goal: the game's first paint at most 1.2 times the bare window's"
echo "(ratio: against the bare window at its own size; ratio*: against it at the game's size)"
