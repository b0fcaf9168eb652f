#!/usr/bin/env bash
# Cross-builds ZODOOR and HXNETAPP for 64-bit Windows with Debian's mingw-w64 toolchain into
# build-windows/zodoor.exe and build-windows/hxnetapp.exe (statically linked: no DLLs beside
# them but the system's), with the unit tests and the Windows test launcher beside them.
# With wine64 installed, ctest in the build directory runs the tests through wine:
#   scripts/build-windows.sh && scripts/wine-env.sh ctest --test-dir build-windows
# Usage: scripts/build-windows.sh [build-dir]   (default: build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++-mingw-w64-x86-64-posix
build=${1:-build-windows}

emulator=()
if [ -x /usr/lib/wine/wine64 ]; then
  # The test lists are read by running the test programs, so the build itself needs wine.
  source scripts/wine-env.sh
  emulator=(-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64)
fi
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release "${emulator[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
