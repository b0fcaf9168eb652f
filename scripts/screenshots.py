#!/usr/bin/python3
"""Renders the README's pictures into docs/images/: the sample league's three bulletins as
ZODOOR writes them, and door, HXNETAPP and ZOSPY screens from scripted runs read through the
pyte terminal emulator, each saved as CP437 ANSI and turned into a PNG by ansilove; the
bulletins' web pages (as -HTML writes them) and ZOSPY's web page of the sample league's spy
reports as Debian's chromium shows them.

Usage: scripts/screenshots.py BUILD_DIR OUT_DIR (scripts/screenshots.sh builds and calls it)."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
os.environ.setdefault("BUILD_DIR", sys.argv[1] if len(sys.argv) > 1 else "build")

import browser  # noqa: E402
from doorvisit import MAIN_PROMPT, PLAYER_PROMPT, STATS_PROMPT, Caller  # noqa: E402
from termharness import Terminal, program  # noqa: E402
from test_hxnetapp import to_correction  # noqa: E402

OUT = os.path.abspath(sys.argv[2] if len(sys.argv) > 2
                      else os.path.join(SOURCE, "docs", "images"))
CP437_ENV = {"LANG": "C", "LC_ALL": "C", "ZODOOR_NO_PAUSE": "1", "HXNETAPP_TODAY": "2026-12-20"}

# pyte's colour names to the ANSI colour numbers; a "bright" name is the bold form.
COLOUR_NUMBERS = {"black": 0, "red": 1, "green": 2, "brown": 3, "blue": 4, "magenta": 5,
                  "cyan": 6, "white": 7}
MAX_BYTES = 200 * 1000  # each picture, so the README stays light
SETTLE = 0.3  # seconds of quiet before a picture is taken


def colour(name, default):
    bright = name.startswith("bright")
    return COLOUR_NUMBERS.get(name[6:] if bright else name, default), bright


def screen_as_ansi(term):
    """The emulator's screen as CP437 ANSI: every row placed by position, colours as shown."""
    out = bytearray(b"\x1b[0m\x1b[2J")
    for row in range(term.screen.lines):
        out += b"\x1b[%d;1H" % (row + 1)
        last = None
        line = term.screen.buffer[row]
        cells = [line[col] for col in range(term.screen.columns)]
        while cells and cells[-1].data == " " and cells[-1].bg in ("default", "black"):
            cells.pop()
        for cell in cells:
            fg, bright_fg = colour(cell.fg, 7)
            bg, _ = colour(cell.bg, 0)
            look = (fg, bg, bool(cell.bold) or bright_fg)
            if look != last:
                codes = ["0"] + (["1"] if look[2] else []) + [str(30 + fg), str(40 + bg)]
                out += b"\x1b[" + ";".join(codes).encode() + b"m"
                last = look
            out += cell.data.encode("cp437", errors="replace")
    return bytes(out + b"\x1b[0m")


def render(name, ansi):
    """Writes NAME.ans beside the PNG's work and NAME.png into OUT through ansilove."""
    work = tempfile.mkdtemp(prefix="screenshot-")
    try:
        source = os.path.join(work, name + ".ans")
        with open(source, "wb") as f:
            f.write(ansi)
        target = os.path.join(OUT, name + ".png")
        subprocess.run(["ansilove", "-q", "-o", target, source], check=True)
        check_size(target)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def door_sys():
    lines = ["x"] * 52
    lines[0], lines[3], lines[9], lines[18], lines[19] = "COM1:", "1", "Jo Caller", "60", "GR"
    return ("\r\n".join(lines) + "\r\n").encode()


def check_size(target):
    size = os.path.getsize(target)
    print("%-36s %7d bytes" % (target, size))
    if size > MAX_BYTES:
        raise SystemExit("%s is larger than %d bytes" % (target, MAX_BYTES))


def bulletins(league):
    site = os.path.join(league, "site")
    os.mkdir(site)
    for mode in ("BULL", "ROUTEINFO", "SPYDATA"):
        subprocess.run([program("zodoor"), mode, "-HTML", site], cwd=league,
                       env=dict(os.environ, **CP437_ENV), stdout=subprocess.DEVNULL, check=True)
    shots = []
    for name, picture in (("ZODOOR", "bulletin-league"), ("ROUTES", "bulletin-routes"),
                          ("SPYDATA", "bulletin-spy")):
        with open(os.path.join(league, name + ".ANS"), "rb") as f:
            render(picture, f.read())
        shots += [os.path.join(site, name + ".HTM"), os.path.join(OUT, "web-" + picture + ".png")]
    for target in browser.run_script("screenshot.js", *shots, timeout=120):
        check_size(target)


def door_screens(league):
    with open(os.path.join(league, "DOOR.SYS"), "wb") as f:
        f.write(door_sys())
    with Caller(Terminal([program("zodoor"), "DOOR.SYS"], cwd=league, env=CP437_ENV)) as t:
        t.start()
        t.settle(SETTLE)
        render("door-main-menu", screen_as_ansi(t))
        t.key("s", STATS_PROMPT, SETTLE)
        render("door-stats-menu", screen_as_ansi(t))
        t.key("p", PLAYER_PROMPT, SETTLE)
        t.key("y", "Name: ", SETTLE)
        t.key("Indigo Tribe\r", "Add to Report? (y/N)", SETTLE)
        t.key("n", PLAYER_PROMPT, SETTLE)
        t.key("t", "Name: ", SETTLE)
        t.key("Glass Pact\r", "Add to Report? (y/N)", SETTLE)
        render("door-player-comparison", screen_as_ansi(t))
        t.key("n", PLAYER_PROMPT, SETTLE)
        t.key("x", MAIN_PROMPT, SETTLE)
        t.key("c", "(E)nter Opponents Name, (L)ist Players, (C)alculator, E(x)it", SETTLE)
        t.key("e", "Enter Opponents Name: (?) to list, (X=Exit)", SETTLE)
        t.key("Electric Company\r", "Enter Opponents Planet Number: (?) to list, (X=Exit).", SETTLE)
        t.key("1\r", "Enter Opponents Empire Letter: (?) to list, (X=Exit).", SETTLE)
        t.key("B\r", "Your Jets:", SETTLE)
        t.key("1200\r", "Your Tanks:", SETTLE)
        t.key("900\r", "Your Troopers:", SETTLE)
        t.key("25000\r", "Compare another Empire? (Y/n)", SETTLE)
        render("door-spy-comparison", screen_as_ansi(t))


def zospy_pictures(league):
    """The list of the league's spy reports sorted by net worth, and the web page of them."""
    with Terminal([program("zospy"), "SPYDATA.DAT"], cwd=league, env=CP437_ENV) as t:
        t.wait_for("reports")
        t.send("n")
        t.wait_for("largest first")
        t.send("\x1b[H")
        t.settle(SETTLE)
        render("zospy-list", screen_as_ansi(t))
        t.send("q")
    page = os.path.join(league, "spy.html")
    with open(page, "wb") as f:
        f.write(subprocess.run([program("zospy"), "--html", "SPYDATA.DAT"], cwd=league,
                               capture_output=True, check=True).stdout)
    target = os.path.join(OUT, "zospy-page.png")
    browser.run_script("spy_page.js", page, "Net worth", "", target)
    check_size(target)


def hxnetapp_correction(work):
    with Terminal([program("hxnetapp")], cwd=work, env=CP437_ENV) as t:
        to_correction(t)
        t.settle(SETTLE)
        render("hxnetapp-correction", screen_as_ansi(t))


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="screenshots-")
    try:
        league = os.path.join(work, "league")
        shutil.copytree(os.path.join(SOURCE, "sample", "league"), league)
        bulletins(league)
        door_screens(league)
        zospy_pictures(league)
        os.makedirs(os.path.join(work, "hxnetapp"))
        hxnetapp_correction(os.path.join(work, "hxnetapp"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
