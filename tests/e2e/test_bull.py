"""ZODOOR BULL on small leagues: both bulletins and the console lines, byte for byte."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from termharness import SOURCE_DIR, Terminal, program

FIXTURES = os.path.join(SOURCE_DIR, "tests", "fixtures", "bull")
LEAGUE = os.path.join(FIXTURES, "league", "input")
# A league of the synthetic-league tool with its planted awkward cases.
AWKWARD = os.path.join(SOURCE_DIR, "tests", "fixtures", "league950-awkward")
BULLETINS = ("ZODOOR.ASC", "ZODOOR.ANS")
OLD = b"yesterday's bulletin\r\n"


def remove(*parts):
    """A setup step that deletes one file of the league."""
    return lambda d: os.remove(os.path.join(d, *parts))


def write(name, data):
    """A setup step that writes one file of the league."""
    def step(d):
        with open(os.path.join(d, name), "wb") as f:
            f.write(data)
    return step


class BullTest(unittest.TestCase):
    def setUp(self):
        self.fresh_league()

    def fresh_league(self, league=LEAGUE):
        """A scratch copy of a fixture league becomes the current one."""
        parent = tempfile.mkdtemp(prefix="zodoor_bull_")
        self.addCleanup(shutil.rmtree, parent)
        self.dir = os.path.join(parent, "league")
        shutil.copytree(league, self.dir)

    def run_bull(self):
        env = dict(os.environ, ZODOOR_NO_PAUSE="1")
        return subprocess.run([program("zodoor"), "BULL"], cwd=self.dir, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=60, env=env)

    def read(self, *parts):
        with open(os.path.join(*parts), "rb") as f:
            return f.read()

    def assert_matches_golden(self, case, result, code=0):
        expected = os.path.join(FIXTURES, case)
        self.assertEqual(result.returncode, code, result.stderr)
        self.assertEqual(result.stdout, self.read(expected, "console.txt"))
        for name in BULLETINS:
            golden = os.path.join(expected, name)
            if os.path.exists(golden):
                self.assertEqual(self.read(self.dir, name), self.read(golden), name)
            else:
                self.assertFalse(os.path.exists(os.path.join(self.dir, name)), name)

    def test_golden_bulletins(self):
        cases = [
            # 30- and 40-character planets and empire names, blanks and case differences,
            # duplicate lines, an empire missing from one list, a last record of two lines.
            ("league", LEAGUE, [], 0),
            # NUL and CR bytes in names, a lower-case file name, a 10-character value with
            # commas, one empire name on two planets, a planet field in capitals.
            ("league950-awkward", AWKWARD, [], 0),
            ("empty-node-list", LEAGUE, [write("ZONODES.DAT", b"")], 0),
            # A missing list is a warning on standard error: the planets without empires.
            ("missing-list", LEAGUE, [remove("game", "WORTHREG.TXT")], 0),
            # The old pair stays as it was, and the exit code says that nothing was written.
            ("no-node-list", LEAGUE, [remove("ZONODES.DAT"), write("ZODOOR.ASC", OLD),
                                      write("ZODOOR.ANS", OLD)], 3),
        ]
        for case, league, steps, code in cases:
            with self.subTest(case=case):
                self.fresh_league(league)
                for step in steps:
                    step(self.dir)
                self.assert_matches_golden(case, self.run_bull(), code)

    def test_second_run_rebuilds_instead_of_appending(self):
        self.run_bull()
        self.assert_matches_golden("league", self.run_bull())

    def test_table_lines_have_their_widths(self):
        self.run_bull()
        asc = self.read(self.dir, "ZODOOR.ASC").split(b"\r\n")
        self.assertEqual(asc[-1], b"")
        for line in asc[2:-2]:
            self.assertEqual(len(line), 75, line)
        ans = self.read(self.dir, "ZODOOR.ANS").split(b"\r\n")
        for line in ans[2:-2]:
            self.assertEqual(len(re.sub(rb"\x1b\[[0-9;]*m", b"", line)), 78, line)

    def test_a_huge_name_and_control_bytes_in_the_node_list(self):
        huge = b"Big" + b"x" * (1 << 20)
        controls = b"Ctl\x00\x07\x1bName"
        record = lambda number, name: number + b"\r\n" + name + b"\r\nsysop\r\n\r\n\r\n\r\n\r\n"
        write("ZONODES.DAT", record(b"1", huge) + record(b"2", controls) +
              record(b"3", b"Alpha BBS"))(self.dir)
        result = self.run_bull()
        self.assertEqual(result.returncode, 0)
        rows = [line for line in self.read(self.dir, "ZODOOR.ASC").split(b"\r\n")
                if line.startswith(b"| ") and b"Per Region" not in line and b"Names" not in line]
        blank = b"|             |              |             |"
        red_dawn = b"|      98765  |     1234567  |         120 |"
        self.assertEqual(rows[:4], [b"| " + huge[:29] + blank,
                                    b"| " + controls.ljust(29) + blank,
                                    b"| " + b"Alpha BBS".ljust(29) + blank,
                                    b"| " + b"Red Dawn".ljust(29) + red_dawn])
        self.assertIn(b"\x1b[1;37m " + huge[:30] + b" \x1b[0;34m", self.read(self.dir, "ZODOOR.ANS"))

    def test_missing_or_short_configuration_ends_with_the_fatal_report(self):
        for data, message in ((None, b"File not found"), (b"\r\n" * 9, b"Input Past End")):
            with self.subTest(message=message):
                path = os.path.join(self.dir, "ZODOOR.CFG")
                if data is None:
                    os.remove(path)
                else:
                    write("ZODOOR.CFG", data)(self.dir)
                result = self.run_bull()
                self.assertIn(message, result.stdout)
                self.assertIn(b"DoorFrame: ERROR #  53 " if data is None else
                              b"DoorFrame: ERROR #  62 ", self.read(self.dir, "DFRAME.ERR"))
                for name in BULLETINS:
                    self.assertFalse(os.path.exists(os.path.join(self.dir, name)), name)

    def test_terminal_shows_progress_in_colour(self):
        with Terminal([program("zodoor"), "BULL"], cwd=self.dir) as term:
            self.assertEqual(term.wait_exit(), 0)
            row = next(n for n in range(1, 26) if term.row(n).startswith("Updating: "))
            label, planet = term.cell(row, 1), term.cell(row, 11)
            self.assertEqual((label.fg, label.bold), ("magenta", True))
            self.assertEqual((planet.fg, planet.bold), ("green", True))


if __name__ == "__main__":
    unittest.main()
