"""The run modes of build/zodoor, chosen from the command tail, as a sysop runs them."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from termharness import SOURCE_DIR, Terminal, program, read, set_config_line

HELP = [
    "Zor Stats Command Line Help.",
    "",
    "/ROUTEINFO = Creates ASCII/ANSI IP-Routes Bulletins.",
    "(Available for League Coordinators Only.)",
    "",
    "/BULL = Creates ASCII/ANSI League Stats Bulletins.",
    "",
    "/SPYDATA = Creates ASCII/ANSI Spy Bulletins.",
    "           Updates Spy Database .  Run after",
    "           processeing inbound packets. Also,",
    "           creates SPYDATA.DAT which is used ",
    "           by the Offline version of Zor Stats.",
    "           Please, make SPYDATA.DAT available",
    "           for download.",
    "",
]
ROUTE_TRAILER = ["", "ROUTES.ASC = ASCII Zor Stats IP-Routes Bulletin",
                 "ROUTES.ANS = ANSI Zor Stats IP-Routes Bulletin"]
BULL_TRAILER = ["", "Finished Creating/Updating Bulletins.  Enjoy!!", "",
                "ZODOOR.ASC = ASCII Zor Stats Bulletin", "ZODOOR.ANS = ANSI Zor Stats Bulletin"]


class ModesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zodoor_modes_")
        # Ten lines serve the route and league bulletin modes; the game directory is empty.
        os.mkdir(os.path.join(self.dir, "GAME"))
        with open(os.path.join(self.dir, "ZODOOR.CFG"), "wb") as f:
            f.write(b"\r\n" * 8 + b".\r\nGAME\r\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_zodoor(self, *args):
        env = dict(os.environ, ZODOOR_NOW="2026-12-20 21:05:09", ZODOOR_NO_PAUSE="1")
        return subprocess.run([program("zodoor"), *args], cwd=self.dir, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=30, env=env)

    def error_log(self):
        with open(os.path.join(self.dir, "DFRAME.ERR"), "rb") as f:
            return f.read()

    def lines(self, result):
        return result.stdout.decode("cp437").split("\n")

    def test_help_words_as_whole_words_in_any_case(self):
        for tail in (["/?"], ["?"], ["-?"], ["help"], ["--HELP"], ["-h"], ["/H"],
                     ["/ROUTEINFO", "/HELP"]):
            with self.subTest(tail=tail):
                result = self.run_zodoor(*tail)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.lines(result), HELP + [""])
                self.assertNotIn(b"\x1b", result.stdout)  # a log gets no escape sequences
                self.assertEqual(result.stderr, b"")

    def test_a_word_that_is_no_mode_and_no_file_names_the_mode_words(self):
        # A mode word inside another word no longer counts: these are typos, not the help.
        for tail in (["BUL"], ["xhelpx"], ["/BULL?"], ["spy-data"]):
            with self.subTest(tail=tail):
                result = self.run_zodoor(*tail)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode(),
                                 "zodoor: %s is no mode word and no file here (%s). The mode "
                                 "words are HELP (or /?), CHECK, ROUTEINFO, BULL and SPYDATA; "
                                 "zodoor /? prints the help.\n" % (tail[0], self.dir))
                self.assertFalse(os.path.exists(os.path.join(self.dir, "DFRAME.ERR")))

    def test_a_missing_drop_file_is_the_door_kits_to_turn_away(self):
        # A path or a drop file's name is no mistyped mode word: the door kit says what is wrong.
        for tail in ([os.path.join(self.dir, "node1", "DOOR.SYS")], ["DOOR32.SYS"],
                     [os.path.join(self.dir, "my bbs", "DOOR.SYS")],
                     ["-D", os.path.join(self.dir, "my bbs", "node 1", "DOOR32.SYS"), "-N", "1"]):
            drop = [word for word in tail if word.endswith(".SYS")][0]
            with self.subTest(tail=tail):
                result = self.run_zodoor(*tail)
                self.assertEqual(result.returncode, 1)
                self.assertNotIn(b"no mode word", result.stderr)
                self.assertIn(b"Cannot read the drop file " + drop.encode(), result.stderr)

    def test_a_drop_file_path_holding_a_mode_word_starts_a_visit(self):
        # The visit itself is the door kit's: here it turns the unreadable drop file away.
        for folder in ("HELP", "bulletins/BULL"):
            drop = os.path.join(self.dir, folder, "DOOR32.SYS")
            os.makedirs(os.path.dirname(drop))
            with open(drop, "wb") as f:
                f.write(b"2\r\n")
            with self.subTest(drop=drop):
                result = self.run_zodoor(drop, "-N", "1")
                self.assertNotIn(b"Zor Stats Command Line Help.", result.stdout)
                self.assertNotIn(b"Gathering", result.stdout)
                self.assertFalse(os.path.exists(os.path.join(self.dir, "ZODOOR.ASC")))

    def test_route_mode_prints_its_trailer(self):
        result = self.run_zodoor("routeinfo")  # without ROUTES.LST: nothing written
        self.assertEqual(result.returncode, 3)
        self.assertEqual(self.lines(result)[-4:], ROUTE_TRAILER + [""])

    def test_bulletin_mode_wins_over_spy_mode(self):
        result = self.run_zodoor("/SPYDATA", "/BULL")
        self.assertEqual(result.returncode, 3)  # no ZONODES.DAT: nothing written
        lines = self.lines(result)
        self.assertEqual(lines[0], "Gathering Stats Please Wait...")
        self.assertEqual(lines[-6:], BULL_TRAILER + [""])

    def test_fatal_report_for_a_missing_configuration(self):
        os.remove(os.path.join(self.dir, "ZODOOR.CFG"))
        for mode in ("BULL", "ROUTEINFO", "SPYDATA"):
            with self.subTest(mode=mode):
                result = self.run_zodoor(mode)
                self.assertEqual(result.returncode, 1)
                self.assertIn(b"File not found  Aborting.......", result.stdout)
                self.assertIn(b"#######", result.stdout)
                # Standard error says which file, and where it was looked for.
                self.assertEqual(result.stderr.decode(),
                                 "zodoor: ZODOOR.CFG was not found in %s: start zodoor in the "
                                 "door directory that holds it, or copy the example ZODOOR.CFG "
                                 "there and edit it\n" % self.dir)
        self.assertRegex(self.error_log(),
                         rb"^DoorFrame: ERROR #  53  in Line \d+  ON 12-20-2026 AT 21:05:09\r\n")

    def test_ten_lines_end_the_spy_mode_with_input_past_end(self):
        result = self.run_zodoor("SPYDATA")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"Input Past End  Aborting.......", result.stdout)
        self.assertRegex(self.error_log(), rb"^DoorFrame: ERROR #  62  in Line \d+  ON ")
        # A second failure appends a second line.
        self.run_zodoor("SPYDATA")
        self.assertEqual(len(self.error_log().split(b"\r\n")), 3)

    def test_control_bytes_from_game_files_do_not_reach_the_console(self):
        with open(os.path.join(self.dir, "ZONODES.DAT"), "wb") as f:
            f.write(b"1\r\nEvil\x1b[2J\x07Name\r\n" + b"x\r\n" * 5)
        result = self.run_zodoor("BULL")
        # The game folder holds no score list: the bulletins list the planets alone, exit code 3.
        self.assertEqual(result.returncode, 3)
        self.assertIn(b"Updating: Evil?[2J?Name", result.stdout)
        self.assertNotIn(b"\x1b", result.stdout)
        # A terminal, which gets the line piece by piece in its colours, shows them the same.
        env = {"ZODOOR_NOW": "2026-12-20 21:05:09", "ZODOOR_NO_PAUSE": "1"}
        with Terminal([program("zodoor"), "BULL"], cwd=self.dir, env=env) as term:
            self.assertEqual(term.wait_exit(), 3)
            self.assertIn(b"Evil?[2J?Name", term.raw)
            self.assertNotIn(b"Evil\x1b", term.raw)
        # The bulletin itself keeps the bytes as the game wrote them.
        with open(os.path.join(self.dir, "ZODOOR.ASC"), "rb") as f:
            self.assertIn(b"Evil\x1b[2J\x07Name", f.read())

    def test_door_mode_without_a_tail_fails(self):
        result = self.run_zodoor()
        self.assertNotEqual(result.returncode, 0)

    def test_terminal_gets_clearing_and_colours(self):
        with Terminal([program("zodoor"), "/?"], cwd=self.dir) as term:
            self.assertEqual(term.wait_exit(), 0)
            self.assertIn(b"\x1b[2J", term.raw)
            self.assertEqual(term.row(1).rstrip(), "Zor Stats Command Line Help.")
            self.assertEqual(term.row(14).rstrip(), "           for download.")


SAMPLE = os.path.join(SOURCE_DIR, "sample", "league")


def remove(name):
    return lambda d: os.remove(os.path.join(d, name))


NODES = ("zodoor: {d}/ZONODES.DAT does not exist, so nothing was written: copy the league's node "
         "list from the league coordinator into {d}.")
# The lists a league bulletin's empire rows are read from.
PLAYER_LISTS = ["PLYSCORE.TXT", "PLYREG.TXT", "PLYWORTH.TXT", "SCOREREG.TXT", "WORTHREG.TXT"]

# mode, what is done to the sample league, exit code, the lines on standard error
FAILING_RUNS = [
    ("BULL", remove("ZONODES.DAT"), 3, [NODES]),
    ("ROUTEINFO", remove("ZONODES.DAT"), 3, [NODES]),
    ("SPYDATA", remove("ZONODES.DAT"), 3, [NODES]),
    ("ROUTEINFO", remove("ROUTES.LST"), 3,
     ["zodoor: {d}/ROUTES.LST does not exist, so nothing was written: the game writes the route "
      "list at the league coordinator's BBS (BBS #1), the one BBS that runs ROUTEINFO."]),
    ("BULL", lambda d: set_config_line(d, 10, "GONE"), 3,
     ["zodoor: The game directory {d}/GONE (line 10 of ZODOOR.CFG) does not exist, so the "
      "bulletins list the planets without their empires: write the folder that holds the "
      "game's score lists (PLYSCORE.TXT and the others) on line 10."]),
    ("BULL", lambda d: os.remove(os.path.join(d, "ZOR", "PLYREG.TXT")), 0,
     ["zodoor: Warning: {d}/ZOR/PLYREG.TXT does not exist, so the bulletins list the planets "
      "without their empires; the game writes it in its nightly maintenance."]),
    ("BULL", lambda d: [os.remove(os.path.join(d, "ZOR", name)) for name in PLAYER_LISTS], 3,
     ["zodoor: No score list of the game (PLYSCORE.TXT and the others) is in {d}/ZOR (line 10 "
      "of ZODOOR.CFG), so the bulletins list the planets without their empires: write the "
      "folder the game writes its score lists in on line 10, or run the game's nightly "
      "maintenance first."]),
    ("BULL", lambda d: [os.remove(os.path.join(d, "ZOR", name)) for name in PLAYER_LISTS[1:]],
     0, ["zodoor: Warning: {d}/ZOR/%s does not exist, so the bulletins list the planets without "
         "their empires; the game writes it in its nightly maintenance." % name
         for name in PLAYER_LISTS[1:]]),
    ("SPYDATA", lambda d: set_config_line(d, 10, " GONE "), 3,
     ["zodoor: Line 10 of ZODOOR.CFG: {d}/GONE/PLYWORTH.TXT does not exist: write the game's "
      "folder, which holds its score lists. The spy bulletins are deleted and nothing was "
      "written."]),
    ("SPYDATA", lambda d: set_config_line(d, 11, "ZOR\\NODATA"), 3,
     ["zodoor: Line 11 of ZODOOR.CFG: {d}/ZOR/NODATA/SPY.ZO does not exist: write the game's "
      "data folder, which holds SPY.ZO and PLANET.ZOR. The spy bulletins are deleted and "
      "nothing was written."]),
    ("SPYDATA", lambda d: set_config_line(d, 20, "970"), 3,
     ["zodoor: Line 20 of ZODOOR.CFG: \"970\" is no game version: write 950 or 960. The spy "
      "bulletins are deleted and nothing was written."]),
    ("SPYDATA", lambda d: set_config_line(d, 12, "none"), 3,
     ["zodoor: Line 12 of ZODOOR.CFG: the agent value reads as 0: write the game's value. The "
      "spy bulletins are deleted and nothing was written."]),
]


class FailingRunsTest(unittest.TestCase):
    """Runs that cannot do their work say so with their exit code and a line on standard error;
    the console lines stay those of the DOS original."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zodoor_failing_")
        self.addCleanup(shutil.rmtree, self.root, True)

    def run_in(self, directory, mode):
        return subprocess.run([program("zodoor"), mode], cwd=directory, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=60,
                              env=dict(os.environ, ZODOOR_NO_PAUSE="1"))

    def test_each_failing_run(self):
        for n, (mode, spoil, code, errors) in enumerate(FAILING_RUNS):
            directory = os.path.join(self.root, str(n))
            shutil.copytree(SAMPLE, directory)
            spoil(directory)
            with self.subTest(mode=mode, code=code, error=errors[0][:60]):
                result = self.run_in(directory, mode)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertEqual(result.stderr.decode().splitlines(),
                                 [line.format(d=directory) for line in errors])
                self.assertFalse(os.path.exists(os.path.join(directory, "DFRAME.ERR")))

    def test_sound_runs_say_nothing_on_standard_error(self):
        directory = os.path.join(self.root, "sound")
        shutil.copytree(SAMPLE, directory)
        for mode in ("BULL", "ROUTEINFO", "SPYDATA"):
            with self.subTest(mode=mode):
                result = self.run_in(directory, mode)
                self.assertEqual((result.returncode, result.stderr), (0, b""))

    def test_the_guides_nightly_jobs_end_with_the_worst_exit_code(self):
        guide = read(os.path.join(SOURCE_DIR, "SYSOP.md")).decode()
        scripts = [b.split("\n```")[0] for b in guide.split("```sh\n")[1:]
                   if "nightly bulletins" in b.split("\n```")[0]]
        self.assertEqual(len(scripts), 2)  # without and with -HTML
        # what is done to the sample league, exit code (BULL's, SPYDATA's)
        nights = [
            (lambda d: None, 0),
            (lambda d: os.mkdir(os.path.join(d, "ZODOOR.ASC")), 1),  # BULL 1, SPYDATA 0
            (lambda d: set_config_line(d, 20, "970"), 3),  # BULL 0, SPYDATA 3
            (remove("ZONODES.DAT"), 3),
        ]
        for n, script in enumerate(scripts):
            for m, (spoil, code) in enumerate(nights):
                directory = os.path.join(self.root, "night%d%d" % (n, m))
                shutil.copytree(SAMPLE, directory)
                site = os.path.join(directory, "www")
                os.mkdir(site)
                spoil(directory)
                job = (script.replace("/bbs/doors/zodoor", directory)
                       .replace("/usr/bin/zodoor", program("zodoor"))
                       .replace("/bbs/www/league", site))
                with self.subTest(html="-HTML" in script, night=m):
                    result = subprocess.run(["sh", "-c", job], capture_output=True,
                                            stdin=subprocess.DEVNULL, timeout=60,
                                            env=dict(os.environ, ZODOOR_NO_PAUSE="1"))
                    self.assertEqual(result.returncode, code, result.stderr)

    def test_spy_counters_only_on_a_terminal(self):
        directory = os.path.join(self.root, "spy")
        shutil.copytree(SAMPLE, directory)
        lines = self.run_in(directory, "SPYDATA").stdout.decode("cp437").split("\n")
        self.assertEqual([l for l in lines if re.fullmatch(r" ?\d+", l)], [])
        self.assertIn("Gathering Spy Reports Please Wait...", lines)
        with Terminal([program("zodoor"), "SPYDATA"], cwd=directory) as term:
            self.assertEqual(term.wait_exit(), 0)
            self.assertIn(b"\x1b[2;1H 255", term.raw)


if __name__ == "__main__":
    unittest.main()
