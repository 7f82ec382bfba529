#!/usr/bin/env bash
# Builds the program (release) and starts it. Without a display it starts a
# private X server that is also a VNC server on the loopback address only.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zapis-ccache}"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
program="$PWD/build/release/src/zapis-editor"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

display=":${ZAPIS_VNC_DISPLAY:-17}"
port=$((5900 + ${display#:}))
Xvnc "$display" -localhost -nolisten tcp -SecurityTypes None -geometry 1400x900 -depth 24 \
  </dev/null >/tmp/zapis-xvnc.log 2>&1 &
xvnc_pid=$!
trap 'kill "$xvnc_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
cat <<MSG
No display found: ZapisEditor runs on a private VNC server that listens on
127.0.0.1:$port only. From another machine, tunnel to it first:
    ssh -L $port:127.0.0.1:$port <this machine>
then point a VNC viewer at 127.0.0.1:$port (display $display).
MSG
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" "$@"
