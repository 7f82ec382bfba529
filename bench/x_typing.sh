#!/usr/bin/env bash
# Typing through the X server: the processor time the program spends per
# character typed by xdotool, against a bare QPlainTextEdit window of the same
# size and font (bench/typing/), in rounds that alternate between the two on a
# private X display with a window manager.
#
#   bench/x_typing.sh [-n ROUNDS] [-c CHARACTERS] [BUILD_DIR ...]
#
# Each start gets a text of 12800 bytes (in lines of about 60 characters, or
# one paragraph) and the characters that follow it in the etalon are typed at
# its end. The program opens the text from its command line and the etalon
# from the "Vzorové texty" pane, so the etalon pane follows the caret as in an
# exercise. The time is the process's (all its threads) from the first key to
# a second after the last. Needs xdotool (not a dependency of the program).
# Without BUILD_DIR the release build (build/release) is made and measured.
# With several, the program of each is measured in turn (e.g. a build before
# and one after a change); the bare editor comes from the first.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=9
characters=300
while getopts "n:c:" option; do
  case $option in
  n) rounds=$OPTARG ;;
  c) characters=$OPTARG ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
builds=("$@")
if [ ${#builds[@]} -eq 0 ]; then
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zapis-ccache}"
  cmake --preset release >/dev/null
  cmake --build --preset release -j4 --target zapis-editor zapis-bare-typing >/dev/null
  builds=("$PWD/build/release")
fi
names=(bare)
programs=("${builds[0]}/bench/zapis-bare-typing")
for build in "${builds[@]}"; do
  build=$(realpath "$build")
  names+=("$(basename "$(dirname "$(dirname "$build")")")")
  programs+=("$build/src/zapis-editor")
done
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "missing: $program" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "x_typing.sh needs xdotool" >&2; exit 1; }

source scripts/private-display.sh
source scripts/program-window.sh
set +o pipefail # the display's password is cut from an endless stream
zapis_private_display_start
set -o pipefail
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf -- "$work"; zapis_private_display_stop' EXIT

# The texts: an etalon of 14400 bytes in lines, the same as one paragraph, the
# first 12800 bytes of each as the text typed so far, and what comes next.
python3 - "$work" "$characters" <<'PY'
import os, random, sys
work, count = sys.argv[1], int(sys.argv[2])
r = random.Random(11)
text = ""
while len(text) < 14400:
    if text:
        text += "\r\n" if r.randint(0, 11) == 0 else " "
    text += "".join(r.choice("aeiouklmnrstvzpdbh") for _ in range(r.randint(1, 9)))
text = text[:14400]
for kind, etalon in (("lines", text), ("paragraph", text.replace("\r\n", "  "))):
    os.makedirs(f"{work}/{kind}/texts")
    with open(f"{work}/{kind}/texts/lekcia.txt", "w", newline="") as f:
        f.write(etalon)
    with open(f"{work}/{kind}/typed.txt", "w", newline="") as f:
        f.write(etalon[:12800])
    with open(f"{work}/{kind}/keys.txt", "w", newline="") as f:
        f.write(etalon[12800:12800 + count].replace("\r\n", "\n"))
PY

# Processor time of process $1 and its threads, in nanoseconds.
cpu_ns() {
  local total=0 task
  for task in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$task")))
  done
  echo "$total"
}



# Types the keys into program number $1 (0 the bare editor) with the text of
# kind $2 and prints the processor time per character in microseconds.
type_into() {
  local index=$1 text=$2 home=$work/home-$1-$2 pid window before after
  mkdir -p "$home/config"
  zapis_machine_settings "$home/machine.ini" "$home" "$work/$text/texts"
  HOME="$home" XDG_CONFIG_HOME="$home/config" ZAPIS_MACHINE_SETTINGS="$home/machine.ini" \
    "${programs[$index]}" "$work/$text/typed.txt" >/dev/null 2>&1 &
  pid=$!
  window=$(zapis_window_of "$pid")
  sleep 1
  if [ "$index" -gt 0 ]; then
    # Places within the window as it starts (1100 x 750).
    zapis_click "$window" 125 36  # Etalón
    zapis_click "$window" 83 190 2 # lekcia
    zapis_click "$window" 278 36  # Editor
    zapis_click "$window" 650 418 # the editor
    xdotool key --window "$window" ctrl+End
  fi
  sleep 1
  before=$(cpu_ns "$pid")
  xdotool type --delay 25 --file "$work/$text/keys.txt"
  sleep 1
  after=$(cpu_ns "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v ns=$((after - before)) -v n="$characters" 'BEGIN { printf "%.1f\n", ns / n / 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for text in lines paragraph; do
  for ((round = 1; round <= rounds; round++)); do
    for i in "${!programs[@]}"; do
      type_into "$i" "$text" >>"$work/$i-$text.txt"
    done
  done
done

printf '%-10s %-16s %12s %7s\n' text program us/char ratio
for text in lines paragraph; do
  bare_us=$(median <"$work/0-$text.txt")
  for i in "${!programs[@]}"; do
    us=$(median <"$work/$i-$text.txt")
    awk -v t="$text" -v n="${names[$i]}" -v us="$us" -v b="$bare_us" \
      'BEGIN { printf "%-10s %-16s %12.1f %6.2fx\n", t, n, us, us / b }'
  done
done
echo "($rounds rounds of $characters characters, alternating; medians of processor time per character)"
