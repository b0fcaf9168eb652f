#!/usr/bin/env bash
# Peak memory and time of the three batch modes when one line of a game file is huge (100 MB by
# default): a score list (PLYWORTH.TXT, which BULL and SPYDATA read), ZONODES.DAT or ROUTES.LST
# of one such line, or a well-formed file with one such field. Prints mode, case, exit code, peak
# kB and seconds; a reader that holds several copies of the line shows a peak of several times
# its size, and a file past its reader's size limit ends the run with exit code 1. Not a test:
# nothing fails on a figure.
# Usage: scripts/limits.sh [build-dir] [bytes]   (defaults: build, 100000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-100000000}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zodoor mkleague >/dev/null
zodoor="$(pwd)/$build/zodoor"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/mkleague" "$scratch/base" --planets 16 --empires 25 --version 960 --seed 3 --spy-all \
  --routes full >/dev/null

# $size bytes of the character $1.
long() { head -c "$size" /dev/zero | tr '\0' "$1"; }
# The route path 1->2->1->2... of about $size bytes.
long_path() { long x | sed 's/xxx/1->/g' | head -c "$size"; printf '1'; }

# Writes one case into the league at $1: case name $2.
plant() {
  local dir=$1
  case $2 in
    baseline) ;;
    score-list-one-line) { long x; printf '\r\n'; } >"$dir/ZOR/PLYWORTH.TXT" ;;
    score-list-long-planet)
      # The list keeps its heading; its first entry has a huge planet column.
      list="$dir/ZOR/PLYWORTH.TXT"
      { head -n 2 "$list"; printf '   1  %-30s %-10s    ' Big 100; long P; printf '\r\n'
        tail -n +4 "$list"; } >"$list.new"
      mv "$list.new" "$list" ;;
    nodes-one-line) { long 1; printf '\r\n'; } >"$dir/ZONODES.DAT" ;;
    nodes-long-name)
      # A record of its own after the league's, so that no route or spy report repeats the name.
      { printf '17\r\n'; long N; printf '\r\nx\r\nx\r\nx\r\nx\r\nx\r\n'; } >>"$dir/ZONODES.DAT" ;;
    routes-one-line) { long x; printf '\r\n'; } >"$dir/ROUTES.LST" ;;
    routes-long-path)
      { printf 'Routing Table For BBS 1\r\nTo BBS #2: '; long_path; printf '\r\n'; } \
        >"$dir/ROUTES.LST" ;;
  esac
}

printf '%-10s %-24s %4s %10s %8s\n' mode case exit peak_kb seconds
for name in baseline score-list-one-line score-list-long-planet nodes-one-line nodes-long-name \
  routes-one-line routes-long-path; do
  rm -rf "$scratch/league"
  cp -r "$scratch/base" "$scratch/league"
  plant "$scratch/league" "$name"
  for mode in BULL SPYDATA ROUTEINFO; do
    set +e
    (cd "$scratch/league" && ZODOOR_NO_PAUSE=1 timeout 300 /usr/bin/time -f '%M %e' \
      -o "$scratch/figures" "$zodoor" "$mode" </dev/null >/dev/null 2>&1)
    code=$?
    set -e
    # time puts "Command exited with non-zero status N" before the figures of a failed run.
    read -r peak seconds < <(tail -n 1 "$scratch/figures") || { peak=-; seconds=-; }
    printf '%-10s %-24s %4s %10s %8s\n' "$mode" "$name" "$code" "$peak" "$seconds"
  done
done
