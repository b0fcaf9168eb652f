#!/usr/bin/env bash
# Rewrites the bundled leagues listed in tools/bundles.txt with the mkleague tool.
# Usage: scripts/mkbundles.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target mkleague
grep -v '^#' tools/bundles.txt | while read -r dir options; do
  [ -n "$dir" ] || continue
  rm -rf "$dir"
  # shellcheck disable=SC2086
  "$build/mkleague" "$dir" $options
  echo "Wrote $dir"
done
