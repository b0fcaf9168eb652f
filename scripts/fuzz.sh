#!/usr/bin/env bash
# Builds the fuzz targets (every *_fuzz.cc under zodoor/ and hxnetapp/) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, then runs them side by side,
# each for the given time, starting from its seed corpus tests/fuzz/TARGET/. Not part of the
# normal build or of scripts/test.sh.
# Usage: scripts/fuzz.sh [-t seconds-per-target] [TARGET...]   (default: 60 seconds, every target)
# New inputs go to build-fuzz/corpus/TARGET/, faults to build-fuzz/crashes/TARGET/, the log of a
# run to build-fuzz/logs/TARGET.log. Exit code 1 when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
while getopts t: option; do
  case $option in
    t) seconds=$OPTARG ;;
    *) sed -n '2,9p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
scripts/deps.sh clang-16 libclang-rt-16-dev
build=$PWD/build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DZODOOR_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzzers >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(ls "$build/fuzzers")
fi
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/logs" "tests/fuzz/$target"
  "$build/fuzzers/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$target/" \
    "$build/corpus/$target" "$PWD/tests/fuzz/$target" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then status=ok; else status=FAULT; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log" | tail -1)
  printf '%-22s %-6s %12s inputs  (log: %s)\n' "$target" "$status" "${runs:-?}" "build-fuzz/logs/$target.log"
done
exit $failed
