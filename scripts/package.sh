#!/usr/bin/env bash
# Fills dist/ with the packages of the project version: zodoor_VERSION_amd64.deb,
# zodoor_VERSION_arm64.deb and zodoor_VERSION_armhf.deb (each with lintian's tags shown and
# checked by tests/e2e/test_package.py, under qemu-user for ARM, in which lintian must find no
# error), and
# zodoor-VERSION-windows-x64.zip with the Windows programs when the Windows build can be made.
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev lintian
# dpkg-shlibdeps finds the ARM programs' libraries among the target's own packages, installed
# beside this machine's (multiarch).
for arch in arm64 armhf; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "Run once: sudo dpkg --add-architecture $arch" >&2
      exit 1
    fi
    dpkg --add-architecture "$arch"
  fi
done
scripts/deps.sh libc6:arm64 libstdc++6:arm64 libgcc-s1:arm64 \
  libc6:armhf libstdc++6:armhf libgcc-s1:armhf

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
scripts/build-cross.sh arm64 build-arm64
scripts/build-cross.sh armhf build-armhf

rm -rf dist
mkdir -p dist
status=0
for dir in build build-arm64 build-armhf; do
  deb=$(scripts/deb.sh "$dir" dist)
  echo "== $deb"
  # lintian's tags for the maintainer to read; test_package is what fails on an error among them.
  lintian --fail-on none "$deb"
  if ZODOOR_DEB=$deb ctest --test-dir "$dir" -R '^e2e\.test_package$' --output-on-failure \
    >"$dir/package-test.log" 2>&1; then
    echo "tests/e2e/test_package.py passed"
  else
    cat "$dir/package-test.log"
    status=1
  fi
done

# The Windows programs with their guides as DOS text, the example ZODOOR.CFG in Windows paths
# and the sample league.
if scripts/build-windows.sh build-windows; then
  echo "== $(scripts/winzip.sh build-windows dist)"
else
  echo "No Windows build: the .zip is left out."
fi
ls -l dist
exit "$status"
