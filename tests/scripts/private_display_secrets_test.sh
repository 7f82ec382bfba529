#!/usr/bin/env bash
# The secrets of the private display, its X cookie and its VNC password, are
# in no process's arguments or environment (every account on the machine can
# read those in /proc) while run.sh's way of starting the program makes them,
# starts the display and the program and ends it all: every program started
# is traced.
# Exits 77 (skipped) when the X server or its tools are missing, or when
# strace may not trace here.
set -uo pipefail
cd "$(dirname "$0")/../.."

source tests/scripts/script_checks.sh
require_tools Xvnc vncpasswd xauth mcookie setpriv strace
if ! strace -f -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace cannot trace processes here (ptrace is not permitted)"
  exit 77
fi

lacks() { ! grep -qF -- "$1" "$2"; } # text, file

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/copy"

# The "program" copies the secrets out for the comparison (by their paths).
# shellcheck disable=SC2016
copy_secrets='cp -- "${XAUTHORITY%/*}/password" "$XAUTHORITY" "$0"'
if ! strace -f -v -s 65536 -e trace=execve -o "$work/trace" \
  bash -c 'source scripts/private-display.sh && zapis_private_display_run "$@"' \
  _ bash -c "$copy_secrets" "$work/copy" >"$work/out" 2>&1; then
  echo "FAILED: the private display and the program did not run under strace:"
  cat "$work/out"
  exit 1
fi

password=$(tr -d '\n' <"$work/copy/password")
cookie=$(xauth -f "$work/copy/Xauthority" list | awk '{ print $3 }')
check "the password was made" test "${#password}" -eq 8
check "the cookie was made" test "${#cookie}" -eq 32
check "the server was traced" grep -q 'execve("[^"]*/Xvnc"' "$work/trace"
check "xauth was traced" grep -q 'execve("[^"]*/xauth"' "$work/trace"
check "the program was traced" grep -q 'execve("[^"]*/cp", \["cp"' "$work/trace"
check "no traced argument or environment holds the cookie" lacks "$cookie" "$work/trace"
check "no traced argument or environment holds the password" lacks "$password" "$work/trace"

[ "$failures" -eq 0 ]
