#!/usr/bin/env bash
# The wine setting of the Windows build's tests: one wine prefix for the build and one wine
# server for the whole run, kept alive between the test programs so that each starts at once.
# Sourced, it exports the setting and starts the server; run with a command, it also runs the
# command in that setting. The prefix is build-windows/wine unless WINEPREFIX is set.
#   scripts/wine-env.sh ctest --test-dir build-windows
_wine_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$_wine_root/build-windows/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: the programs need neither, and their installers would wait for a download.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"
export WINELOADER=/usr/lib/wine/wine64
mkdir -p "$WINEPREFIX"
# wineboot writes this file at once; the registry files only when the server saves them.
if [ ! -e "$WINEPREFIX/.update-timestamp" ]; then
  echo "Creating the wine prefix $WINEPREFIX"
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
fi
# Stays up 120 seconds after its last program ends; scripts/test.sh ends it when done.
/usr/lib/wine/wineserver -p120 >/dev/null 2>&1 || true
# The server's first program starts wine's own services, which would keep that program's
# output pipes open as long as they run: they start here, on no pipe of a test's.
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
unset _wine_root
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ $# -gt 0 ]; then
  exec "$@"
fi
