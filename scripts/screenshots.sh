#!/usr/bin/env bash
# Screenshots of the program as a student walks through an exercise, for
# comparing two builds pixel for pixel: the three ribbon categories, the
# application menu, the result dialog and the evaluated text, each taken on a
# private X display with a window manager, the window 1100 x 750 as it starts.
#
#   scripts/screenshots.sh OUT_DIR BUILD_DIR [BUILD_DIR ...]
#
# The pictures of each build go to OUT_DIR/<tree>/ (named by the folder that
# holds build/); with two builds or more, each picture of a later build is
# compared with the first build's and the number of differing pixels and
# their bounding box are printed. The result dialog and the evaluated text
# show the time of the evaluation and the speed, so they differ there.
# Needs xdotool and ImageMagick (not dependencies of the program).
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 2 ] || { sed -n '2,14p' "$0" >&2; exit 2; }
out=$(realpath -m "$1")
shift
for tool in xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool" >&2; exit 1; }
done

source scripts/private-display.sh
source scripts/program-window.sh
set +o pipefail # the display's password is cut from an endless stream
zapis_private_display_start
set -o pipefail
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf -- "$work"; zapis_private_display_stop' EXIT

mkdir -p "$work/texts"
printf 'Dnes je pekne.\r\nZajtra bude prsat.\r\n' >"$work/texts/lekcia.txt"



shoot() { # directory, name
  sleep 0.5
  import -window root "$1/$2.png"
}

# The walk through an exercise with the program of build $1, pictures to $2.
walk() {
  local program=$1/src/zapis-editor shots=$2 home pid window
  home=$(mktemp -d -p "$work")
  mkdir -p "$home/config" "$shots"
  zapis_machine_settings "$home/machine.ini" "$home" "$work/texts"
  HOME="$home" XDG_CONFIG_HOME="$home/config" ZAPIS_MACHINE_SETTINGS="$home/machine.ini" \
    "$program" >/dev/null 2>&1 &
  pid=$!
  window=$(zapis_window_of "$pid")
  xdotool mousemove 5 5
  sleep 1.5
  shoot "$shots" 1-start
  zapis_click "$window" 125 36 # Etalón
  shoot "$shots" 2-etalon-category
  zapis_click "$window" 83 190 2 # lekcia in "Vzorové texty"
  shoot "$shots" 3-etalon-open
  zapis_click "$window" 278 36 # Editor
  shoot "$shots" 4-editor-category
  zapis_click "$window" 21 22 # the application button
  shoot "$shots" 5-application-menu
  xdotool key Escape
  sleep 0.5
  zapis_click "$window" 650 500 # the editor
  xdotool type --delay 60 "Dnes je pekne."
  xdotool key --delay 150 Return Return Return
  sleep 1.5
  shoot "$shots" 6-etalon-check
  xdotool key Return # "Vyhodnotiť"
  sleep 1.5
  shoot "$shots" 7-result-dialog
  xdotool key Return # "OK"
  sleep 1
  shoot "$shots" 8-result-category
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

first=
for build in "$@"; do
  build=$(realpath "$build")
  tree=$(basename "$(dirname "$(dirname "$build")")")
  walk "$build" "$out/$tree"
  if [ -z "$first" ]; then
    first=$tree
    continue
  fi
  echo "== $tree against $first"
  for picture in "$out/$first"/*.png; do
    name=$(basename "$picture")
    pixels=$(compare -metric AE "$picture" "$out/$tree/$name" "$out/$tree/diff-$name" 2>&1 || true)
    box=""
    if [ "$pixels" != 0 ]; then
      box=$(convert "$picture" "$out/$tree/$name" -compose difference -composite -trim -format '%wx%h%X%Y' info: 2>/dev/null || true)
    fi
    printf '  %-26s %8s differing pixels %s\n' "$name" "$pixels" "$box"
  done
done
