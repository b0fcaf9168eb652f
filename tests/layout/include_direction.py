#!/usr/bin/env python3
"""Checks that the quoted includes of both programs run only the allowed way.

zodoor/base includes nothing of zodoor outside itself; gamefiles only base; bulletins only
gamefiles and base; console only base; door anything but the modes at the zodoor/ root;
hxnetapp nothing of zodoor, and zodoor nothing of hxnetapp. Test and fuzz files count as part
of the folder they sit in. Prints each include that runs against the direction; exits 1 if any.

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
    "zodoor/door": {"zodoor/base", "zodoor/gamefiles", "zodoor/bulletins", "zodoor/console"},
    "zodoor": None,
    "hxnetapp": set(),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """The folder of ALLOWED that path (relative to the checkout) belongs to, or None."""
    parent = str(pathlib.PurePosixPath(path).parent)
    if parent in ALLOWED:
        return parent
    top = parent.split("/")[0]
    return top if top in ALLOWED else None


def offences(root):
    found = []
    for program in ("zodoor", "hxnetapp"):
        for source in sorted((root / program).rglob("*")):
            if source.suffix not in (".h", ".cc"):
                continue
            here = folder_of(source.relative_to(root).as_posix())
            text = source.read_text(encoding="latin-1")
            for target in INCLUDE.findall(text):
                there = folder_of(target)
                if there is None or there == here:
                    continue
                allowed = ALLOWED[here]
                if here == "hxnetapp" or there == "hxnetapp":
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
    print(f"{len(found)} includes against the direction")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
