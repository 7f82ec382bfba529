# Driving the program's window on a private display with xdotool, for the
# scripts that walk or time it (scripts/screenshots.sh, bench/x_typing.sh).
# Source it in bash after scripts/private-display.sh.

# The main window of process $1 once it is shown; fails after 10 s.
zapis_window_of() { # pid
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window of $1" >&2
  return 1
}

# Clicks (or double-clicks, with repeat 2) at x, y within the window, then
# moves the pointer aside so that no hover stays on what was clicked.
zapis_click() { # window, x, y, [repeat]
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 80 1
  xdotool mousemove 5 5
  sleep 1
}

# A machine settings file for one start: every folder in $2 but the texts
# of "Vzorové texty", in $3.
zapis_machine_settings() { # file, folder, texts folder
  printf '[SOFTWARE\\qvn]\nZapisEditorPathProfile=%s\nZapisEditorPathArchive=%s\nZapisEditorPathOwn=%s\nZapisEditorPathEdit=%s\n' \
    "$2" "$2" "$3" "$2" >"$1"
}
