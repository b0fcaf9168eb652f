#!/usr/bin/env bash
# Builds everything and runs every test (unit tests and end-to-end tests) through ctest, then
# builds it all once more with AddressSanitizer and UndefinedBehaviorSanitizer into BUILD-asan
# and runs the whole suite again on those programs.
# Usage: scripts/test.sh [build-dir]   (default: build; ZODOOR_NO_SANITIZE=1 skips the second run)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${1:-build}

# Configures and builds into a directory (extra options for cmake), then runs ctest there.
build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
}

build_and_test "$build"
if [ "${ZODOOR_NO_SANITIZE:-0}" != 1 ]; then
  # A sanitizer finding ends the program with exit code 86, which no test expects.
  export ASAN_OPTIONS="exitcode=86:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="exitcode=86:print_stacktrace=1:halt_on_error=1"
  build_and_test "$build-asan" -DZODOOR_SANITIZE=ON
fi
