#!/usr/bin/env bash
# Builds everything and runs every test (unit tests and end-to-end tests) through ctest; then
# cross-builds the Windows programs into build-windows and runs their tests under wine; then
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

# The Windows build (scripts/build-windows.sh) and its tests under wine: the unit tests and the
# test_wine_* end-to-end tests, beside this machine's build in build/. As root the packages are
# installed; elsewhere a machine without them skips only this pass, saying so.
windows_pass() {
  local packages=(wine64 g++-mingw-w64-x86-64-posix)
  if [ "$(id -u)" -eq 0 ]; then
    scripts/deps.sh "${packages[@]}"
  fi
  if [ ! -x /usr/lib/wine/wine64 ] || ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    echo "Skipping the Windows build and its tests under wine: ${packages[*]} not installed."
    return 0
  fi
  ZODOOR_REFERENCE_BUILD="$PWD/$build" scripts/build-windows.sh build-windows
  # One wine server for the whole pass, ended with it.
  local status=0
  (source scripts/wine-env.sh && ctest --test-dir build-windows --output-on-failure -j"$(nproc)") ||
    status=$?
  (source scripts/wine-env.sh && /usr/lib/wine/wineserver -k) || true
  return $status
}

build_and_test "$build"
windows_pass
if [ "${ZODOOR_NO_SANITIZE:-0}" != 1 ]; then
  # A sanitizer finding ends the program with exit code 86, which no test expects.
  export ASAN_OPTIONS="exitcode=86:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="exitcode=86:print_stacktrace=1:halt_on_error=1"
  build_and_test "$build-asan" -DZODOOR_SANITIZE=ON
fi
