#!/usr/bin/env bash
# Writes the benchmark leagues: 32, 64, 128 and 255 planets of 25 empires each, every spy report
# present and the full route list, into build/bench/planets-N (game version 960) and
# build/bench/planets-N-v950 (not committed).
# Usage: scripts/mkbench.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target mkleague
for planets in 32 64 128 255; do
  for version in 960 950; do
    dir="$build/bench/planets-$planets"
    [ "$version" = 960 ] || dir="$dir-v$version"
    rm -rf "$dir"
    "$build/mkleague" "$dir" --planets "$planets" --empires 25 --version "$version" --seed "$planets" \
      --spy-all --routes full
    echo "Wrote $dir"
  done
done
