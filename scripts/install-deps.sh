#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the program need and
# the machine does not have yet. Does nothing when everything is present.
# Packages given as arguments are wanted too (scripts/fuzz.sh adds clang's).
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxtst-dev fonts-liberation2 locales-all poppler-utils qt6-translations-l10n
  tigervnc-standalone-server tigervnc-tools x11-xkb-utils xauth x11-utils openbox strace
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
