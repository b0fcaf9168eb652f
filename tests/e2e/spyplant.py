"""Small door directories with planted game files: standings lists, a node list, a planet file
and spy reports in either byte layout, for the calculations and view menu scenarios."""
import os
import shutil
import struct
import tempfile
import unittest

import doorvisit
import termharness

# Unit values of ZODOOR.CFG lines 12 to 19, chosen so the estimate can be worked out by hand.
UNITS = {"agent": 100, "region": 50, "carrier": 40, "tank": 20,
         "missile": 8, "jet": 5, "trooper": 1, "commander": 30}

PLANET_RECORD = 1448
EMPIRE_ENTRY = 31
NAME_FIELD = 23


def crlf(lines):
    return b"".join(line.encode("cp437") + b"\r\n" for line in lines)


def standings_line(rank, name, value, planet=""):
    """One entry line at the game's fixed columns."""
    line = " %3s  %-30s %10s" % (rank, name, value)
    if planet:
        line += "    " + planet
    return line


def standings(entries):
    """A player list: two heading lines, the last with hyphens, then the entries."""
    lines = ["        Player standings", " ---  " + "-" * 30 + " " + "-" * 10]
    for rank, (name, value, planet) in enumerate(entries, 1):
        lines.append(standings_line(rank, name, value, planet))
    return crlf(lines)


def planet_file(version, planets):
    """planets: {planet number: {slot: raw name bytes}}; unset bytes are zero."""
    table = 3 if version == "960" else 5
    size = max(planets) * PLANET_RECORD
    data = bytearray(size)
    for planet, slots in planets.items():
        for slot, raw in slots.items():
            start = (planet - 1) * PLANET_RECORD + table + (slot - 1) * EMPIRE_ENTRY
            field = raw.ljust(NAME_FIELD, b" ")[:NAME_FIELD]
            data[start:start + NAME_FIELD] = field
    return bytes(data)


def spy_file(version, reports, planets=4):
    """reports: {(planet, slot): dict(flag, troopers, jets, missiles, tanks, regions, morale)}."""
    size = 32 if version == "960" else 30
    head = 0 if version == "960" else 2
    planets = max([planets] + [planet for planet, _ in reports])
    data = bytearray(head + planets * 25 * size)
    for (planet, slot), r in reports.items():
        start = head + ((planet - 1) * 25 + (slot - 1)) * size
        if version == "960":
            record = struct.pack("<6ih6x", r.get("flag", 1), r["troopers"], r["jets"],
                                 r["missiles"], r["tanks"], r["regions"], r["morale"])
        else:
            record = struct.pack("<5i2h6x", r.get("flag", 1), r["troopers"], r["jets"],
                                 r["missiles"], r["tanks"], r["morale"], r["regions"])
        data[start:start + size] = record
    return bytes(data)


def config(game_dir, data_dir, version, door_dir=".", units=None):
    values = dict(UNITS, **(units or {}))
    lines = ["line %d" % n for n in range(1, 9)]
    lines += [door_dir, game_dir, data_dir]
    lines += [str(values[k]) for k in
              ("agent", "region", "carrier", "tank", "missile", "jet", "trooper", "commander")]
    lines.append(version)
    return crlf(lines)


def node_list(names):
    out = []
    for number, name in enumerate(names, 1):
        out += [str(number), name, "", "", "", "", ""]
    return crlf(out)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def door_dir(root, version="960", worth=None, regions=None, scores=None, planets=None,
             reports=None, version_line=None, nodes=("Star Port", "Dark Side", "Omega BBS"),
             units=None):
    """Writes ZODOOR.CFG, ZONODES.DAT and the game files under root; None leaves a list out.
    units overrides some of the unit values."""
    game = os.path.join(root, "game")
    data = os.path.join(root, "data")
    os.makedirs(game, exist_ok=True)
    os.makedirs(data, exist_ok=True)
    write(os.path.join(root, "ZODOOR.CFG"),
          config(game, data, version if version_line is None else version_line, root, units))
    write(os.path.join(root, "ZONODES.DAT"), node_list(nodes))
    for name, entries in (("PLYWORTH.TXT", worth), ("PLYREG.TXT", regions),
                          ("PLYSCORE.TXT", scores)):
        if entries is not None:
            write(os.path.join(game, name), standings(entries))
    if planets is not None:
        write(os.path.join(data, "PLANET.ZOR"), planet_file(version, planets))
    if reports is not None:
        write(os.path.join(data, "SPY.ZO"), spy_file(version, reports))
    return root


MAIN_PROMPT = "(V)iew, (S)tats, (R)eports, (C)alculations, (H)elp, E(x)it"


def door_sys(root):
    """A DOOR.SYS of a remote caller on node 1 with ANSI colour, in root/node1."""
    path = os.path.join(root, "node1", "DOOR.SYS")
    write(path, doorvisit.door_sys(1, "Remote Caller"))
    return path


def start_door(root, mode="pty"):
    """Starts a door visit in root, answers the start question and waits for the main menu:
    over a pseudo-terminal a local visit, over standard input/output a remote caller with a
    drop file. The caller closes the returned terminal."""
    tail = "LOCAL" if mode == "pty" else door_sys(root)
    term = termharness.Terminal([termharness.program("zodoor"), tail], cwd=root,
                                env={"LANG": "C", "LC_ALL": "C"}, mode=mode)
    try:
        term.wait_for("Run Zor Stats (The Door)? (Y/n)")
        term.send("y")
        term.wait_for(MAIN_PROMPT, timeout=10)
    except BaseException:
        term.close()
        raise
    return term


class DoorCase(unittest.TestCase):
    """A scenario in a fresh door directory (self.root) with the terminals it starts."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zodoor")
        self.addCleanup(shutil.rmtree, self.root, True)

    def door(self, mode="pty"):
        term = start_door(self.root, mode)
        self.addCleanup(term.close)
        return term

    def answer(self, term, text, then):
        """A typed answer ended with Enter; waits until then is on the screen."""
        term.send(text + "\r")
        term.wait_for(then)

    def assert_rows(self, term, expected):
        """expected: (row, column, text) each exactly on the screen."""
        for row, col, text in expected:
            self.assertEqual(term.at(row, col, len(text)), text,
                             "row %d col %d:\n%s" % (row, col, term.text()))

    def assert_key_asks_again(self, term, key, prompt):
        term.send(key)
        term.settle()
        self.assertIn(prompt, term.row(21))

    def assert_list_then_frame(self, term, key, shown, prompt):
        """key opens a paged name list holding shown; after it the frame is drawn again."""
        term.send(key)
        term.wait_for("Continue (Y/n)")
        self.assertIn(shown, term.text())
        term.send("n")
        term.wait_for(prompt)
        self.assertIn("Zor Stats (The Door) v1.21", term.row(1))
