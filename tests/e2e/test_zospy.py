"""ZOSPY as a player runs it on a downloaded SPYDATA.DAT: CSV and JSON of every field, what the
generator wrote read back against its plain bulletin, bad files told apart with a message and
an exit code, and the full-screen list driven with keys and read through a terminal emulator."""
import csv
import decimal
import io
import json
import math
import os
import random
import re
import shutil
import struct
import tempfile
import unittest

from spyrecords import FIELDS, record, sample_league, synthetic_league, unpack
from termharness import Terminal, program, run

ZOSPY = program("zospy")
LEAGUES = {
    "awkward-950": ["--planets", "12", "--empires", "25,0,13,1", "--version", "950", "--seed",
                    "11", "--awkward", "--spy-all", "--routes", "none"],
    "plain-960": ["--planets", "30", "--empires", "6", "--version", "960", "--seed", "4",
                  "--spy-all", "--routes", "none"],
}
ENV = {"LANG": "C", "LC_ALL": "C"}

# Records at the edges: every name rule and the extremes of every kind of field.
EDGES = [
    record(bbs=b"Comma, Inc.", empire=b'The "Quoted" One', morale=0, diff=3333),
    record(bbs=b"Back\\slash BBS", empire=b"\x8e\x99\xe1 Caf\x82", morale=100, troopers=47600,
           jets=16300, recommended=-1, diff=-5000),
    record(bbs=b"\x1b[2JEscape", empire=b"Tab\there\x7f", regions=-2**31, troopers=2**31 - 1,
           jets=-2**31, missile_bases=0, tanks=-1, net_worth=0, actual_net_worth=-7,
           recommended=-2**63, diff=99990000),
    record(bbs=b"A" * 32, empire=b" Leading blank", troopers=1, jets=3, recommended=2**63 - 1,
           diff=99990000, actual_net_worth=0),
    # Names that a spreadsheet would run as formulas.
    record(bbs=b'=HYPERLINK("http://x.io","Go")', empire=b"@SUM(A1:A9)"),
    record(bbs=b"+1 Dialup BBS", empire=b"-=[Dark Lords]=-"),
]
EXPECTED_NAMES = [("Comma, Inc.", 'The "Quoted" One'), ("Back\\slash BBS", "ÄÖß Café"),
                  ("?[2JEscape", "Tab?here?"), ("A" * 32, " Leading blank"),
                  ('=HYPERLINK("http://x.io","Go")', "@SUM(A1:A9)"),
                  ("+1 Dialup BBS", "-=[Dark Lords]=-")]
# CSV keeps a spreadsheet from running a name: a single quote before it makes the cell text.
CSV_NAMES = EXPECTED_NAMES[:4] + [("'=HYPERLINK(\"http://x.io\",\"Go\")", "'@SUM(A1:A9)"),
                                  ("'+1 Dialup BBS", "'-=[Dark Lords]=-")]


def exact(units):
    """The ten-thousandths as an exact decimal."""
    return decimal.Decimal(units) / 10000


def bits(value):
    return struct.pack("<d", value)


class Scratch(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zospy_")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def file(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def zospy(self, *args):
        return run([ZOSPY, *args], self.dir, env=ENV, timeout=60)


class ExportTest(Scratch):
    def check_values(self, row, fields, names):
        """row (from CSV text or JSON) holds the fields of the record, in their data forms."""
        self.assertEqual((row["bbs"], row["empire"]), names)
        for name in FIELDS[2:]:
            text = str(row[name])
            if name in ("recommended_attack_points", "diff"):
                self.assertEqual(decimal.Decimal(text), exact(fields[name]), name)
                self.assertFalse("." in text and text.endswith("0"), text)
            elif name in ("defense_strength", "attack_strength", "commanders_required",
                          "carriers_required"):
                self.assertEqual(bits(float(text)), bits(fields[name]), name)
            else:
                self.assertEqual(int(text), fields[name], name)

    def test_csv_and_json_carry_every_field_of_the_edge_records(self):
        path = self.file("SPYDATA.DAT", b"".join(EDGES))
        expected = unpack(b"".join(EDGES))
        result = self.zospy("--csv", path)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(result.stdout.startswith(",".join(FIELDS).encode() + b"\r\n"))
        rows = list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
        self.assertEqual(len(rows), len(EDGES))
        for row, fields, names in zip(rows, expected, CSV_NAMES):
            self.check_values(row, fields, names)
        self.assertIn(b"\r\n\"'=HYPERLINK(\"\"http://x.io\"\",\"\"Go\"\")\",'@SUM(A1:A9),",
                      result.stdout)
        result = self.zospy("--json", path)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        objects = json.loads(result.stdout.decode("utf-8"), parse_float=decimal.Decimal)
        self.assertEqual([list(o) for o in objects], [FIELDS] * len(EDGES))
        for row, fields, names in zip(objects, expected, EXPECTED_NAMES):
            self.check_values(row, fields, names)
        # Every number is a JSON number, the ten-thousandths exact: 0.3333, not 0.33330000.
        self.assertIn(b'"diff":0.3333}', result.stdout)
        self.assertIn(b'"recommended_attack_points":-0.0001,', result.stdout)
        self.assertIn(b'"recommended_attack_points":-922337203685477.5808,', result.stdout)

    def test_generated_databases_read_back_as_their_bulletins_show_them(self):
        paths = {"sample": sample_league(self.dir)}
        for name, options in LEAGUES.items():
            paths[name] = synthetic_league(self.dir, name, options)
        for name, path in paths.items():
            with self.subTest(league=name):
                result = self.zospy("--json", path)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                objects = json.loads(result.stdout, parse_float=decimal.Decimal)
                with open(path[:-4] + ".ASC", "rb") as f:
                    lines = f.read().decode("cp437").split("\r\n")
                self.assertEqual(len(lines), 21 * len(objects) + 1)
                for i, o in enumerate(objects):
                    entry = lines[21 * i:21 * i + 21]
                    self.assertEqual(o["bbs"], entry[1][len("BBS Name: "):][:32].rstrip(" ")
                                     .replace("\x00", "?"))
                    self.assertEqual(o["empire"], entry[2][13:45].rstrip(" "))
                    shown = "\n".join(entry)
                    for label, key in (("Regions:", "regions"), ("[Troopers=", "troopers"),
                                       ("[Morale=", "morale"), ("[Jets=", "jets"),
                                       ("[MissleBases=", "missile_bases"), ("[Tanks=", "tanks"),
                                       ("Net Worth:", "net_worth"),
                                       ("Actual Net Worth:", "actual_net_worth"),
                                       ("Possible Agents:", "possible_agents"),
                                       ("Max. Attack Points to Send:", "max_attack_points"),
                                       ("Min. Attack Points to Send:", "min_attack_points"),
                                       ("Recommended Attack Points:",
                                        "recommended_attack_points"),
                                       ("Diff =[", "diff"), ("Defense Strength:",
                                                             "defense_strength"),
                                       ("Attack Strength:", "attack_strength"),
                                       ("Commanders Required:", "commanders_required"),
                                       ("Carriers Required:", "carriers_required")):
                        text = re.match(r" ?(-?[0-9]*\.?[0-9]*)",
                                        shown.split(label, 1)[1]).group(1)
                        self.assertTrue(math.isclose(float(text), float(o[key]), rel_tol=1e-12,
                                                     abs_tol=1e-4), (i, key, text, o[key]))


class BadInputTest(Scratch):
    def test_the_page_names_the_files_as_the_system_gave_them(self):
        # A Linux file name is UTF-8; one that is not is a DOS name, in the PC's characters.
        names = [(b"\xc3\x9cber Z\xc3\xb6r.DAT", "Über Zör.DAT"), (b"\x9aBER.DAT", "ÜBER.DAT")]
        os.mkdir(os.path.join(self.dir, "Spieldaten"))
        paths = [os.path.join(b"Spieldaten", name) for name, _ in names]
        for path in paths:
            with open(os.path.join(os.fsencode(self.dir), path), "wb") as f:
                f.write(numbered(1, b"Caf\x82 BBS"))
        made = self.zospy("--html", *paths)
        self.assertEqual((made.returncode, made.stderr), (0, b""))
        page = made.stdout.decode("utf-8")
        self.assertIn("from Spieldaten/%s, Spieldaten/%s.</p>" % tuple(n for _, n in names), page)
        for _, shown in names:
            self.assertIn("<td>Café BBS [%s]</td>" % shown, page)

    def test_bad_inputs(self):
        good = b"".join(EDGES)
        rng = random.Random(24)
        nan = record(defense_strength=math.nan)
        cases = [
            # name, bytes (None: no such file), args, exit code, stderr, CSV rows written
            ("empty", b"", [], 1, "no spy reports in {path}", None),
            ("cut short", good[:2 * 154 + 5], [], 1,
             "{path}: 5 bytes left over after 2 whole records", 2),
            ("one byte", b"\x00", [], 1, "{path}: 1 byte left over after 0 whole records", None),
            ("bulletin", b"\xc4" * 78 + b"\r\nBBS Name: The Icy Lighthouse\r\n" * 8, [], 1,
             "{path} is not a spy database: record 1 (from byte 0)", None),
            ("zip", b"PK\x03\x04\x14\x00\x00\x00\x08\x00" + bytes(298), [], 1,
             "{path} is not a spy database: record 1", None),
            ("random", bytes(rng.randrange(256) for _ in range(154 * 20)), [], 1,
             "{path} is not a spy database", None),
            ("zeros", bytes(154 * 3), [], 1,
             "its diff is not 9999 for an actual net worth of 0 or less", None),
            ("nan", good + nan, [], 1,
             "{path} is not a spy database: record %d (from byte %d) cannot be a spy report, "
             "as its defense strength is not a number" % (len(EDGES) + 1, 154 * len(EDGES)),
             None),
            ("infinite", record(commanders_required=math.inf), [], 1,
             "its commanders required is infinite", None),
            ("strength", record(attack_strength=1.0), [], 1,
             "its attack strength is not troopers + 2 x jets + 4 x tanks", None),
            ("missing", None, [], 1, "{path}: No such file or directory", None),
            ("directory", "dir", [], 1, "{path}: Is a directory", None),
            # A pipe or a device (a download read through a FIFO, /dev/zero) is never waited on.
            ("fifo", "fifo", [], 1, "{path}: it is not a regular file", None),
            ("no file", good, ["--csv"], 2, "no file given", None),
            ("two modes", good, ["--csv", "--json", "{path}"], 2,
             "give one of --csv, --json and --html", None),
            ("unknown option", good, ["--xml", "{path}"], 2, "unknown option --xml", None),
        ]
        for name, data, args, code, message, rows in cases:
            with self.subTest(name):
                path = os.path.join(self.dir, name.replace(" ", "-") + ".dat")
                if data == "dir":
                    os.mkdir(path)
                elif data == "fifo":
                    os.mkfifo(path)
                elif data is not None:
                    self.file(os.path.basename(path), data)
                args = [a.format(path=path) for a in args] or ["--csv", path]
                result = self.zospy(*args)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(message.format(path=path), result.stderr.decode())
                self.assertEqual(result.stderr.count(b"\n") >= 1, True)
                if rows is None:
                    self.assertEqual(result.stdout, b"")
                else:
                    self.assertEqual(result.stdout.count(b"\r\n"), rows + 1)

    def test_a_bad_file_among_good_ones_shows_nothing(self):
        good = self.file("good.dat", b"".join(EDGES))
        bad = self.file("bad.dat", b"not a spy database at all".ljust(154))
        result = self.zospy("--json", good, bad)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertIn(b"bad.dat is not a spy database", result.stderr)

    def test_the_list_needs_a_terminal(self):
        result = self.zospy(self.file("good.dat", b"".join(EDGES)))
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"the list needs a terminal", result.stderr)


def numbered(n, bbs=b"Numbered BBS"):
    """Records 1 to n whose net worth falls as the number grows, empire names "Empire n"."""
    return b"".join(record(bbs=bbs, empire=b"Empire %d" % i, net_worth=1000 - i, regions=i)
                    for i in range(1, n + 1))


class ListTest(Scratch):
    def open_list(self, *paths, env=None, encoding="cp437", rows=25, cols=80):
        return Terminal([ZOSPY, *paths], cwd=self.dir, env=env or ENV, encoding=encoding,
                        rows=rows, cols=cols)

    def selected(self, t):
        """The text of the row drawn on blue, once the screen is drawn whole."""
        t.settle(0.1)
        for r in range(1, t.screen.lines + 1):
            if t.cell(r, 5).bg == "blue":
                return t.row(r)
        return None

    def test_open_sort_reverse_filter_page_report_and_quit(self):
        path = self.file("SPYDATA.DAT", numbered(40))
        with self.open_list(path) as t:
            t.wait_for("Empire 19")
            # File order, the first row selected, CP437 boxes for a terminal of the C locale.
            self.assertIn("ZOSPY  40 of 40 reports", t.row(1))
            self.assertTrue(t.row(5).startswith("│Numbered BBS"))
            self.assertIn("Empire 1 │", self.selected(t))
            self.assertNotIn("Empire 20", t.text())
            self.assertIn("\xda\xc4".encode("latin-1"), bytes(t.raw))
            # Net worth sorts largest first, which is file order here; again reverses.
            t.send("n")
            t.wait_for("by Net worth, largest first")
            t.send("N")
            t.wait_for("by Net worth, smallest first")
            # The selected report stays selected, now on the last row.
            self.assertIn("Empire 1 │", self.selected(t))
            self.assertIn("Empire 1 │", t.row(23))
            t.send("\x1b[H")
            t.settle()
            self.assertIn("Empire 40", t.row(5))
            self.assertIn("Empire 40", self.selected(t))
            # Down, PgDn and End move the selection; the list scrolls with it.
            t.send("\x1b[B")
            t.settle()
            self.assertIn("Empire 39", self.selected(t))
            t.send("\x1b[6~")
            t.settle()
            self.assertIn("Empire 20│", self.selected(t))
            t.send("\x1b[F")
            t.settle()
            self.assertIn("Empire 1 │", self.selected(t))
            self.assertIn("Empire 1 │", t.row(23))
            t.send("\x1b[H")
            t.settle()
            self.assertIn("Empire 40", self.selected(t))
            # The filter keeps the names holding its text, in any letter case.
            t.send("/empire 3")
            t.wait_for("11 of 40 reports")
            t.settle(0.1)
            self.assertIn("Filter: empire 3_", t.row(25))
            t.send("\r")
            t.wait_for("? keys")
            self.assertIn("Empire 39", self.selected(t))
            # Enter shows every field of the report; Esc goes back.
            t.send("\r")
            t.wait_for("Spy report 1 of 11")
            t.settle(0.1)
            for label in ("Recommended attack points:", "Diff:", "Commanders required:",
                          "File:"):
                self.assertIn(label, t.text())
            self.assertIn("8123.4567", t.text())
            self.assertIn("Diff:                       .1185", t.text())
            t.send("\x1b")
            t.wait_for("Letter sorts")
            t.send("?")
            t.wait_for("this page")
            t.send("\x1b")
            t.wait_for("Letter sorts")
            t.send("q")
            self.assertEqual(t.wait_exit(), 0)

    def test_utf8_terminal_gets_utf8_boxes_and_a_wide_window_more_columns(self):
        path = self.file("SPYDATA.DAT", numbered(3))
        env = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        with self.open_list(path, env=env, encoding="utf-8", cols=132, rows=40) as t:
            t.wait_for("Empire 3")
            self.assertIn("┌", t.row(2))
            for heading in ("Rec. points", "Agents", "Net worth", "Attack"):
                self.assertIn(heading, t.row(3))
            t.send("Q")
            self.assertEqual(t.wait_exit(), 0)

    def test_right_shows_the_columns_after_the_names(self):
        path = self.file("SPYDATA.DAT", numbered(3))
        with self.open_list(path) as t:
            t.wait_for("Empire 3")
            self.assertNotIn("Rec. points", t.row(3))
            for _ in range(8):
                t.send("\x1b[C")
            t.settle()
            self.assertIn("Rec. points", t.row(3))
            self.assertIn("Empire", t.row(3))
            t.send("q")
            self.assertEqual(t.wait_exit(), 0)

    def test_several_files_name_the_file_where_bbs_names_repeat(self):
        first = self.file("ONE.DAT", numbered(2, b"Same BBS") + numbered(1, b"Only Here"))
        second = self.file("TWO.DAT", numbered(1, b"Same BBS"))
        with self.open_list(first, second) as t:
            t.wait_for("4 of 4 reports in 2 files")
            self.assertIn("Same BBS [ONE.DAT]", t.row(5))
            self.assertIn("Only Here ", t.row(7))
            self.assertNotIn("[", t.row(7))
            self.assertIn("Same BBS [TWO.DAT]", t.row(8))
            t.send("q")
            self.assertEqual(t.wait_exit(), 0)

    def test_ctrl_c_and_q_put_the_terminal_back(self):
        path = self.file("SPYDATA.DAT", numbered(3))
        for key, code in ((b"\x03", 130), (b"q", 0)):
            with self.subTest(key=key), Terminal([ZOSPY, path], cwd=self.dir, env=ENV,
                                                 keep_slave=True) as t:
                t.wait_for("Empire 3")
                t.send(key)
                self.assertEqual(t.wait_exit(), code)
                self.assertEqual(t.tty_modes(), t.modes_at_start)
                # The screen before the list comes back, with the cursor.
                self.assertTrue(bytes(t.raw).endswith(b"\x1b[?25h\x1b[?1049l"))

    def test_a_cut_file_is_listed_and_told_of_at_the_end(self):
        path = self.file("SPYDATA.DAT", numbered(2) + b"xyz")
        with self.open_list(path) as t:
            t.wait_for("2 of 2 reports")
            t.send("q")
            self.assertEqual(t.wait_exit(), 1)
            t.settle()
            self.assertIn("3 bytes left over after 2 whole records", t.text())


if __name__ == "__main__":
    unittest.main()
