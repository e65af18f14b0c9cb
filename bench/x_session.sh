# Sourced by the benchmarks that run the game on a private X server.
#   bench_options "$@"               the options they all take, -d display and -r rounds,
#                                    into $display and $rounds (set the defaults first);
#                                    then shift $((OPTIND - 1)) to reach the games
#   start_x_session DISPLAY_NUMBER   a private Xvfb and a data folder in a temporary folder
#                                    ($work), removed again when the script ends
#   fresh_data_folder                the shipped pictures and a settings file with the
#                                    first-start questions answered: no scan prompt, no
#                                    update check, no welcome window

bench_dir=$(cd "$(dirname "$0")" && pwd)
bin=$bench_dir/../build/bin
share=$bench_dir/../build/share/tumblepip

bench_options() {
  while getopts d:r: opt; do
    case $opt in
      d) display=$OPTARG ;;
      r) rounds=$OPTARG ;;
      *) echo "usage: $0 [-d display] [-r rounds] [game...]" >&2; exit 2 ;;
    esac
  done
}

start_x_session() {
  work=$(mktemp -d)
  Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
  export DISPLAY=":$1" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "no X server on :$1" >&2
  exit 1
}

fresh_data_folder() {
  rm -rf "$XDG_DATA_HOME/Tumblepip"
  mkdir -p "$XDG_DATA_HOME/Tumblepip"
  cp -r "$share"/* "$XDG_DATA_HOME/Tumblepip/"
  cat >"$XDG_DATA_HOME/Tumblepip/Tumblepip.ini" <<INI
[Info]
Scanned=True
LastUpdateCheck=$(date +%s)
HighScoreVersion=3
ShowWelcomeMessage=False
INI
  # Written in an earlier session, as at a player's real start: a settings
  # file changed within the last seconds is read again at every use.
  touch -d '1 hour ago' "$XDG_DATA_HOME/Tumblepip/Tumblepip.ini"
}

# The median and the range of one column of a file of numbers.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { cut -d' ' -f"$2" "$1" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }
