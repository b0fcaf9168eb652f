"""The run modes of build/zodoor, chosen from the command tail, as a sysop runs them."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from termharness import Terminal, program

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
        result = self.run_zodoor("routeinfo")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(self.lines(result)[-4:], ROUTE_TRAILER + [""])

    def test_bulletin_mode_wins_over_spy_mode(self):
        result = self.run_zodoor("/SPYDATA", "/BULL")
        self.assertEqual(result.returncode, 0)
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
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"Updating: Evil?[2J?Name", result.stdout)
        self.assertNotIn(b"\x1b", result.stdout)
        # A terminal, which gets the line piece by piece in its colours, shows them the same.
        env = {"ZODOOR_NOW": "2026-12-20 21:05:09", "ZODOOR_NO_PAUSE": "1"}
        with Terminal([program("zodoor"), "BULL"], cwd=self.dir, env=env) as term:
            self.assertEqual(term.wait_exit(), 0)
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


if __name__ == "__main__":
    unittest.main()
