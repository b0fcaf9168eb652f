#!/usr/bin/env bash
# Builds everything and runs every test (unit tests and end-to-end tests) through ctest; then
# cross-builds the Windows programs into build-windows and runs their tests under wine; then
# builds it all once more with AddressSanitizer and UndefinedBehaviorSanitizer into BUILD-asan
# and runs the whole suite again on those programs. Beside these, the Raspberry Pi builds run
# under qemu-user: BUILD-arm64 with every test, BUILD-armhf with the unit tests and the batch
# modes' golden tests, both also checked byte for byte against this machine's build.
# Usage: scripts/test.sh [build-dir]   (default: build; ZODOOR_NO_SANITIZE=1 skips the sanitized
# run, ZODOOR_NO_CROSS=1 the ARM builds)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${1:-build}
# The build of this machine that the cross builds' tests compare their programs' output with.
reference=$(realpath -m "$build")

# Configures and builds into a directory (extra options for cmake).
configure_and_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

# Runs ctest in a build directory (extra options for ctest).
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j"$(nproc)" "${@:2}"
}

# The Windows build (scripts/build-windows.sh) and its tests under wine: the unit tests and the
# test_wine_* end-to-end tests, beside this machine's build in build/. As root the packages are
# installed; elsewhere a machine without them skips only this pass, saying so.
windows_pass() {
  if ! scripts/deps.sh wine64 g++-mingw-w64-x86-64-posix; then
    echo "Skipping the Windows build and its tests under wine."
    return 0
  fi
  # The wine prefix is made while the programs build; one wine server serves the whole pass and
  # ends with it.
  (source scripts/wine-env.sh) &
  local prefix=$!
  ZODOOR_REFERENCE_BUILD="$reference" scripts/build-windows.sh build-windows
  wait "$prefix"
  local status=0
  # Under load, about one run in ten has a test program that wine fails to start: it ends at
  # once with no output at all (not one line of GoogleTest's or of the test's own). That is
  # wine's start-up, not the program's, so a test that fails is run again, up to three times;
  # one that fails all three fails the pass.
  (source scripts/wine-env.sh && run_tests build-windows --repeat until-pass:3) || status=$?
  WINEPREFIX="$PWD/build-windows/wine" /usr/lib/wine/wineserver -k || true
  return $status
}

# The ARM builds need the cross toolchains and qemu-user: installed as root like the other
# packages; elsewhere a machine without them skips only these, saying so.
cross=0
if [ "${ZODOOR_NO_CROSS:-0}" != 1 ]; then
  if scripts/deps.sh g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user googletest; then
    cross=1
  else
    echo "Skipping the ARM builds and their tests under qemu-user."
  fi
fi

# Both ARM builds, then their tests under qemu-user side by side (they mostly wait on the
# programs), with the build of this machine as the reference that test_same_as_reference
# compares their files with.
cross_builds() {
  local arm64=0 armhf_units=0 armhf_batch=0
  scripts/build-cross.sh arm64 "$build-arm64" -DZODOOR_REFERENCE_BUILD="$reference"
  scripts/build-cross.sh armhf "$build-armhf" -DZODOOR_REFERENCE_BUILD="$reference"
  # The test lists are found by running the test programs when ctest starts: once here, so that
  # the two runs side by side do not both write them and read each other's half (tests twice).
  ctest --test-dir "$build-armhf" -N >/dev/null
  run_tests "$build-armhf" -E '^e2e\.' >"$build-armhf/units.log" 2>&1 &
  local units=$!
  run_tests "$build-armhf" -R '^e2e\.test_(bull|spydata|same_as_reference)$' \
    >"$build-armhf/batch.log" 2>&1 &
  local batch=$!
  run_tests "$build-arm64" || arm64=$?
  wait "$units" || armhf_units=$?
  wait "$batch" || armhf_batch=$?
  cat "$build-armhf/units.log" "$build-armhf/batch.log"
  [ "$arm64" = 0 ] && [ "$armhf_units" = 0 ] && [ "$armhf_batch" = 0 ]
}

configure_and_build "$build"
if [ "$cross" = 1 ]; then
  # Beside the other passes, in a process group of its own, so that a failure there ends it
  # too; its output goes to a log, shown when it ends.
  cross_log=$build/cross-builds.log
  set -m
  cross_builds </dev/null >"$cross_log" 2>&1 &
  cross_pid=$!
  set +m
  trap 'kill -- -"$cross_pid" 2>/dev/null || true' EXIT
  trap 'exit 130' INT TERM
fi
run_tests "$build"
windows_pass
if [ "${ZODOOR_NO_SANITIZE:-0}" != 1 ]; then
  # A sanitizer finding ends the program with exit code 86, which no test expects.
  export ASAN_OPTIONS="exitcode=86:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="exitcode=86:print_stacktrace=1:halt_on_error=1"
  configure_and_build "$build-asan" -DZODOOR_SANITIZE=ON
  run_tests "$build-asan"
fi
if [ "$cross" = 1 ]; then
  cross_status=0
  wait "$cross_pid" || cross_status=$?
  trap - EXIT
  echo "== ARM builds under qemu-user ($cross_log) =="
  cat "$cross_log"
  if [ "$cross_status" != 0 ]; then
    echo "The ARM builds or their tests failed."
    exit 1
  fi
fi
