#!/usr/bin/env bash
# Renders the README's pictures into docs/images/: the sample league's three bulletins, the
# door's main menu, Stats drop-down, player and spy comparisons, HXNETAPP's correction screen
# and ZOSPY's list, each captured through the pyte terminal emulator as CP437 ANSI and drawn by
# Debian's ansilove, and the bulletins' web pages and ZOSPY's web page as Debian's chromium
# shows them. Usage: scripts/screenshots.sh [output-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh ansilove
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zodoor hxnetapp zospy
/usr/bin/python3 scripts/screenshots.py build "${1:-docs/images}"
