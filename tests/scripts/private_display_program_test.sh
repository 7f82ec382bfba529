#!/usr/bin/env bash
# The program on the private display, started the way run.sh starts it
# without a display: its main window is shown and managed by the window
# manager at every start (ten in a row, and once more with a window manager
# slow to get ready), and when the shell that started it all is killed with
# SIGKILL, the X server, the window manager and the program end with it and
# the next start removes the private folder it left behind.
# The program is $ZAPIS_EDITOR (ctest sets it), else the dev build's.
# Exits 77 (skipped) when the X server or its tools are missing.
set -uo pipefail
cd "$(dirname "$0")/../.."

source tests/scripts/script_checks.sh
require_tools Xvnc vncpasswd xauth mcookie openbox xprop xwininfo setpriv
program=$(realpath -e "${ZAPIS_EDITOR:-build/dev/src/zapis-editor}") ||
  { echo "FAILED: the program is not built"; exit 1; }

work=$(mktemp -d)
mkdir "$work/tmp" "$work/home"
# The private folders of this test's starts are the only ones in TMPDIR; the
# program's settings are its own and new, so it starts without a question.
export TMPDIR="$work/tmp" HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  ZAPIS_MACHINE_SETTINGS="$work/machine.ini"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
shells=
# Should this script end early, what it started goes too.
trap 'for pid in $shells; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; rm -rf -- "$work"' EXIT

# Starts the program in a shell of its own as run.sh does; sets shell.
start_program() {
  bash -c 'source scripts/private-display.sh && zapis_private_display_run "$@"' \
    _ "$program" >>"$work/run.log" 2>&1 &
  shell=$!
  shells="$shells $shell"
}

# The private folder of the start in shell $1 (its name says whose it is),
# once its display is up: sets dir and exports DISPLAY and XAUTHORITY.
find_display() {
  local deadline=$((SECONDS + 30)) entry folders
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$1" 2>/dev/null; do
    folders=("$TMPDIR/zapis-display.$1-"*)
    # Read without taking the file's lock: a lock held by this poll made the
    # display's own "xauth add" time out on a busy machine.
    entry=$(xauth -i -f "${folders[0]}/Xauthority" list 2>/dev/null)
    if [[ "$entry" =~ :([0-9]+)[[:space:]] ]]; then
      dir=${folders[0]}
      export DISPLAY=":${BASH_REMATCH[1]}" XAUTHORITY="$dir/Xauthority"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# The program's main window as the window manager lists it among the windows
# it manages, once it is shown: sets program_pid.
find_managed_window() {
  local deadline=$((SECONDS + 30)) id properties
  while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$1" 2>/dev/null; do
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
      properties=$(xprop -id "$id" _NET_WM_WINDOW_TYPE WM_CLASS 2>/dev/null)
      if [[ "$properties" == *_NET_WM_WINDOW_TYPE_NORMAL* && "$properties" == *'"zapis-editor"'* ]] &&
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        program_pid=$(xprop -id "$id" _NET_WM_PID | grep -o '[0-9]*$')
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# Starts the program and checks that its main window is shown and managed;
# then ends the program, which ends the rest.
show_program() { # description
  start_program
  if ! find_display "$shell" || ! find_managed_window "$shell"; then
    echo "FAILED: $1: no managed main window of the program appeared"
    cat "$work/run.log"
    exit 1
  fi
  kill "$program_pid"
  wait "$shell"
  check "$1: the main window was shown and managed, and all went with the program" test ! -e "$dir"
}

for ((round = 1; round <= 10; round++)); do
  show_program "start $round of 10"
done

# Openbox stopped for two seconds just after it has taken over the screen,
# as on a busy machine: the program's window would come while it is not yet
# ready and be lost.
mkdir "$work/slow"
{
  echo '#!/usr/bin/env bash'
  printf 'openbox=%q\n' "$(command -v openbox)"
  cat <<'SLOW'
exec {spy}< <(exec xprop -root -spy 2>/dev/null)
spy_pid=$!
read -r _ <&"$spy" # the root's properties come first: the spy is listening
wm=$$
(
  while read -r line <&"$spy"; do
    if [[ "$line" == _NET_SUPPORTING_WM_CHECK* ]]; then
      kill -STOP "$wm"
      sleep 2
      kill -CONT "$wm"
      break
    fi
  done
  kill "$spy_pid"
) &
exec {spy}<&-
exec "$openbox" "$@"
SLOW
} >"$work/slow/openbox"
chmod +x "$work/slow/openbox"
PATH="$work/slow:$PATH" show_program "a window manager slow to get ready"

# The shell killed with SIGKILL runs no trap: what it started ends by itself.
start_program
killed=$shell
if ! find_display "$killed" || ! find_managed_window "$killed"; then
  echo "FAILED: the program did not start before the kill"
  cat "$work/run.log"
  exit 1
fi
leftover=$dir
# Whether process $1 has ended (a zombie has).
ended() {
  local stat
  ! read -r stat 2>/dev/null <"/proc/$1/stat" || [[ "${stat##*) }" == Z* ]]
}
children=() # pid:name of each process the shell started
for stat_file in /proc/[0-9]*/stat; do
  read -r stat 2>/dev/null <"$stat_file" || continue
  [[ "$stat" =~ ^([0-9]+)\ \((.*)\)\ .\ $killed\  ]] && children+=("${BASH_REMATCH[1]}:${BASH_REMATCH[2]}")
done
check "the shell runs the server, the window manager and the program" \
  test "$(printf '%s\n' "${children[@]#*:}" | LC_ALL=C sort | tr '\n' ' ')" = "Xvnc openbox zapis-editor "
{ kill -KILL "$killed" && wait "$killed"; } 2>/dev/null
deadline=$((SECONDS + 10))
for child in "${children[@]}"; do
  until ended "${child%%:*}" || [ "$SECONDS" -ge "$deadline" ]; do
    sleep 0.1
  done
  check "${child#*:} ends with the killed shell" ended "${child%%:*}"
done
for child in "${children[@]}"; do
  kill -KILL "${child%%:*}" 2>/dev/null
done

# A start that still runs keeps its folder when the next start clears up.
unset DISPLAY XAUTHORITY
release=$(mktemp -u)
mkfifo "$release"
bash -c 'source scripts/private-display.sh && zapis_private_display_start && read -r _ <"$1"' \
  _ "$release" >>"$work/run.log" 2>&1 &
beside=$!
shells="$shells $beside"
find_display "$beside" && running_dir=$dir
check "a start beside it runs" test -d "${running_dir:-}"
bash -c 'source scripts/private-display.sh && zapis_private_display_start' >>"$work/run.log" 2>&1
check "the next start removes the private folder of the killed shell" test ! -e "$leftover"
check "the next start keeps the folder of a start that runs" test -d "${running_dir:-}"
echo >"$release"
wait "$beside"
rm -f "$release"

[ "$failures" -eq 0 ]
