#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window (bench/startup/),
# both built here in the same way: the time from exec to the end of the main
# window's first paint, and the resident memory 2 s later, over runs that
# alternate between the programs on a private X display.
#
#   bench/startup.sh [-n RUNS] [BUILD_DIR ...]
#
# Without BUILD_DIR the release build (build/release) is made and measured.
# With several, the program of each is measured in turn (e.g. a build before
# and one after a change); the bare window comes from the first.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=11
if [ "${1:-}" = "-n" ]; then
  runs=$2
  shift 2
fi
builds=("$@")
if [ ${#builds[@]} -eq 0 ]; then
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zapis-ccache}"
  cmake --preset release >/dev/null
  cmake --build --preset release -j4 --target zapis-editor zapis-bare-window >/dev/null
  builds=("$PWD/build/release")
fi

names=(bare)
programs=("${builds[0]}/bench/zapis-bare-window")
for build in "${builds[@]}"; do
  names+=("$(basename "$(dirname "$(dirname "$build")")")")
  programs+=("$build/src/zapis-editor")
done
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "missing: $program" >&2; exit 1; }
done

source scripts/private-display.sh
# The display's password is cut from an endless stream: its pipe must not fail the script.
set +o pipefail
zapis_private_display_start
set -o pipefail
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf -- "$work"; zapis_private_display_stop' EXIT

# One start of program $1 with the user settings in $2, the start time taken
# just before exec. The first start of each program writes its settings; the
# measured ones find them, as every start after the first does.
measure() {
  local home="$2"
  mkdir -p "$home/config"
  HOME="$home" XDG_CONFIG_HOME="$home/config" ZAPIS_MACHINE_SETTINGS="$home/machine.ini" \
    python3 -c 'import os, sys, time
os.environ["ZAPIS_STARTUP_PROBE"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
os.execv(sys.argv[1], sys.argv[1:])' "$1" 2>&1 >/dev/null |
    awk '/^first-paint-ms/ { ms = $2 } /^vmrss-kb/ { kb = $2 } END { print ms, kb }'
}

for i in "${!programs[@]}"; do
  measure "${programs[$i]}" "$work/home$i" >/dev/null # settings written, caches warm
  : >"$work/${i}.txt"
done
for ((run = 1; run <= runs; run++)); do
  for i in "${!programs[@]}"; do
    measure "${programs[$i]}" "$work/home$i" >>"$work/${i}.txt"
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bare_ms=$(cut -d' ' -f1 "$work/0.txt" | median)
bare_kb=$(cut -d' ' -f2 "$work/0.txt" | median)
printf '%-16s %10s %8s %12s %10s\n' program first-paint ratio VmRSS-kB extra-MB
for i in "${!programs[@]}"; do
  ms=$(cut -d' ' -f1 "$work/${i}.txt" | median)
  kb=$(cut -d' ' -f2 "$work/${i}.txt" | median)
  awk -v n="${names[$i]}" -v ms="$ms" -v kb="$kb" -v bms="$bare_ms" -v bkb="$bare_kb" \
    'BEGIN { printf "%-16s %8.1fms %7.2fx %12d %+10.1f\n", n, ms, ms / bms, kb, (kb - bkb) / 1024 }'
done
echo "($runs runs each, alternating; medians)"
