#!/usr/bin/env bash
# Cross-builds ZODOOR, HXNETAPP and ZOSPY for 64-bit Windows with Debian's mingw-w64 toolchain
# into build-windows/zodoor.exe, hxnetapp.exe and zospy.exe (statically linked: no DLLs beside
# them but the system's), with the unit tests and the Windows test launcher beside them.
# With wine64 installed, ctest in the build directory runs the tests through wine:
#   scripts/build-windows.sh && scripts/wine-env.sh ctest --test-dir build-windows
# Usage: scripts/build-windows.sh [build-dir]   (default: build-windows; ZODOOR_REFERENCE_BUILD=DIR
# names a build of this machine whose console output the tests compare with)
set -euo pipefail
cd "$(dirname "$0")/.."
# GoogleTest's source (googletest) for the unit tests, built with the same toolchain.
scripts/deps.sh --build g++-mingw-w64-x86-64-posix googletest
build=${1:-build-windows}

# -O2 as in the Linux build, without its debugging information (the programs are stripped).
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DZODOOR_REFERENCE_BUILD="${ZODOOR_REFERENCE_BUILD:-}" >/dev/null
cmake --build "$build" -j"$(nproc)"
