#!/bin/sh
# Prints every game and turn summary of a fixed set of seeded lab runs, so that
# two builds of tumblepip-sim can be compared line by line: the same seeds must
# give the same games, scores, dice counts and final generator states.
#
#   bench/sim_fingerprint.sh old/tumblepip-sim > old.txt
#   bench/sim_fingerprint.sh build/bin/tumblepip-sim > new.txt && cmp old.txt new.txt
set -eu
sim=${1:-build/bin/tumblepip-sim}

"$sim" --json --players Normal,Cautious --games 2000 --seed 1
"$sim" --json --players Normal,Cautious,Fearless,Simple,Random,Genius,Moron,Expert --games 1000 --seed 77 --target 10000
"$sim" --json --players Fearless,Genius,Random --games 1000 --seed 4242 --breakin 1000 --sort off
"$sim" --json --players Simple,Moron --games 1000 --seed 99 --sort off --target 10000
"$sim" --json --players Expert,Normal --games 500 --seed 31337
for style in Normal Cautious Fearless Simple Random Genius Moron Expert; do
  "$sim" --json --turns 20000 --style "$style" --seed 5
  "$sim" --json --turns 5000 --style "$style" --score 1500 --breakin 1000 --sort off --seed 6
done
