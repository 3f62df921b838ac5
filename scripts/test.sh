#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the
# content and runs every test. Pass --asan to use the sanitizer build
# instead, which then also fuzzes the readers of outside input briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
preset=ci
if [ "${1:-}" = "--asan" ]; then preset=asan; fi
jobs=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
bin="build-$preset"
"$bin/app/stickduel" --check-content
ctest --preset "$preset" -j "$jobs"
# Fuzz the readers of outside input for a short, bounded time: the sanitizer
# build links the fuzz targets too.
if [ "$preset" = asan ]; then ./scripts/fuzz.sh 20; fi
