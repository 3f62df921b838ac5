#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset) and runs each for a
# bounded time on seeds from content/ and fuzz/seeds/; a finding stops the
# script with the crashing input saved in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS-PER-TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_content fuzz_timeline fuzz_region
work=build-fuzz/corpus
mkdir -p "$work"/content "$work"/timeline "$work"/region build-fuzz/findings
cp content/scenes/*.json "$work"/content/
cp fuzz/seeds/timeline/* "$work"/timeline/
cp fuzz/seeds/region/* "$work"/region/
status=0
for target in content timeline region; do
  log="build-fuzz/fuzz_$target.log"
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "$work/$target" >"$log" 2>&1 || status=1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$target: $runs executions in ${seconds}s"
  grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix)' "$log" || true
done
exit "$status"
