#!/usr/bin/env bash
# Builds the libFuzzer targets (in the sanitizer build, the "asan" preset)
# and runs each for a bounded time, all at once, on seeds from content/ and
# fuzz/seeds/; a finding fails the script with the crashing input saved in
# build-asan/findings/.
#   scripts/fuzz.sh [SECONDS-PER-TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target fuzz_content fuzz_timeline fuzz_region
out=build-asan
work=$out/corpus
mkdir -p "$work"/content "$work"/timeline "$work"/region "$out"/findings
cp content/scenes/*.json "$work"/content/
cp fuzz/seeds/timeline/* "$work"/timeline/
cp fuzz/seeds/region/* "$work"/region/
# The targets fuzz side by side: the run takes SECONDS, not three times it.
targets=(content timeline region)
pids=()
for target in "${targets[@]}"; do
  "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/" -print_final_stats=1 "$work/$target" >"$out/fuzz_$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  wait "${pids[$i]}" || status=1
  log="$out/fuzz_$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$target: $runs executions in ${seconds}s"
  grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix)' "$log" || true
done
exit "$status"
