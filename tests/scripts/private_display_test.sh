#!/usr/bin/env bash
# The private display of run.sh: the VNC server offers VNC password
# authentication only, an X client without the cookie is refused, no other
# account can look into the private folder, and everything started is gone,
# folder included, when the shell that started it exits. Another account
# listening on the VNC port of the first free display does not keep it from
# starting, and when no display of those it tries can be had, it says so.
# Exits 77 (skipped) when the X server or its tools are missing.
set -uo pipefail
cd "$(dirname "$0")/../.."

source tests/scripts/script_checks.sh
require_tools Xvnc vncpasswd xauth mcookie xdpyinfo setpriv perl

quietly() { "$@" >/dev/null 2>&1; }
fails() { ! quietly "$@"; }

# The security types the server at port $1 offers, as decimal numbers.
offered_security_types() {
  local port=$1 count
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
  head -c 12 <&3 >/dev/null # "RFB 003.008\n"
  printf 'RFB 003.008\n' >&3
  count=$(head -c 1 <&3 | od -An -tu1 | tr -d ' ')
  [ -n "$count" ] && [ "$count" -gt 0 ] && head -c "$count" <&3 | od -An -tu1 | xargs
  exec 3<&-
}

# Another account (when this is root) listens on 127.0.0.1 at the VNC ports
# (5900 + number) of every display up to the first that no X server holds.
first_free_display=0
while [ -e "/tmp/.X11-unix/X$first_free_display" ]; do
  first_free_display=$((first_free_display + 1))
done
other_account=()
if [ "$(id -u)" -eq 0 ]; then
  other_account=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
exec {taken}< <(exec "${other_account[@]}" setpriv --pdeathsig KILL perl -MIO::Socket::INET -e '
  my @held = grep { $_->[1] } map { [5900 + $_, IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => 5900 + $_, Listen => 1)] } 0 .. $ARGV[0];
  $| = 1;
  print join(" ", map { $_->[0] } @held), "\n";
  sleep 600;' "$first_free_display")
port_holder=$!
# The ports it holds: a port that another test's display holds just now is
# not among them, and may be free again by the time the display starts.
read -ra held_ports <&"$taken"
if [ ${#held_ports[@]} -eq 0 ]; then
  echo "FAILED: the other account held no VNC port"
  kill "$port_holder"
  exit 1
fi

# The display lives in a shell of its own; the checks run while it waits.
started=$(mktemp -u)
mkfifo "$started"
release=$(mktemp -u)
mkfifo "$release"
bash -c '
  source scripts/private-display.sh
  zapis_private_display_start || { echo failed >"$1"; exit 1; }
  echo "$DISPLAY $XAUTHORITY $ZAPIS_VNC_PORT $ZAPIS_DISPLAY_DIR $ZAPIS_VNC_PASSWORD $ZAPIS_DISPLAY_PIDS" >"$1"
  read -r _ <"$2"
' _ "$started" "$release" &
holder=$!
# Should this script end early, the display still goes (its shell cleans up on TERM).
trap 'kill "$holder" "$port_holder" 2>/dev/null; wait "$holder" 2>/dev/null; rm -f "$started" "$release"' EXIT
read -r display xauthority port dir password pids <"$started"
rm -f "$started"
kill "$port_holder"
if [ "$display" = failed ]; then
  echo "FAILED: the private display did not start beside another account's VNC port"
  rm -f "$release"
  exit 1
fi

not_held() {
  local held
  for held in "${held_ports[@]}"; do
    [ "$held" != "$1" ] || return 1
  done
}
check "the display started on one whose VNC port was free" not_held "$port"

check "the VNC server offers VNC password authentication only" \
  test "$(offered_security_types "$port")" = "2"
check "a client with the cookie is let in" quietly env XAUTHORITY="$xauthority" xdpyinfo -display "$display"
check "a client without the cookie is refused" fails env XAUTHORITY=/dev/null xdpyinfo -display "$display"
check "the X server does not listen on TCP" fails env XAUTHORITY="$xauthority" xdpyinfo -display "localhost$display"
check "the private folder is the user's only" test "$(stat -c %a "$dir")" = 700
check "the password is the user's only" test "$(stat -c %a "$password")" = 600
check "the password has 8 characters" test "$(tr -d '\n' <"$password" | wc -c)" = 8
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  check "another account cannot list the private folder" fails setpriv --reuid=65534 --regid=65534 --clear-groups ls "$dir"
  check "another account cannot read the password" fails setpriv --reuid=65534 --regid=65534 --clear-groups cat "$password"
else
  echo "skipped: reading as another account needs root and setpriv"
fi

echo >"$release"
wait "$holder"
rm -f "$release"
check "the private folder is removed at exit" test ! -e "$dir"
for pid in $pids; do
  check "process $pid is ended at exit" fails kill -0 "$pid"
done

# No display to be had: an X server that never starts.
fake=$(mktemp -d)
cat >"$fake/Xvnc" <<'FAKE'
#!/bin/sh
echo "$1" >>"${0%/*}/tried"
printf 'Fatal server error:\n(EE) vncExtInit: failed to bind socket: Address already in use (98)\n'
exit 1
FAKE
chmod +x "$fake/Xvnc"
mkdir "$fake/tmp"
said=$(PATH="$fake:$PATH" TMPDIR="$fake/tmp" bash -c \
  'source scripts/private-display.sh && zapis_private_display_start' 2>&1)
check "a start with no display to be had fails" test $? -ne 0
check "it tried five displays" test "$(wc -l <"$fake/tried")" -eq 5
check "each display it tried was a later one" \
  awk -F: 'NR > 1 && $2 <= last { later = 1 } { last = $2 } END { exit later }' "$fake/tried"
check "it says which it tried" grep -qF "did not start on any of $(tr '\n' ' ' <"$fake/tried" | sed 's/ $//')" <<<"$said"
check "it says why each failed" test "$(grep -c 'Address already in use' <<<"$said")" -ge 5
check "it leaves no private folder" test -z "$(ls -A "$fake/tmp")"
rm -rf -- "$fake"

[ "$failures" -eq 0 ]
