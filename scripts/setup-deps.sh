#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
# With --game, only those the game itself needs.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git mold ninja-build
  libbox2d-dev librecast-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev zlib1g-dev
  fonts-dejavu-core fonts-wqy-microhei
)
if [ "${1:-}" != "--game" ]; then
  packages+=(sqlite3 libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xdotool openssl
             clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing ${#missing[@]} Debian package(s), a few minutes on a fresh machine: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q "${missing[@]}"
