#!/usr/bin/env bash
# Installs what is missing, builds and starts the game: in a window when a
# display is there, otherwise a headless autoplay run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/stickduel "$@"
fi
echo "No display found: running headless."
exec build/app/stickduel --headless --autoplay "$@"
