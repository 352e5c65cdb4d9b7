#!/usr/bin/env bash
# Builds the fuzz targets (the "fuzz" preset: clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for a bounded time. Each target's corpus lives in
# build-fuzz/corpus/<target>, so longer runs go on from what earlier runs found; it is seeded
# with the hand-made files of fuzz/seeds/<target> and the shipped files of data/.
# Usage: tools/run_fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build=build-fuzz
# A build folder configured from another source folder (the fuzz folder on its own) is redone.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^VEMORI_FUZZ:BOOL=ON" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
[ -f "$build/build.ninja" ] || cmake --preset fuzz >/dev/null
cmake --build "$build" --target fuzz_targets -j "${JOBS:-2}"

# target, longest input, data/ files for its corpus
targets=(
  "rich_text_fuzz 65536 data/Help/*.rtf"
  "language_file_fuzz 65536 data/Languages/*.txt"
  "layout_file_fuzz 8192 data/Layouts/*.lay"
  "shape_file_fuzz 8192 data/Layouts/*.shp"
  "saved_game_fuzz 8192"
  "rivers_save_fuzz 8192"
  "slider_save_fuzz 8192"
  "ini_fuzz 16384"
  "preferences_fuzz 16384"
  "hall_of_fame_fuzz 16384"
  "favourites_fuzz 4096"
  "bmp_fuzz 65536 data/Backgrounds/Red*.bmp"
  "jpeg_fuzz 65536"
  "tileset_fuzz 4096"
  "music_check_fuzz 65536 data/Musics/*"
)
chosen=" $* "
for entry in "${targets[@]}"; do
  read -r target max_len data <<<"$entry"
  [ $# -eq 0 ] || [[ "$chosen" == *" $target "* ]] || continue
  [ -x "$build/fuzz/$target" ] || continue  # the picture targets need Qt and libjpeg
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  for seed in fuzz/seeds/"$target"/* $data; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
  done
  log="$build/$target.log"
  export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/$target-" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    exit 1
  fi
  grep -E "^Done [0-9]+ runs" "$log" || true
done
