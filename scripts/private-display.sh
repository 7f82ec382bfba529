# Sourced (bash): a display that only the person who started it can reach.
#
# zapis_private_display_start makes a private folder (mode 0700, one per
# start) holding a generated VNC password and an X authority cookie, starts
# Xvnc for VNC password clients on the loopback address only and for X
# clients that show the cookie, checks that it runs, starts a window manager
# on it (so that dialogs have title bars and can be moved) and returns once
# the window manager is ready for windows. It exports DISPLAY and XAUTHORITY
# and sets
#   ZAPIS_DISPLAY_DIR      the private folder (the server's log is there too)
#   ZAPIS_VNC_PORT         the VNC port on 127.0.0.1
#   ZAPIS_VNC_PASSWORD     the file with the password in plain text
#   ZAPIS_VNC_PASSWD_FILE  the same password in VNC's own form (vncviewer -passwd)
#   ZAPIS_DISPLAY_PIDS     what it started
# zapis_private_display_stop ends all of it and removes the folder; the start
# arranges for it to run when the shell exits.
# zapis_private_display_run PROGRAM [ARGUMENT...] starts the display, says how
# to reach it and runs the program on it.
#
# The secrets never appear in a process's arguments or environment, which
# every account on the machine can read. Whatever the start runs ends with the
# shell that ran it, even when that shell is killed with SIGKILL and no trap
# runs; the folder such a shell leaves behind is removed by the next start of
# the same user.

zapis_private_display_stop() {
  local pid
  for pid in ${ZAPIS_DISPLAY_PIDS:-}; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in ${ZAPIS_DISPLAY_PIDS:-}; do
    wait "$pid" 2>/dev/null || true
  done
  ZAPIS_DISPLAY_PIDS=
  if [ -n "${ZAPIS_DISPLAY_DIR:-}" ]; then
    rm -rf -- "$ZAPIS_DISPLAY_DIR"
    ZAPIS_DISPLAY_DIR=
  fi
}

# The start time of process $1 in clock ticks after boot: with the process id
# it names one process for good. Fails when the process is gone or a zombie.
zapis_process_start_time() {
  local stat fields
  [[ "$1" =~ ^[0-9]+$ ]] || return 1
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  # The command name in parentheses may hold blanks; the fields after it do not.
  read -ra fields <<<"${stat##*) }"
  [ "${fields[0]}" != Z ] || return 1
  printf '%s\n' "${fields[19]}"
}

zapis_process_alive() { # pid, start time
  [ -n "$2" ] && [ "$(zapis_process_start_time "$1")" = "$2" ]
}

# Notes process $1 in the private folder, for a later start to see whether it
# still runs.
zapis_private_display_note_process() {
  printf '%s %s\n' "$1" "$(zapis_process_start_time "$1")" >>"$ZAPIS_DISPLAY_DIR/processes"
}

# Whether private folder $1 still belongs to a running start: its name holds
# the process id and start time of the shell that made it, and its file
# "processes" what that shell started.
zapis_private_display_in_use() {
  local pid start
  [[ "${1##*/}" =~ ^zapis-display\.([0-9]+)-([0-9]+)\. ]] || return 0
  zapis_process_alive "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" && return 0
  [ -f "$1/processes" ] || return 1
  while read -r pid start; do
    zapis_process_alive "$pid" "$start" && return 0
  done <"$1/processes"
  return 1
}

# A shell killed with SIGKILL leaves its private folder, plain password
# included; the next start of the same user removes it once nothing of that
# start runs any more.
zapis_private_display_remove_leftovers() {
  local dir
  for dir in "${TMPDIR:-/tmp}"/zapis-display.*; do
    if [ -d "$dir" ] && [ ! -L "$dir" ] && [ -O "$dir" ] && ! zapis_private_display_in_use "$dir"; then
      rm -rf -- "$dir"
    fi
  done
}

# Replaces the current subshell, a child of the shell that started the
# display, with a command that gets SIGTERM when that shell dies, however it
# dies. Should the shell be gone before that is arranged, the command does not
# run at all.
zapis_exec_tied() { # command, arguments...
  exec setpriv --pdeathsig TERM -- "$BASH" -c '[ "$PPID" = "$1" ] || exit 1; shift; exec "$@"' \
    zapis-tied "$ZAPIS_DISPLAY_OWNER" "$@"
}

# The first display number from $1 on that no X server of this machine holds.
zapis_free_display_from() {
  local number=$1
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  printf '%s\n' "$number"
}

# Starts Xvnc on display $1 and waits until it takes clients; fails, the server
# ended, when it cannot have that display or its VNC port.
zapis_private_display_start_server() { # display number
  local dir=$ZAPIS_DISPLAY_DIR number pid
  rm -f "$dir/displayfd"
  mkfifo "$dir/displayfd" || return 1
  (
    umask 077
    zapis_exec_tied Xvnc ":$1" -displayfd 3 -auth "$dir/server.xauth" -localhost -nolisten tcp \
      -SecurityTypes VncAuth -PasswordFile "$dir/vncpasswd" -geometry 1400x900 -depth 24 \
      3>"$dir/displayfd" </dev/null >"$dir/xvnc.log" 2>&1
  ) &
  pid=$!
  zapis_private_display_note_process "$pid"
  # The server writes its display number once it takes connections; it
  # writes nothing when it fails.
  if read -r -t 20 number <"$dir/displayfd" && [ "$number" = "$1" ] && kill -0 "$pid" 2>/dev/null; then
    rm -f "$dir/displayfd"
    ZAPIS_DISPLAY_PIDS=$pid
    return 0
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$dir/displayfd"
  return 1
}

# Adds the cookie for display $2 to authority file $1. The cookie reaches
# xauth on its input from a shell builtin, never as an argument.
zapis_xauth_add() { # file, display, cookie
  printf 'add %s MIT-MAGIC-COOKIE-1 %s\n' "$2" "$3" | xauth -q -f "$1" source -
}

# What openbox prints, by the start-up command it is given, once it is ready.
ZAPIS_WINDOW_MANAGER_READY="zapis: the window manager is ready"

# Waits until the window manager (process $1) is ready. Openbox runs its
# start-up command just before it handles its first event: a window mapped
# earlier, even after it has taken over the screen, may be lost and never shown.
zapis_private_display_wait_for_window_manager() {
  local deadline=$((SECONDS + 20)) line
  while :; do
    while IFS= read -r line; do
      [ "$line" != "$ZAPIS_WINDOW_MANAGER_READY" ] || return 0
    done <"$ZAPIS_DISPLAY_DIR/openbox.log"
    if ! kill -0 "$1" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "The window manager did not start on the private display:" >&2
      cat "$ZAPIS_DISPLAY_DIR/openbox.log" >&2
      return 1
    fi
    sleep 0.05
  done
}

zapis_private_display_start() {
  local dir cookie number password attempt attempts=5 tried=() owner
  ZAPIS_DISPLAY_OWNER=$BASHPID
  zapis_private_display_remove_leftovers
  # The folder's name says whose it is (see zapis_private_display_in_use).
  owner="$ZAPIS_DISPLAY_OWNER-$(zapis_process_start_time "$ZAPIS_DISPLAY_OWNER")"
  dir=$(umask 077 && mktemp -d "${TMPDIR:-/tmp}/zapis-display.$owner.XXXXXXXX") || return 1
  chmod 0700 "$dir"
  ZAPIS_DISPLAY_DIR=$dir
  ZAPIS_DISPLAY_PIDS=
  trap zapis_private_display_stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP

  # Eight characters is all VNC's password scheme uses.
  # No pipe: under "set -o pipefail" the reader cut off by head would fail.
  password=$(LC_ALL=C tr -dc 'A-Za-z0-9' < <(head -c 512 /dev/urandom))
  password=${password:0:8}
  cookie=$(mcookie)
  (
    umask 077
    : >"$dir/processes"
    : >"$dir/openbox.log"
    printf '%s\n' "$password" >"$dir/password"
    printf '%s\n' "$password" | vncpasswd -f >"$dir/vncpasswd"
    # The server reads every cookie of its file at start; the client's entry
    # for the display follows once the display is known.
    : >"$dir/server.xauth"
    : >"$dir/Xauthority"
    zapis_xauth_add "$dir/server.xauth" "$(uname -n)/unix:0" "$cookie"
  ) || { zapis_private_display_stop; return 1; }
  [ -s "$dir/vncpasswd" ] || { echo "vncpasswd made no password file" >&2; zapis_private_display_stop; return 1; }

  # The VNC port is 5900 plus the display number, and another account may
  # listen on the port of a display that no X server holds: a few are tried.
  number=-1
  for ((attempt = 1; attempt <= attempts; attempt++)); do
    number=$(zapis_free_display_from $((number + 1)))
    tried+=(":$number")
    zapis_private_display_start_server "$number" && break
    echo "The private display could not start on :$number (VNC port $((5900 + number))):" \
      "$(sed -n '/Fatal server error/{n;s/^(EE) //p;q}' "$dir/xvnc.log")" >&2
    if [ "$attempt" -eq "$attempts" ]; then
      echo "The private display did not start on any of ${tried[*]}. The last server's log:" >&2
      cat "$dir/xvnc.log" >&2 2>/dev/null || true
      zapis_private_display_stop
      return 1
    fi
  done

  (umask 077 && zapis_xauth_add "$dir/Xauthority" ":$number" "$cookie") ||
    { zapis_private_display_stop; return 1; }
  export DISPLAY=":$number"
  export XAUTHORITY="$dir/Xauthority"
  ZAPIS_VNC_PORT=$((5900 + number))
  ZAPIS_VNC_PASSWORD="$dir/password"
  ZAPIS_VNC_PASSWD_FILE="$dir/vncpasswd"

  if command -v openbox >/dev/null; then
    (
      umask 077
      zapis_exec_tied openbox --sm-disable --startup "echo $ZAPIS_WINDOW_MANAGER_READY" \
        </dev/null >"$dir/openbox.log" 2>&1
    ) &
    ZAPIS_DISPLAY_PIDS="$! $ZAPIS_DISPLAY_PIDS"
    zapis_private_display_note_process "$!"
    zapis_private_display_wait_for_window_manager "$!" || { zapis_private_display_stop; return 1; }
  fi
}

zapis_private_display_instructions() {
  cat <<MSG
No display found: ZapisEditor runs on a private VNC server (display $DISPLAY)
that listens on 127.0.0.1:$ZAPIS_VNC_PORT only and asks for a password.
From another machine, tunnel to it first:
    ssh -L $ZAPIS_VNC_PORT:127.0.0.1:$ZAPIS_VNC_PORT $(id -un)@<this machine>
then point a VNC viewer at 127.0.0.1:$ZAPIS_VNC_PORT. The password is in
    $ZAPIS_VNC_PASSWORD
(readable by you only), or give the viewer the file itself:
    vncviewer -passwd $ZAPIS_VNC_PASSWD_FILE 127.0.0.1:$ZAPIS_VNC_PORT
The server's log is in $ZAPIS_DISPLAY_DIR; all of it goes when ZapisEditor ends.
MSG
}

# Starts the display and runs the program on it (X11, not Qt's own VNC
# platform); the program ends with this shell too. Its status is returned.
zapis_private_display_run() { # program, arguments...
  local program status=0
  zapis_private_display_start || return 1
  zapis_private_display_instructions
  # Not in the foreground: the shell's traps would wait for it to end.
  (QT_QPA_PLATFORM=xcb zapis_exec_tied "$@") &
  program=$!
  ZAPIS_DISPLAY_PIDS="$program $ZAPIS_DISPLAY_PIDS"
  zapis_private_display_note_process "$program"
  wait "$program" || status=$?
  ZAPIS_DISPLAY_PIDS=${ZAPIS_DISPLAY_PIDS#"$program "}
  return "$status"
}
