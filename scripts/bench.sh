#!/usr/bin/env bash
# Times every batch mode on the benchmark leagues (32, 64, 128 and 255 planets of 25 empires,
# every spy report present, the full route list) and prints, per mode and size, the best wall
# time of a few runs, the peak memory and the bytes written. Not a test: nothing here fails on
# a figure. Usage: scripts/bench.sh [build-dir] [runs]   (defaults: build, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zodoor >/dev/null
scripts/mkbench.sh "$build" >/dev/null
zodoor="$(pwd)/$build/zodoor"

# Mode word, then the files it writes.
modes=(
  "BULL ZODOOR.ASC ZODOOR.ANS"
  "ROUTEINFO ROUTES.ASC ROUTES.ANS"
  "SPYDATA SPYDATA.ASC SPYDATA.ANS SPYDATA.DAT"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '%-10s %7s %10s %12s %14s %10s\n' mode planets wall_ms peak_kb output_bytes ns_per_byte
for row in "${modes[@]}"; do
  read -r mode outputs <<<"$row"
  for planets in 32 64 128 255; do
    best_ns=
    peak_kb=0
    bytes=0
    for ((run = 1; run <= runs; run++)); do
      rm -rf "$scratch/league"
      cp -r "$build/bench/planets-$planets" "$scratch/league"
      start=$(date +%s%N)
      (cd "$scratch/league" && /usr/bin/time -f '%M' -o "$scratch/peak" "$zodoor" "$mode" >/dev/null)
      ns=$(($(date +%s%N) - start))
      [ -z "$best_ns" ] || [ "$ns" -lt "$best_ns" ] && best_ns=$ns
      kb=$(tail -n 1 "$scratch/peak")
      [ "$kb" -gt "$peak_kb" ] && peak_kb=$kb
    done
    for name in $outputs; do
      [ -f "$scratch/league/$name" ] && bytes=$((bytes + $(stat -c %s "$scratch/league/$name")))
    done
    per_byte=$([ "$bytes" -gt 0 ] && echo $((best_ns / bytes)) || echo -)
    printf '%-10s %7d %10.1f %12d %14d %10s\n' "$mode" "$planets" \
      "$(awk -v ns="$best_ns" 'BEGIN { print ns / 1e6 }')" "$peak_kb" "$bytes" "$per_byte"
  done
done
