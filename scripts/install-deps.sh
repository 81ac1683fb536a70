#!/usr/bin/env bash
# Installs the Debian packages Noctaris needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libsdl2-dev libfreetype-dev libpng-dev fonts-wine
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick
  libswe-dev libnova-dev liberfa-dev
  libgcab-dev
  desktop-file-utils
  dpkg-dev fakeroot lintian appstream file
  clang libclang-rt-14-dev llvm lld
  indi-bin libindi-dev
  gpsd gpsd-clients libgps-dev python3-gps
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

# The tests start their own gpsd (through gpsfake) on a free loopback port; a system gpsd that
# the package may have started would only hold the default port and the receivers.
if command -v systemctl >/dev/null 2>&1 && [ -d /run/systemd/system ]; then
  "${sudo_cmd[@]}" systemctl disable --now gpsd.socket gpsd.service >/dev/null 2>&1 || true
fi
