#!/usr/bin/env bash
# Makes the Windows zip of a Windows build: the door, HXNETAPP and the players' ZOSPY, the door's
# HELP.ANS, NIGHTLY.CMD and START.CMD, README.TXT (the Windows sysop's first steps), SYSOP.TXT
# (the hosts' guide), ZOSPY.TXT (the README's section for players) and COPYRIGHT.TXT (with the
# licence of the font inside zodoor.exe) as DOS text, and examples\ with ZODOOR.CFG in Windows
# paths and the sample league. Prints the zip's path.
# Usage: scripts/winzip.sh BUILD-DIR OUT-DIR   (writes OUT-DIR/zodoor-VERSION-windows-x64.zip)
set -euo pipefail
[ $# -eq 2 ] || { echo "Usage: scripts/winzip.sh BUILD-DIR OUT-DIR" >&2; exit 2; }
cd "$(dirname "$0")/.."
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
zip=$out/zodoor-$version-windows-x64.zip

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# DOS text: every line ended by CR LF.
dos_text() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }
cp "$build/zodoor.exe" "$build/hxnetapp.exe" "$build/zospy.exe" sample/league/HELP.ANS "$stage/"
dos_text packaging/README-windows.txt "$stage/README.TXT"
dos_text SYSOP.md "$stage/SYSOP.TXT"
dos_text packaging/copyright "$stage/COPYRIGHT.TXT"
sed -n '/^## ZOSPY for players$/,/^## /p' README.md | sed '$d' >"$stage/zospy.md"
dos_text "$stage/zospy.md" "$stage/ZOSPY.TXT"
dos_text packaging/NIGHTLY.CMD "$stage/NIGHTLY.CMD"
dos_text packaging/START.CMD "$stage/START.CMD"
mkdir "$stage/examples"
cp packaging/ZODOOR-windows.CFG "$stage/examples/ZODOOR.CFG"
cp -r sample/league "$stage/examples/league"
rm -f "$zip"
(cd "$stage" && python3 -m zipfile -c "$zip" zodoor.exe hxnetapp.exe zospy.exe HELP.ANS \
  NIGHTLY.CMD START.CMD README.TXT SYSOP.TXT ZOSPY.TXT COPYRIGHT.TXT examples)
echo "$zip"
