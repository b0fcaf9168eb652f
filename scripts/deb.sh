#!/usr/bin/env bash
# Makes the Debian package of one build: what `cmake --install` puts under /usr, the programs
# stripped, the dependencies on shared libraries worked out by dpkg-shlibdeps, the Architecture
# that of the build's compiler. Prints the package's path.
# Usage: scripts/deb.sh BUILD-DIR OUT-DIR   (writes OUT-DIR/zodoor_VERSION_ARCH.deb)
# A cross build needs the target's libraries installed for its architecture (multiarch:
# libc6:arm64 and so on), where dpkg-shlibdeps finds the packages that hold them.
set -euo pipefail
[ $# -eq 2 ] || { echo "Usage: scripts/deb.sh BUILD-DIR OUT-DIR" >&2; exit 2; }
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cached CMAKE_PROJECT_VERSION)
triplet=$(cached ZODOOR_TARGET_TRIPLET)
arch=$(dpkg-architecture -f -t "$triplet" -qDEB_HOST_ARCH 2>/dev/null)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
# As dh_strip does: the symbols and the build notes out of the programs.
for program in "$root"/usr/bin/*; do
  "$triplet-strip" --remove-section=.comment --remove-section=.note --strip-unneeded "$program"
done

# dpkg-shlibdeps reads the package's name from a source tree's debian/control.
mkdir -p "$stage/debian"
printf 'Source: zodoor\n\nPackage: zodoor\nArchitecture: any\n' >"$stage/debian/control"
depends=$(cd "$stage" && DEB_HOST_ARCH=$arch dpkg-shlibdeps -O -e root/usr/bin/zodoor \
  -e root/usr/bin/hxnetapp -e root/usr/bin/zospy 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
if [ -z "$depends" ]; then
  echo "dpkg-shlibdeps found no package for the libraries of the $arch programs" >&2
  exit 1
fi

mkdir -p "$root/DEBIAN"
cat >"$root/DEBIAN/control" <<CONTROL
Package: zodoor
Version: $version
Architecture: $arch
Maintainer: ZODOOR developers <maintainers@users.noreply.c-seed-46b9bedf.example>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Section: comm
Priority: optional
Description: statistics door and bulletins for the BBS game ZOR, with HXNETAPP and ZOSPY
 ZODOOR ("Zor Stats (The Door) v$version") serves the sysops and callers of a
 league of bulletin-board systems that play the inter-BBS strategy game ZOR.
 Run by the sysop, it writes the league standings, route and spy bulletins
 from the game's files; started by the BBS as a door, it gives callers a
 full-screen ANSI menu system to compare planets and empires and work out
 the military situation from spy reports.
 .
 HXNETAPP is the questionnaire a sysop runs once to apply for a node number
 in the HXNet gaming network.
 .
 ZOSPY is the players' viewer of the spy database SPYDATA.DAT that a BBS
 offers for download: a full-screen list on the terminal, or CSV, JSON and
 a web page for spreadsheets and league web sites.
CONTROL
(cd "$root" && find usr -type f -printf '%P\0' | sort -z | sed -z 's|^|usr/|' |
  xargs -0 md5sum) >"$root/DEBIAN/md5sums"
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root"/usr/bin/*

package=$out/zodoor_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
