#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests or benchmarks)
# and starts it: in a window when a display is there, otherwise a headless
# autoplay run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh --game
jobs=$(nproc)
if [ ! -x build-play/app/stickduel ]; then
  # About six seconds of compiling per source file, shared over the cores.
  units=$(find engine game app -name '*.cpp' | wc -l)
  minutes=$(( (units * 6 / jobs + 59) / 60 ))
  echo "Building stickduel for the first time: $units source files on $jobs cores, about $minutes minute(s)."
else
  echo "Building stickduel (only what changed)."
fi
cmake --preset play >/dev/null
cmake --build --preset play -j "$jobs"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build-play/app/stickduel "$@"
fi
echo "No display found: running headless."
exec build-play/app/stickduel --headless --autoplay "$@"
