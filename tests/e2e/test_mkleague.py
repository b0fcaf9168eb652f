"""The synthetic league writer: the bundled leagues stay what the tool writes, and every file of
a league has the game's layout (fixed columns, CR LF lines, little-endian records)."""
import filecmp
import os
import shlex
import struct
import subprocess
import tempfile
import unittest

from termharness import SOURCE_DIR, program, read

MKLEAGUE = program("mkleague")
PLANET_RECORD = 1448
SCORE_LISTS = ["BBSREG.TXT", "BBSWORTH.TXT", "BBSSCORE.TXT", "WORTHPLY.TXT", "SCOREPLY.TXT",
               "REGPLAY.TXT", "PLYREG.TXT", "WORTHREG.TXT", "SCOREREG.TXT", "PLYWORTH.TXT",
               "PLYSCORE.TXT"]
PICTURES = [name.split(".")[0].lower() + ".ans" for name in SCORE_LISTS]


def bundles():
    """(directory, options) of every bundled league."""
    with open(os.path.join(SOURCE_DIR, "tools", "bundles.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                directory, *options = shlex.split(line)
                yield directory, options


def run_mkleague(directory, *options):
    return subprocess.run([MKLEAGUE, directory, *options], capture_output=True, timeout=60)


def dos_lines(data):
    """Lines of a file whose every line must end with CR LF."""
    assert data.endswith(b"\r\n"), "last line without CR LF"
    lines = data[:-2].split(b"\r\n")
    for line in lines:
        assert b"\n" not in line and b"\r" not in line, "line end other than CR LF: %r" % line
    return lines


def clean_name(raw):
    """An empire name as the game's readers take it from its 23-byte field."""
    for stop in (b"\r", b"\x1a"):
        raw = raw.split(stop)[0]
    return raw.replace(b"\0", b"").strip(b" ")


def entries(path):
    """Entry lines of a score list: every line after the first one holding a hyphen."""
    lines = dos_lines(read(path))
    first_rule = next(i for i, line in enumerate(lines) if b"-" in line)
    return lines[first_rule + 1:]


def field(line, first, last=None):
    """Columns first..last (counted from 1) with blanks removed at both ends."""
    return line[first - 1:last].strip(b" ")


class League:
    """A league written into a fresh directory, with its files read back."""

    def __init__(self, directory, planets, version):
        self.dir = directory
        self.planets = planets
        self.version = version
        self.game = os.path.join(directory, "ZOR")
        self.data = os.path.join(directory, "ZOR", "DATA")

    def names(self, planet):
        """The 25 raw name fields of a planet."""
        table = 3 if self.version == 960 else 5
        record = read(os.path.join(self.data, "PLANET.ZOR"))[(planet - 1) * PLANET_RECORD:]
        return [record[table + i * 31:table + i * 31 + 23] for i in range(25)]

    def spy(self, planet, slot):
        """(reportFlag, troopers, jets, missileBases, tanks, regions, morale)."""
        data = read(os.path.join(self.data, "SPY.ZO"))
        i = (planet - 1) * 25 + slot - 1
        if self.version == 960:
            flag, t, j, m, k, r, morale = struct.unpack_from("<6ih", data, i * 32)
        else:
            flag, t, j, m, k, morale, r = struct.unpack_from("<5i2h", data, i * 30 + 2)
        return flag, t, j, m, k, r, morale

    def node_names(self):
        lines = dos_lines(read(os.path.join(self.dir, "ZONODES.DAT")))
        assert len(lines) % 7 == 0
        return {int(lines[i]): lines[i + 1].strip(b" ") for i in range(0, len(lines), 7)}


class BundledLeagues(unittest.TestCase):
    def test_bundles_are_what_the_tool_writes(self):
        for directory, options in bundles():
            with self.subTest(directory), tempfile.TemporaryDirectory() as tmp:
                out = os.path.join(tmp, "league")
                self.assertEqual(run_mkleague(out, *options).returncode, 0)
                self.assert_same_tree(out, os.path.join(SOURCE_DIR, directory))

    def assert_same_tree(self, written, bundled):
        comparison = filecmp.dircmp(written, bundled)
        self.assertEqual((comparison.left_only, comparison.right_only), ([], []), bundled)
        _, mismatch, errors = filecmp.cmpfiles(written, bundled, comparison.common_files, shallow=False)
        self.assertEqual((mismatch, errors), ([], []), bundled)
        for sub in comparison.common_dirs:
            self.assert_same_tree(os.path.join(written, sub), os.path.join(bundled, sub))


class Layout(unittest.TestCase):
    CASES = [
        # planets, empires, version, more options
        (6, "4,0,7,25,2,5", 960, []),
        (5, "25", 950, ["--spy-all"]),
        (4, "6,5,4,0", 950, ["--awkward"]),
        (3, "1,2,3", 960, ["--awkward", "--spy-all"]),
        (1, "0", 960, ["--routes", "none"]),
    ]

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.written = []
        for n, (planets, empires, version, more) in enumerate(cls.CASES):
            out = os.path.join(cls.tmp.name, str(n))
            result = run_mkleague(out, "--planets", str(planets), "--empires", empires,
                                  "--version", str(version), "--seed", "3", *more)
            assert result.returncode == 0, result.stderr
            cls.written.append((League(out, planets, version), more))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def each(self, check):
        """Runs check(league, more) on every written league, as one sub-test each."""
        for (planets, empires, version, more), (league, _) in zip(self.CASES, self.written):
            with self.subTest(planets=planets, empires=empires, version=version, more=more):
                check(league, more)

    def test_binary_files_have_one_record_per_planet_and_slot(self):
        self.each(self.check_binary_files_have_one_record_per_planet_and_slot)

    def check_binary_files_have_one_record_per_planet_and_slot(self, league, more):
        self.assertEqual(os.path.getsize(os.path.join(league.data, "PLANET.ZOR")),
                         league.planets * PLANET_RECORD)
        spy = league.planets * 25 * 32 if league.version == 960 else 2 + league.planets * 25 * 30
        self.assertEqual(os.path.getsize(os.path.join(league.data, "SPY.ZO")), spy)

    def test_text_files_are_dos_text(self):
        self.each(self.check_text_files_are_dos_text)

    def check_text_files_are_dos_text(self, league, more):
        texts = ["ZODOOR.CFG", "ZONODES.DAT", "HELP.ANS"] + (["ROUTES.LST"] if "none" not in more else [])
        texts = [os.path.join(league.dir, t) for t in texts]
        texts += [os.path.join(league.game, f) for f in os.listdir(league.game)
                  if os.path.isfile(os.path.join(league.game, f))]
        self.assertEqual(len(texts), 26 if "none" not in more else 25)
        for path in texts:
            with self.subTest(path=os.path.basename(path)):
                dos_lines(read(path))
        cfg = dos_lines(read(os.path.join(league.dir, "ZODOOR.CFG")))
        self.assertEqual(len(cfg), 20)
        self.assertEqual(cfg[8:11], [b".", b"ZOR", b"ZOR\\DATA"])
        self.assertEqual(cfg[19], str(league.version).encode())
        self.assertEqual(os.path.exists(os.path.join(league.dir, "ROUTES.LST")), "none" not in more)

    def test_score_list_columns_match_the_planet_and_node_files(self):
        self.each(self.check_score_list_columns_match_the_planet_and_node_files)

    def check_score_list_columns_match_the_planet_and_node_files(self, league, more):
        nodes = league.node_names()
        self.assertEqual(sorted(nodes), list(range(1, league.planets + 1)))
        empires = {}  # (planet name, empire name) -> slot
        for planet in range(1, league.planets + 1):
            for slot, raw in enumerate(league.names(planet), 1):
                if clean_name(raw):
                    empires[(nodes[planet], clean_name(raw))] = (planet, slot)
        awkward = "--awkward" in more
        for name in SCORE_LISTS:
            path = os.path.join(league.game, name)
            if awkward and name == "WORTHREG.TXT":
                path = os.path.join(league.game, "worthreg.txt")
            with self.subTest(list=name):
                lines = [line for line in entries(path) if line]
                for rank, line in enumerate(lines, 1):
                    self.assertEqual(line[0:1] + line[4:6], b"   ", line)
                    self.assertEqual(line[1:4], b"%3d" % rank)
                    if len(line) > 36:
                        self.assertEqual(line[36:37], b" ", line)
                if name.startswith(("PLY", "WORTHREG", "SCOREREG")):
                    seen = {(field(l, 52), field(l, 7, 36)) for l in lines if len(l) > 51}
                    missing = set(empires) - seen
                    if not awkward:
                        self.assertEqual(seen, set(empires))
                    self.assertLessEqual(len(missing), 2 if awkward else 0)
                    for line in lines:
                        self.assertEqual(line[47:51], b"    "[:max(0, len(line) - 47)], line)
                        self.assertTrue(line[37:38] == b" " or len(field(line, 38, 47)) == 10, line)
                else:
                    self.assertEqual(sorted(field(l, 7, 36) for l in lines),
                                     sorted(n[:30] for n in nodes.values()))

    def test_spy_reports_agree_with_the_regions_list(self):
        self.each(self.check_spy_reports_agree_with_the_regions_list)

    def check_spy_reports_agree_with_the_regions_list(self, league, more):
        nodes = league.node_names()
        # Keyed by the planet in capitals: one awkward empire's planet field is in capitals.
        regions = {(field(l, 52).upper(), field(l, 7, 36)): field(l, 38, 47)
                   for l in entries(os.path.join(league.game, "PLYREG.TXT")) if len(l) > 51}
        reports = 0
        for planet in range(1, league.planets + 1):
            for slot, raw in enumerate(league.names(planet), 1):
                flag, *_, r, morale = league.spy(planet, slot)
                name = clean_name(raw)
                if "--spy-all" in more and name:
                    self.assertNotEqual(flag, 0, (planet, slot))
                if flag == 0 or not name:
                    continue
                reports += 1
                self.assertTrue(0 <= morale <= 100)
                value = regions[(nodes[planet].upper(), name)]
                self.assertEqual(int(float(value)), r, (planet, slot, name))
        if any(clean_name(raw) for p in range(1, league.planets + 1) for raw in league.names(p)):
            self.assertGreater(reports, 0)

    def test_routes_run_from_their_heading_to_their_destination(self):
        self.each(self.check_routes_run_from_their_heading_to_their_destination)

    def check_routes_run_from_their_heading_to_their_destination(self, league, more):
        if "none" in more:
            return
        lines = dos_lines(read(os.path.join(league.dir, "ROUTES.LST")))
        routes, source = 0, None
        for line in lines:
            if line.startswith(b"Routing"):
                source = int(line[22:] or b"0")
            elif line.startswith(b"To BBS"):
                destination = int(line[line.index(b"#") + 1:line.index(b":")])
                path = [int(n) for n in line[line.index(b":") + 2:].split(b"->")]
                self.assertEqual((path[0], path[-1]), (source, destination), line)
                routes += 1
        self.assertEqual(routes, league.planets * (league.planets - 1))


class AwkwardLeague(unittest.TestCase):
    """The planted cases sit where the tool's header comment says."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        out = os.path.join(cls.tmp.name, "league")
        result = run_mkleague(out, "--planets", "4", "--empires", "6,5,4,0", "--version", "950",
                              "--awkward")
        assert result.returncode == 0, result.stderr
        cls.league = League(out, 4, 950)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def line_of(self, list_name, name, planet=None):
        for line in entries(os.path.join(self.league.game, list_name)):
            if field(line, 7, 36) == name and (planet is None or field(line, 52) == planet):
                return line
        self.fail("%s not in %s" % (name, list_name))

    def test_name_fields(self):
        cases = [
            (1, 3, b"Red Tide\rGARBAGE".ljust(23), b"Red Tide"),
            (1, 5, b"Ghost Fleet" + b"\0" * 12, b"Ghost Fleet"),
            (1, 6, b"Starlight Crusade Corps", b"Starlight Crusade Corps"),
            (2, 3, b"Sand\0Vipers" + b"\0" * 12, b"SandVipers"),
            (2, 4, b"Iron Wolves\x1aLEFTOVER   ", b"Iron Wolves"),
            (2, 24, b"\0" * 23, b""),
            (3, 1, b"NIGHT OWLS".ljust(23), b"NIGHT OWLS"),
            (3, 2, b"  Dusk Raiders".ljust(23), b"Dusk Raiders"),
        ]
        for planet, slot, raw, clean in cases:
            with self.subTest(planet=planet, slot=slot):
                self.assertEqual(self.league.names(planet)[slot - 1], raw)
                self.assertEqual(clean_name(raw), clean)

    def test_spy_flags(self):
        self.assertEqual(self.league.spy(1, 5)[0], 0x10000)
        self.assertNotEqual(self.league.spy(2, 24)[0], 0)

    def test_list_values(self):
        armada = self.line_of("PLYWORTH.TXT", b"Grand Armada")
        self.assertEqual(armada[1:4], b"  1")
        self.assertEqual(armada[37:47], b"44,040,000")
        leader = entries(os.path.join(self.league.game, "BBSWORTH.TXT"))[0]
        self.assertEqual(field(leader, 7, 36), b"The Thirtieth Meridian Network")
        self.assertEqual(len(field(leader, 38, 47)), 10)
        worth = field(self.line_of("PLYWORTH.TXT", b"Half Measures"), 38, 47)
        regions = field(self.line_of("PLYREG.TXT", b"Half Measures"), 38, 47)
        self.assertTrue(worth.endswith(b".5") and int(worth[:-2]) % 2 == 1, worth)
        self.assertTrue(regions.endswith(b".5") and int(regions[:-2]) % 2 == 0, regions)
        twins = [l for l in entries(os.path.join(self.league.game, "PLYWORTH.TXT"))
                 if field(l, 7, 36) == b"Twin Comets"]
        self.assertEqual([field(l, 52) for l in twins],
                         [b"The Thirtieth Meridian Network", b"The Long Distance Relay of Farther Shore"])

    def test_short_lines_and_odd_fields(self):
        lone = self.line_of("PLYSCORE.TXT", b"Lone Drifter")
        self.assertTrue(len(lone) < 47 and lone.endswith(field(lone, 38)), lone)
        self.assertEqual(self.line_of("REGPLAY.TXT", b"Quiet Harbor")[6:], b"Quiet Harbor")
        self.assertEqual(field(self.line_of("PLYREG.TXT", b"Stray Lanterns"), 52),
                         b"THE LONG DISTANCE RELAY OF FARTHER SHORE")
        self.assertEqual(self.line_of("PLYREG.TXT", b"Dusk Raiders", b"Quiet Harbor")[6:20],
                         b"  Dusk Raiders")
        self.assertEqual(entries(os.path.join(self.league.game, "BBSSCORE.TXT"))[-1], b"")
        self.assertTrue(os.path.exists(os.path.join(self.league.game, "worthreg.txt")))
        nodes = dos_lines(read(os.path.join(self.league.dir, "ZONODES.DAT")))
        self.assertEqual(nodes[15], b"  Quiet Harbor  ")
        self.assertEqual(len(nodes[8]), 40)

    def test_route_list(self):
        lines = dos_lines(read(os.path.join(self.league.dir, "ROUTES.LST")))
        self.assertIn(b"to BBS #2: 1->2", lines)
        self.assertIn(b"To BBS #3: 2 ->  1 ->  3 ", lines)
        self.assertEqual(lines[-2:], [b"Routing Table", b""])


class CommandLine(unittest.TestCase):
    def test_bad_arguments_are_refused(self):
        cases = [
            ["--planets", "0"], ["--planets", "256"], ["--planets", "x"], ["--empires", "26"],
            ["--empires", "3,,4"], ["--version", "970"], ["--routes", "some"], ["--seed"],
            ["--planets", "2", "--awkward"], ["--colour"],
        ]
        for options in cases:
            with self.subTest(options=options), tempfile.TemporaryDirectory() as tmp:
                result = run_mkleague(os.path.join(tmp, "league"), *options)
                self.assertEqual(result.returncode, 2)
                self.assertIn(b"mkleague: ", result.stderr)
                self.assertFalse(os.path.exists(os.path.join(tmp, "league")))

    def test_seed_changes_the_league(self):
        with tempfile.TemporaryDirectory() as tmp:
            for seed in ("1", "2"):
                run_mkleague(os.path.join(tmp, seed), "--seed", seed)
            self.assertNotEqual(read(os.path.join(tmp, "1", "ZONODES.DAT")),
                                read(os.path.join(tmp, "2", "ZONODES.DAT")))


if __name__ == "__main__":
    unittest.main()
