#!/usr/bin/env python3
"""Checks that the quoted includes of both programs run only the allowed way.

zodoor/base includes nothing of zodoor outside itself; gamefiles only base; bulletins only
gamefiles and base; console only base; web (the web pages) only base; door anything but the
modes at the zodoor/ root; zospy (the players' viewer) only base, gamefiles and bulletins of
zodoor; hxnetapp nothing of zodoor, and zodoor nothing of hxnetapp or zospy. Test and fuzz
files count as part of the folder they sit in. A family's private header (foo_host.h,
foo_internal.h) is included only by its own files beside it: foo.cc, its platform parts
foo-posix.cc and foo-win32.cc, and their tests and fuzz targets. Prints each include that
breaks either rule; exits 1 if any.

Usage: include_direction.py [SOURCE_DIR]   (default: the checkout this script sits in)
"""
import pathlib
import re
import sys

# The folders each folder may include from, besides itself. None: anything of zodoor.
ALLOWED = {
    "zodoor/base": set(),
    "zodoor/gamefiles": {"zodoor/base"},
    "zodoor/bulletins": {"zodoor/gamefiles", "zodoor/base"},
    "zodoor/console": {"zodoor/base"},
    "zodoor/web": {"zodoor/base"},
    "zodoor/door": {"zodoor/base", "zodoor/gamefiles", "zodoor/bulletins", "zodoor/console"},
    "zodoor": None,
    "hxnetapp": set(),
    "zospy": {"zodoor/base", "zodoor/gamefiles", "zodoor/bulletins"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
PRIVATE = re.compile(r"(.+)_(host|internal)\.h$")


def private_to(target, source):
    """False when target is a family's private header and source is not of that family."""
    private = PRIVATE.fullmatch(target)
    if not private:
        return True
    family = pathlib.PurePosixPath(private.group(1))
    if family.parent != source.parent:
        return False
    pattern = re.escape(family.name) + r"(-posix|-win32)?(_test|_fuzz)?\.cc"
    return re.fullmatch(pattern, source.name) is not None


def folder_of(path):
    """The folder of ALLOWED that path (relative to the checkout) belongs to, or None."""
    parent = str(pathlib.PurePosixPath(path).parent)
    if parent in ALLOWED:
        return parent
    top = parent.split("/")[0]
    return top if top in ALLOWED else None


def offences(root):
    found = []
    for program in ("zodoor", "hxnetapp", "zospy"):
        for source in sorted((root / program).rglob("*")):
            if source.suffix not in (".h", ".cc"):
                continue
            here = folder_of(source.relative_to(root).as_posix())
            text = source.read_text(encoding="latin-1")
            relative = pathlib.PurePosixPath(source.relative_to(root).as_posix())
            for target in INCLUDE.findall(text):
                if not private_to(target, relative):
                    found.append(f"{relative} includes {target}, private to its own family")
                    continue
                there = folder_of(target)
                if there is None or there == here:
                    continue
                allowed = ALLOWED[here]
                if here == "hxnetapp" or there == "hxnetapp":
                    bad = True
                elif there == "zospy":
                    bad = True
                else:
                    bad = allowed is not None and there not in allowed
                if bad:
                    found.append(f"{source.relative_to(root)} includes {target}")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    found = offences(root.resolve())
    for line in found:
        print(line)
    print(f"{len(found)} includes against the direction or of another family's private header")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
