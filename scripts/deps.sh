#!/usr/bin/env bash
# Makes sure the Debian packages that the build and the tests need are present, and the npm
# packages of the browser tests (tests/browser/package.json and its lock) in a cache of their own.
# As root it installs what is missing; otherwise it prints the one apt-get line to run.
# Usage: scripts/deps.sh [package...]   or   scripts/deps.sh --build [package...] (what building
# alone needs, and the packages named, for scripts/sample.sh and the cross builds: no test tools,
# no browser, no Node.js).
set -euo pipefail
build_only=false
if [ "${1:-}" = --build ]; then
  build_only=true
  packages=(cmake g++ make "${@:2}")
else
  packages=(cmake g++ make libgtest-dev python3 python3-pyte dpkg-dev chromium nodejs "$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Some builds of nodejs carry npm; Debian's own has it apart.
$build_only || command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -ne 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

$build_only && exit 0

# playwright-core, which drives chromium in the browser tests, needs Node.js 20 or later, which
# no Debian 12 package gives (its nodejs is 18): say where to get it rather than fail later.
node_version=$(node --version 2>/dev/null || echo none)
node_major=${node_version#v}
node_major=${node_major%%.*}
if ! [ "$node_major" -ge 20 ] 2>/dev/null; then
  echo "Node.js $node_version is too old: the browser tests' playwright-core needs 20 or later."
  echo "Debian 13 and later ship it (apt-get install nodejs npm); on Debian 12 install Node.js 20"
  echo "from NodeSource's node_20.x packages (https://github.com/nodesource/distributions), then"
  echo "run this again."
  exit 1
fi

# The browser tests' npm packages: one folder for each version of the lock, made whole under a
# temporary name and then renamed, so that runs side by side never see half of one.
# tests/e2e/browser.py finds the same folder.
browser=$(cd "$(dirname "$0")/../tests/browser" && pwd)
cache=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/zodoor
modules=$cache/npm-$(sha256sum "$browser/package-lock.json" | cut -c1-16)
if [ ! -d "$modules/node_modules" ]; then
  mkdir -p "$cache"
  work=$(mktemp -d "$cache/npm-new.XXXXXX")
  cp "$browser/package.json" "$browser/package-lock.json" "$work/"
  echo "Installing the browser tests' npm packages into $modules"
  (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  mv -T "$work" "$modules" 2>/dev/null || rm -rf "$work"
fi
