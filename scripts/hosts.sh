#!/usr/bin/env bash
# Runs the door under real BBS hosts (ENiGMA½, WWIV 5, Envy) through their harnesses in the
# shared folder, against this checkout's build, and prints each harness's failures and summary
# line ("N passed, M failed"). The hosts are built once into WORKDIR and reused after.
# Usage: scripts/hosts.sh [enigma|wwiv|envy|all] [WORKDIR]
#   default host: all; default WORKDIR: ${XDG_CACHE_HOME:-~/.cache}/zodoor-hosts
# Env:  ZODOOR_BUILD  the build holding zodoor (build/ of this checkout)
#       ZODOOR_HOSTS  the harnesses' folder (found beside the checkout or its main repository)
# Exit code 0 when every check of every host run passed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
work=${2:-${XDG_CACHE_HOME:-$HOME/.cache}/zodoor-hosts}
export ZODOOR_BUILD=${ZODOOR_BUILD:-$root/build}

case $which in
  enigma | wwiv | envy) hosts=("$which") ;;
  all) hosts=(enigma wwiv envy) ;;
  *) echo "usage: scripts/hosts.sh [enigma|wwiv|envy|all] [WORKDIR]" >&2; exit 2 ;;
esac
[ -x "$ZODOOR_BUILD/zodoor" ] || { echo "no zodoor in $ZODOOR_BUILD: build the project first" >&2; exit 2; }

# The shared folder lies beside the repository: beside this checkout, or beside the main
# repository of a git worktree.
if [ -z "${ZODOOR_HOSTS:-}" ]; then
  common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  for candidate in "$root/../shared/hosts" ${common:+"$common/../../shared/hosts"}; do
    [ -f "$candidate/run.sh" ] && { ZODOOR_HOSTS=$(cd "$candidate" && pwd); break; }
  done
fi
[ -n "${ZODOOR_HOSTS:-}" ] && [ -f "$ZODOOR_HOSTS/run.sh" ] ||
  { echo "the host harnesses are not found: set ZODOOR_HOSTS to the shared hosts/ folder" >&2; exit 2; }

# The harness of each host: a mended copy under tests/hosts/ where there is one (its README
# says why), else the shared one.
harness() {
  local shared=$ZODOOR_HOSTS/$1/run.sh
  [ "$1" = enigma ] && shared=$ZODOOR_HOSTS/run.sh
  if [ -f "$root/tests/hosts/$1/run.sh" ]; then echo "$root/tests/hosts/$1/run.sh"; else echo "$shared"; fi
}

mkdir -p "$work" || exit 2
status=0
summaries=()
for host in "${hosts[@]}"; do
  script=$(harness "$host")
  log=$work/$host.log
  echo "== $host: $script (log $log)"
  # The harnesses read the league from the current directory's sample/, as the project root.
  (cd "$root" && ZODOOR_HOSTS=$ZODOOR_HOSTS bash "$script" "$work/$host") >"$log" 2>&1
  code=$?
  grep -E '^FAIL ' "$log"
  summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$log" | tail -n 1)
  [ -n "$summary" ] || summary="no summary (exit code $code): see $log"
  [ "$code" -eq 0 ] || status=1
  summaries+=("$host: $summary")
done
printf '%s\n' "${summaries[@]}"
exit $status
