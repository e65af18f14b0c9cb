#!/bin/sh
# The lab's scaling and start-up. Plays the same seeded games with --jobs 1 to
# the number of cores, ROUNDS times each, the job counts (and the programs,
# when several are given: before and after a change) interleaved, and prints
# the median wall time, the speed-up over one job and the efficiency (the
# speed-up per job; goal: at least 90 % for every --jobs on a quiet machine,
# and never slower with more jobs). Then the start-up: a one-game run
# (--games 1 --sequential), RUNS times, its median and range, and whether
# it loaded Qt's GUI or SVG library (goal: no, and a few milliseconds).
# The load average before and after is printed: other work on the machine
# takes cores away, so measure when it is low.
#
#   bench/lab_scaling.sh [-g games] [-r rounds] [-j jobs] [-s runs] [sim...]
#
# Default: 1000000 games of Normal against Cautious, 5 rounds, every core,
# 101 start-ups, build/bin/tumblepip-sim.
set -eu
games=1000000
rounds=5
jobs=$(nproc)
runs=101
while getopts g:r:j:s: opt; do
  case $opt in
    g) games=$OPTARG ;;
    r) rounds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    s) runs=$OPTARG ;;
    *) echo "usage: $0 [-g games] [-r rounds] [-j jobs] [-s runs] [sim...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
bin=$(dirname "$0")/../build/bin
[ $# -gt 0 ] || set -- "$bin/tumblepip-sim"
clock=$(dirname "$1")/run_clock
[ -x "$clock" ] || clock=$bin/run_clock
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -n "$1" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "load average before: $(load)"
for _ in $(seq "$rounds"); do
  for j in $(seq "$jobs"); do
    n=0
    for sim in "$@"; do
      n=$((n + 1))
      "$clock" "$sim" --players Normal,Cautious --games "$games" --seed 1 --jobs "$j" | cut -d' ' -f1 >>"$work/sim$n.jobs$j"
    done
  done
done
for _ in $(seq "$runs"); do
  n=0
  for sim in "$@"; do
    n=$((n + 1))
    "$clock" "$sim" --players Normal,Cautious --games 1 --sequential --seed 1 | cut -d' ' -f1 >>"$work/sim$n.start"
  done
done
echo "load average after:  $(load)"

n=0
for sim in "$@"; do
  n=$((n + 1))
  echo
  echo "$sim --players Normal,Cautious --games $games --seed 1 --jobs N, $rounds rounds (medians)"
  printf '%5s %10s %9s %11s\n' jobs "wall (s)" speed-up efficiency
  one=$(median "$work/sim$n.jobs1")
  for j in $(seq "$jobs"); do
    wall=$(median "$work/sim$n.jobs$j")
    awk -v j="$j" -v w="$wall" -v one="$one" \
      'BEGIN { printf "%5d %10.3f %8.2fx %10.1f %%\n", j, w / 1000, one / w, 100 * one / w / j }'
  done
  loaded=no
  if LD_DEBUG=files "$sim" --players Normal,Cautious --games 1 --sequential --seed 1 2>&1 >/dev/null |
    grep -qE 'file=libQt6(Gui|Svg)'; then
    loaded=yes
  fi
  echo "start-up, --games 1 --sequential, $runs runs: median $(median "$work/sim$n.start") ms" \
    "(range $(spread "$work/sim$n.start") ms); loads Qt's GUI or SVG library: $loaded"
done
echo "goal: efficiency >= 90 % at every --jobs on a quiet machine; a one-game run in a few ms without Qt's GUI"
