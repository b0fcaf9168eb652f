#!/usr/bin/env bash
# Times every batch mode on the benchmark leagues of 128 and 255 planets (25 empires each, every
# spy report present, the full route list) side by side with cat writing the same output bytes
# to the same disk, runs interleaved, and prints per mode and size: the median wall times, their
# ratio, the same over the last run's files (the nightly case: the mode over its bulletins
# of the night before, written out to disk, beside cat over its output of the night before),
# the instructions per output byte under callgrind (when valgrind is installed), the peak
# memory, and the growth from 128 to 255 planets. Then ZOSPY on a spy database of 100,000
# records (15.4 MB): --csv and --json beside cat writing the same output, their peak memory
# beside the file's size, and the list's first screen, sort and filter times over a
# pseudo-terminal (tests/bench/bench_zospy.py), each beside the figure it is meant to keep
# within. Not a test: nothing here fails on a figure.
# Usage: scripts/bench.sh [build-dir] [runs]   (defaults: build, 9)
# ZODOOR_PROGRAM=path times that program instead of the build's (an older build, say).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target zodoor zospy >/dev/null
scripts/mkbench.sh "$build" >/dev/null
zodoor=$(realpath "${ZODOOR_PROGRAM:-$build/zodoor}")
sizes=(128 255)

# Mode word, then the files it writes.
modes=(
  "BULL ZODOOR.ASC ZODOOR.ANS"
  "SPYDATA SPYDATA.ASC SPYDATA.ANS SPYDATA.DAT"
  "ROUTEINFO ROUTES.ASC ROUTES.ANS"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Microseconds since the epoch, without starting a process.
now_us() { local t=${EPOCHREALTIME/[.,]/}; echo "$t"; }
# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# A fresh copy of the league of size $1 in $scratch/run, the files kept in the page cache.
fresh_league() {
  rm -rf "$scratch/run"
  cp -r "$build/bench/planets-$1" "$scratch/run"
}

# Runs the mode in the league folder $1, then cat writing the same bytes there, and adds their
# times in microseconds to the arrays named $2 and $3.
time_pair() {
  local -n mode_times=$2 cat_times=$3
  local start
  start=$(now_us)
  (cd "$1" && exec "$zodoor" "$mode" >/dev/null)
  mode_times+=($(($(now_us) - start)))
  start=$(now_us)
  cat "${sources[@]}" >"$1/cat.out"
  cat_times+=($(($(now_us) - start)))
}

printf '%-10s %7s %12s %9s %9s %7s %9s %9s %7s %11s %9s\n' \
  mode planets output_bytes time_ms cat_ms ratio night_ms cat_ms ratio instr/byte peak_kb
declare -A time_of bytes_of
for row in "${modes[@]}"; do
  read -r mode outputs <<<"$row"
  for planets in "${sizes[@]}"; do
    # The reference run gives the bytes that cat writes.
    fresh_league "$planets"
    (cd "$scratch/run" && "$zodoor" "$mode" >/dev/null)
    rm -rf "$scratch/reference"
    mkdir "$scratch/reference"
    sources=()
    bytes=0
    for name in $outputs; do
      [ -f "$scratch/run/$name" ] || continue
      cp "$scratch/run/$name" "$scratch/reference/$name"
      sources+=("$scratch/reference/$name")
      bytes=$((bytes + $(stat -c %s "$scratch/run/$name")))
    done

    # The nightly case works in a league of its own that keeps each run's files for the next.
    rm -rf "$scratch/night"
    cp -r "$build/bench/planets-$planets" "$scratch/night"
    (cd "$scratch/night" && "$zodoor" "$mode" >/dev/null)
    cat "${sources[@]}" >"$scratch/night/cat.out"
    zodoor_us=()
    cat_us=()
    night_us=()
    night_cat_us=()
    for ((run = 1; run <= runs; run++)); do
      fresh_league "$planets"
      time_pair "$scratch/run" zodoor_us cat_us
      # Last night's files are on disk by tonight: only they are synced, not the whole disk.
      sync "$scratch/night/"*.A?? "$scratch/night/"*.DAT "$scratch/night/cat.out" 2>/dev/null || true
      time_pair "$scratch/night" night_us night_cat_us
    done
    z=$(median "${zodoor_us[@]}")
    c=$(median "${cat_us[@]}")
    nz=$(median "${night_us[@]}")
    nc=$(median "${night_cat_us[@]}")

    fresh_league "$planets"
    (cd "$scratch/run" && /usr/bin/time -f '%M' -o "$scratch/peak" "$zodoor" "$mode" >/dev/null)
    peak_kb=$(tail -n 1 "$scratch/peak")

    per_byte=-
    if command -v valgrind >/dev/null && [ "$bytes" -gt 0 ]; then
      fresh_league "$planets"
      instructions=$(cd "$scratch/run" &&
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$zodoor" "$mode" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }')
      per_byte=$(awk -v i="$instructions" -v b="$bytes" 'BEGIN { printf "%.1f", i / b }')
    fi

    time_of[$mode.$planets]=$z
    bytes_of[$mode.$planets]=$bytes
    printf '%-10s %7d %12d %9s %9s %7s %9s %9s %7s %11s %9d\n' "$mode" "$planets" "$bytes" \
      "$(ms "$z")" "$(ms "$c")" "$(ratio "$z" "$c")" "$(ms "$nz")" "$(ms "$nc")" \
      "$(ratio "$nz" "$nc")" "$per_byte" "$peak_kb"
  done
done

echo
echo "Growth from ${sizes[0]} to ${sizes[1]} planets (time in proportion to output: the two agree):"
for row in "${modes[@]}"; do
  read -r mode _ <<<"$row"
  awk -v m="$mode" -v b0="${bytes_of[$mode.${sizes[0]}]}" -v b1="${bytes_of[$mode.${sizes[1]}]}" \
    -v t0="${time_of[$mode.${sizes[0]}]}" -v t1="${time_of[$mode.${sizes[1]}]}" \
    'BEGIN { printf "%-10s output x%.2f  time x%.2f\n", m, b1 / b0, t1 / t0 }'
done

# ZOSPY on 100,000 records: the spy database of 255 planets (6,375 reports) over and over, cut
# after the last whole record.
echo
records=100000
record_bytes=154
zospy=$(realpath "$build/zospy")
fresh_league 255
(cd "$scratch/run" && "$zodoor" SPYDATA >/dev/null)
per_file=$(($(stat -c %s "$scratch/run/SPYDATA.DAT") / record_bytes))
: >"$scratch/zospy.dat"
for ((i = 0; i < (records + per_file - 1) / per_file; i++)); do
  cat "$scratch/run/SPYDATA.DAT" >>"$scratch/zospy.dat"
done
truncate -s $((records * record_bytes)) "$scratch/zospy.dat"
database_kb=$(($(stat -c %s "$scratch/zospy.dat") / 1024))
echo "ZOSPY on $records records ($(stat -c %s "$scratch/zospy.dat") bytes)"
printf '%-14s %9s %9s %7s %7s %9s %7s %7s\n' \
  export time_ms cat_ms ratio limit peak_kb x_file limit
for option in --csv --json; do
  "$zospy" "$option" "$scratch/zospy.dat" >"$scratch/zospy.reference"
  zospy_us=()
  cat_us=()
  for ((run = 1; run <= runs; run++)); do
    start=$(now_us)
    "$zospy" "$option" "$scratch/zospy.dat" >"$scratch/zospy.out"
    zospy_us+=($(($(now_us) - start)))
    start=$(now_us)
    cat "$scratch/zospy.reference" >"$scratch/zospy.out"
    cat_us+=($(($(now_us) - start)))
  done
  z=$(median "${zospy_us[@]}")
  c=$(median "${cat_us[@]}")
  /usr/bin/time -f '%M' -o "$scratch/peak" "$zospy" "$option" "$scratch/zospy.dat" >/dev/null
  peak_kb=$(tail -n 1 "$scratch/peak")
  printf '%-14s %9s %9s %7s %7s %9d %7s %7s\n' "$option" "$(ms "$z")" "$(ms "$c")" \
    "$(ratio "$z" "$c")" "3" "$peak_kb" \
    "$(awk -v p="$peak_kb" -v f="$database_kb" 'BEGIN { printf "%.2f", p / f }')" "2"
done
echo "The list (limits: first screen 500 ms, a sort 200 ms, peak memory 2 x the file):"
/usr/bin/python3 tests/bench/bench_zospy.py "$scratch/zospy.dat" --runs "$runs" --zospy "$zospy"
