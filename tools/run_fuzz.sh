#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time over a corpus seeded
# with the shipped help pages and language files.
# Usage: tools/run_fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  local target="$1" seeds="$2"
  mkdir -p "$work/$target"
  cp $seeds "$work/$target/" 2>/dev/null || true
  echo "fuzz: $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/" \
    "$work/$target" > "$work/$target.log" 2>&1 || { tail -n 40 "$work/$target.log"; exit 1; }
  grep -E "^Done [0-9]+ runs" "$work/$target.log" || true
}
run rich_text_fuzz "data/Help/*.rtf"
run language_file_fuzz "data/Languages/*.txt"
