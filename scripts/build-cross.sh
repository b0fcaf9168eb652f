#!/usr/bin/env bash
# Cross-builds ZODOOR, HXNETAPP and ZOSPY for a Raspberry Pi (or any ARM Debian or Ubuntu) with
# Debian's cross toolchains into build-ARCH/zodoor, build-ARCH/hxnetapp and build-ARCH/zospy,
# with the unit tests and tools beside them. ctest in that directory runs the tests under qemu-user:
#   scripts/build-cross.sh arm64 && ctest --test-dir build-arm64
# Usage: scripts/build-cross.sh arm64|armhf [build-dir [cmake-option...]]   (default: build-ARCH)
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:-}
case "$arch" in
  arm64) triplet=aarch64-linux-gnu ;;
  armhf) triplet=arm-linux-gnueabihf ;;
  *) echo "Usage: scripts/build-cross.sh arm64|armhf [build-dir [cmake-option...]]" >&2; exit 2 ;;
esac
# qemu-user runs the test programs, which the build itself lists by running them.
scripts/deps.sh --build "g++-$triplet" qemu-user googletest
build=${2:-build-$arch}
shift $(($# < 2 ? $# : 2))
toolchain=$PWD/cmake/$triplet.cmake

# The optimisation of the native build, without its debug information (a third of the time).
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
