"""A door directory with a small league for door-visit tests, and a caller who visits it."""
import os
import shutil
import tempfile
import time

from termharness import Terminal, program

# Colour number to how pyte shows it: (foreground name, bold).
COLOURS = {
    0: ("black", False), 1: ("blue", False), 2: ("green", False), 3: ("cyan", False),
    4: ("red", False), 5: ("magenta", False), 6: ("brown", False), 7: ("white", False),
    8: ("black", True), 9: ("blue", True), 10: ("green", True), 11: ("cyan", True),
    12: ("red", True), 13: ("magenta", True), 14: ("brown", True), 15: ("white", True),
}
BACKGROUNDS = {0: "black", 1: "blue", 2: "green", 3: "cyan", 4: "red", 5: "magenta",
               6: "brown", 7: "white"}

MAIN_PROMPT = "(V)iew, (S)tats, (R)eports, (C)alculations, (H)elp, E(x)it"
STATS_PROMPT = "(M)ilitary, (P)layer, Planet(B)bs, E(x)it"
PLANET_PROMPT = "(L)ist Planets, (V)iew Report, (K)ill Report, E(x)it"
PLAYER_PROMPT = "(L)ist Players, (V)iew Report, (K)ill Report, E(x)it"
MILITARY_PROMPT = "(C)alculate again, (V)iew Report, (K)ill Report, E(x)it"


def score_line(rank, name, value, planet=None):
    """One standings line at the game's columns: rank 2-4, name 7-36, value 38-47, planet 52-."""
    line = " %3s  %-30s %-10s" % (rank, name, value)
    if planet is not None:
        line += "    " + planet
    return line


def dos_text(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp437")


def door_sys(node=1, name="Test Caller", seconds_left="3600", minutes_left="60", graphics="GR"):
    """The bytes of a DOOR.SYS of a remote caller on that node with that much time left (an empty
    minutes line leaves the seconds line to say it) and that graphics flag."""
    lines = ["COM1:", "38400", "8", str(node), "N", "Y", "Y", "Y", "Y", name, "Somewhere", "", "",
             "", "100", "5", "", seconds_left, minutes_left, graphics, "23", "Y"]
    return dos_text(lines + [""] * 9)


class League:
    """A temporary door directory (ZODOOR.CFG, HELP.ANS, ZONODES.DAT) and a game directory."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="zodoor-visit-")
        self.door = os.path.join(self.root, "door")
        self.game = os.path.join(self.root, "game")
        os.makedirs(self.door)
        os.makedirs(self.game)
        cfg = ["line %d" % n for n in range(1, 9)]
        cfg += [self.door, self.game, self.game]
        cfg += ["1000", "100", "25", "50", "75", "20", "1", "300", "960"]
        self.write_door("ZODOOR.CFG", dos_text(cfg))

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def write_door(self, name, data):
        with open(os.path.join(self.door, name), "wb") as f:
            f.write(data)

    def write_game(self, name, data):
        with open(os.path.join(self.game, name), "wb") as f:
            f.write(data)

    def door_file(self, name):
        path = os.path.join(self.door, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def score_list(self, name, entries, heading="Standings"):
        """entries: (name, value) or (name, value, planet), ranked from 1 in order."""
        lines = ["  " + heading, " ---  " + "-" * 30 + " " + "-" * 10]
        for rank, entry in enumerate(entries, 1):
            lines.append(score_line(rank, *entry))
        self.write_game(name, dos_text(lines))

    def nodes(self, names):
        lines = []
        for number, name in enumerate(names, 1):
            lines += [str(number), name, "x", "x", "x", "x", "x"]
        self.write_door("ZONODES.DAT", dos_text(lines))

    def visit(self, mode="pty", node=None, graphics="GR", answer_probes=True):
        """Starts a visit: a local one over a pseudo-terminal, or a caller with DOOR.SYS over
        standard input/output."""
        if mode == "pty":
            argv = [program("zodoor"), "LOCAL"]
        else:
            # Each node's drop file lies in a directory of its own, as BBSs write them.
            node_dir = "node%d" % (node or 1)
            os.makedirs(os.path.join(self.door, node_dir), exist_ok=True)
            drop = os.path.join(node_dir, "DOOR.SYS")
            self.write_door(drop, door_sys(node or 1, graphics=graphics))
            argv = [program("zodoor"), drop]
        env = {"LANG": "C", "LC_ALL": "C", "TERM": "ansi"}
        return Caller(Terminal(argv, cwd=self.door, env=env, mode=mode,
                               answer_probes=answer_probes))


class Caller:
    """The caller's side of a visit, with helpers for the door's screens."""

    def __init__(self, term):
        self.term = term

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.term.close()

    def __getattr__(self, name):
        return getattr(self.term, name)

    def start(self):
        """Answers the start question and waits for the main menu."""
        self.term.wait_for("Run Zor Stats (The Door)? (Y/n)")
        self.term.send("y")
        self.term.wait_for(MAIN_PROMPT)
        self.term.settle(0.2)

    def key(self, keys, wait=None, settle=0.15):
        self.term.send(keys)
        if wait:
            self.term.wait_for(wait)
        self.term.settle(settle)

    def colour(self, row, col):
        cell = self.term.cell(row, col)
        for number, (fg, bold) in COLOURS.items():
            if cell.fg == fg and bool(cell.bold) == bold:
                return number
        return None

    def background(self, row, col):
        bg = self.term.cell(row, col).bg
        for number, name in BACKGROUNDS.items():
            if bg == name:
                return number
        return 0 if bg == "default" else None

    def wait_gone(self, text, timeout=5.0):
        deadline = time.monotonic() + timeout
        while text in self.term.text():
            if time.monotonic() > deadline:
                raise AssertionError("%r still on screen:\n%s" % (text, self.term.text()))
            self.term.pump(0.05)
