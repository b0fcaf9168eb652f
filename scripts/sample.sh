#!/usr/bin/env bash
# Builds ZODOOR and runs its nightly job on the bundled sample league, in a scratch copy,
# then lists what it wrote. Usage: scripts/sample.sh [output-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zodoor
out=${1:-build/sample-run}
rm -rf "$out"
mkdir -p "$out"
cp -r sample/league/. "$out/"
cd "$out"
zodoor="$OLDPWD/build/zodoor"
"$zodoor" /?
for mode in BULL ROUTEINFO SPYDATA; do
  "$zodoor" "$mode" || echo "ZODOOR $mode ended with exit code $?"
done
echo
echo "Files in $out:"
ls -l
