"""zodoor CHECK on the sample league's door directory: sound, and with one thing wrong at a time."""
import os
import shutil
import subprocess
import tempfile
import unittest

from termharness import SOURCE_DIR, program, run, set_config_line, tree

SAMPLE = os.path.join(SOURCE_DIR, "sample", "league")


def cut_to(directory, count):
    """ZODOOR.CFG with its first count lines only."""
    path = os.path.join(directory, "ZODOOR.CFG")
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    with open(path, "wb") as f:
        f.write(b"".join(line + b"\r\n" for line in lines[:count]))


def remove(*parts):
    return lambda d: os.remove(os.path.join(d, *parts))


def fifo(*parts):
    """The file replaced by a FIFO, which the door refuses to read as it would a file it may not
    read (a FIFO shows it for root too, who may read any file)."""
    def spoil(d):
        os.remove(os.path.join(d, *parts))
        os.mkfifo(os.path.join(d, *parts))
    return spoil


# Each case: what is done to a sound directory, and a text that each problem line must hold.
CASES = [
    ("no ZODOOR.CFG", remove("ZODOOR.CFG"), ["ZODOOR.CFG here and edit lines 9 to 20"]),
    ("a short ZODOOR.CFG", lambda d: cut_to(d, 11), ["read 20 lines"]),
    ("no ZONODES.DAT", remove("ZONODES.DAT"), ["node list: copy it from the league coordinator"]),
    ("no HELP.ANS", remove("HELP.ANS"), ["copy the door's own HELP.ANS"]),
    ("no PLYSCORE.TXT", remove("ZOR", "PLYSCORE.TXT"), ["BULL and the door read it"]),
    ("no standings picture", remove("ZOR", "bbsreg.ans"), ["beside BBSREG.TXT"]),
    ("no SPY.ZO", remove("ZOR", "DATA", "SPY.ZO"), ["SPYDATA and the door's spy comparison"]),
    ("a wrong game directory", lambda d: set_config_line(d, 10, "ZORR"),
     ["write the folder that holds the game's score lists"]),
    ("a wrong game data directory", lambda d: set_config_line(d, 11, "ZOR/DATTA"),
     ["write the folder that holds PLANET.ZOR and SPY.ZO"]),
    ("blanks after the game directory", lambda d: set_config_line(d, 10, "ZOR "), ["remove them"]),
    ("no number for a unit value", lambda d: set_config_line(d, 13, "lots"), ["reads as 0"]),
    ("a tank value of 0", lambda d: set_config_line(d, 15, "0"), ["in line #15."]),
    ("an unknown version", lambda d: set_config_line(d, 20, "970"), ["neither 950 nor 960"]),
    ("blanks around the version", lambda d: set_config_line(d, 20, " 960"), ["reads no report"]),
    # Files that are there but that the door cannot read.
    ("HELP.ANS unreadable", fifo("HELP.ANS"), ["it is not a regular file: put the file itself"]),
    ("ZONODES.DAT unreadable", fifo("ZONODES.DAT"), ["it is not a regular file"]),
    ("ROUTES.LST unreadable", fifo("ROUTES.LST"), ["it is not a regular file"]),
    ("a score list unreadable", fifo("ZOR", "PLYSCORE.TXT"), ["it is not a regular file"]),
    ("a standings picture unreadable", fifo("ZOR", "bbsreg.ans"), ["it is not a regular file"]),
    ("SPY.ZO unreadable", fifo("ZOR", "DATA", "SPY.ZO"), ["it is not a regular file"]),
]


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zodoor_check_")
        self.addCleanup(shutil.rmtree, self.root, True)
        self.door = os.path.join(self.root, "door")
        shutil.copytree(SAMPLE, self.door)

    def check(self, **options):
        return run([program("zodoor"), "CHECK"], self.door, **options)

    def problems(self, result):
        return [line for line in result.stdout.decode("cp437").splitlines()
                if line.startswith("  PROBLEM: ")]

    def test_a_sound_directory(self):
        before = tree(self.door)
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout.decode("cp437"))
        lines = result.stdout.decode("cp437").splitlines()
        self.assertEqual(self.problems(result), [])
        self.assertEqual(lines[-1], "All is sound.")
        for found in ("ZONODES.DAT: 6 planets", "Line 20, game version: \"960\"",
                      "ZODOOR.ANS: not made yet (zodoor BULL makes it)",
                      "Score lists: all 11 found in " + os.path.join(self.door, "ZOR")):
            self.assertTrue(any(line.startswith(found) for line in lines), found)
        self.assertEqual(tree(self.door), before)  # it changes no file
        # Bulletins already made are told with their age.
        self.assertEqual(run([program("zodoor"), "BULL"], self.door).returncode, 0)
        self.assertIn("ZODOOR.ANS: made just now", self.check().stdout.decode("cp437"))

    def test_one_thing_wrong_at_a_time(self):
        for name, spoil, says in CASES:
            with self.subTest(case=name):
                shutil.rmtree(self.door)
                shutil.copytree(SAMPLE, self.door)
                spoil(self.door)
                result = self.check()
                problems = self.problems(result)
                self.assertEqual(result.returncode, 4, result.stdout.decode("cp437"))
                self.assertEqual(len(problems), len(says), problems)
                for line, text in zip(problems, says):
                    self.assertIn(text, line)
                self.assertTrue(result.stdout.decode("cp437").endswith(
                    "Some things need putting right (above).\n"))

    def test_a_directory_the_user_cannot_write(self):
        if os.geteuid() != 0:
            os.chmod(self.door, 0o555)
            self.addCleanup(os.chmod, self.door, 0o755)
        else:
            # root writes anywhere: the door directory goes on a file system mounted read-only.
            mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", self.door],
                                     capture_output=True)
            if mounted.returncode != 0:
                self.skipTest("cannot mount a read-only folder")
            self.addCleanup(subprocess.run, ["umount", "-l", self.door])
            shutil.copytree(SAMPLE, self.door, dirs_exist_ok=True)
            subprocess.run(["mount", "-o", "remount,ro", self.door], check=True)
        result = self.check()
        self.assertEqual(result.returncode, 4)
        problems = self.problems(result)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("let the user the BBS runs as write it", problems[0])
        self.assertIn("The door directory %s cannot be written by this user" % self.door,
                      result.stdout.decode("cp437"))


if __name__ == "__main__":
    unittest.main()
