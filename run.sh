#!/usr/bin/env bash
# Builds the program (release) and starts it. Without a display it starts a
# private X server that is also a VNC server on the loopback address only,
# reachable with a generated password and X cookie by this user alone.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zapis-ccache}"
cmake --preset release >/dev/null
# The program alone: the release build also holds the benchmarks, which are
# built when something is timed (bench/).
cmake --build --preset release -j "$(nproc)" --target zapis-editor
program="$PWD/build/release/src/zapis-editor"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

# No display: a private one that only this user can reach (see the script).
source scripts/private-display.sh
zapis_private_display_run "$program" "$@"
