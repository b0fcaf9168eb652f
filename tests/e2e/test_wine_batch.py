"""The Windows build's batch modes under wine: the same bulletins, spy database and console
lines as the golden files of the Linux build, with ZODOOR.CFG naming its folders as a Windows
sysop writes them; the fatal report and DFRAME.ERR with exit code 1."""
import os
import shutil
import subprocess
import tempfile
import unittest

from termharness import BATCH_MODES, SOURCE_DIR, program, read, read_while_rebuilt
from wineharness import run, windows_path

FIXTURES = os.path.join(SOURCE_DIR, "tests", "fixtures")
# A build of this machine, whose console lines the Windows build's must equal.
REFERENCE = os.environ.get("ZODOOR_REFERENCE_BUILD_DIR", "")
ENV = {"ZODOOR_NO_PAUSE": "1", "ZODOOR_NOW": "2026-12-20 21:05:09"}

# mode, input league, folder of its golden files (and console.txt when it is the program's own)
CASES = [
    ("BULL", "bull/league/input", "bull/league", True),
    ("BULL", "league950-awkward", "bull/league950-awkward", True),
    ("ROUTEINFO", "routes/awkward/input", "routes/awkward/golden", False),
    ("ROUTEINFO", "routes/gap/input", "routes/gap/golden", False),
    ("ROUTEINFO", "routes/wrapping/input", "routes/wrapping/golden", False),
    ("SPYDATA", "spy/league950/input", "spy/league950/golden", False),
    ("SPYDATA", "spy/league960/input", "spy/league960/golden", False),
    ("SPYDATA", "spy/awkward950/input", "spy/awkward950/golden", False),
    ("SPYDATA", "spy/awkward960/input", "spy/awkward960/golden", False),
]


def folder_in(directory, text):
    """The folder of the league that a ZODOOR.CFG line names, found ignoring letter case."""
    folder = directory
    for part in text.strip().replace("\\", "/").split("/"):
        if part in ("", "."):
            continue
        names = {name.lower(): name for name in os.listdir(folder)} if os.path.isdir(folder) else {}
        folder = os.path.join(folder, names.get(part.lower(), part))
    return folder


def with_windows_folders(directory):
    """The game folders of the league's ZODOOR.CFG (lines 10 and 11, where the file has them) as
    absolute Windows paths in upper case, as a Windows sysop may write them (C:\\ZOR\\DATA, here
    on drive Z:); the folders themselves keep their own spelling."""
    path = os.path.join(directory, "ZODOOR.CFG")
    lines = read(path).split(b"\r\n")
    for n in (9, 10):
        folder = folder_in(directory, lines[n].decode("cp437")) if n < len(lines) else ""
        if os.path.isdir(folder):
            lines[n] = windows_path(folder, upper=True).encode("cp437")
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


class WineBatchTest(unittest.TestCase):
    def scratch(self, league):
        parent = tempfile.mkdtemp(prefix="zodoor_wine_")
        self.addCleanup(shutil.rmtree, parent, True)
        directory = os.path.join(parent, "league")
        shutil.copytree(os.path.join(FIXTURES, league), directory)
        return directory

    def test_batch_modes_write_the_golden_files(self):
        for mode, league, golden, console in CASES:
            with self.subTest(mode=mode, league=league):
                directory = self.scratch(league)
                with_windows_folders(directory)
                before = set(os.listdir(directory))
                result = run("zodoor", [mode], cwd=directory, env=ENV)
                self.assertEqual(result.returncode, 0, result.stderr)
                expected = os.path.join(FIXTURES, golden)
                for name in os.listdir(expected):
                    if os.path.isdir(os.path.join(expected, name)):
                        continue
                    if name == "console.txt":
                        if console:
                            self.assertEqual(result.stdout, read(os.path.join(expected, name)))
                        continue
                    self.assertEqual(read(os.path.join(directory, name)),
                                     read(os.path.join(expected, name)), name)
                self.assertFalse(os.path.exists(os.path.join(directory, "PNAME.TMP")))
                self.assertNotIn("DFRAME.ERR", set(os.listdir(directory)) - before)

    def test_readers_never_see_a_missing_or_cut_off_bulletin_while_it_is_rebuilt(self):
        # Windows puts the new file in place of the old one while others read it.
        for mode, league, _, _ in CASES[0:1] + CASES[2:3] + CASES[5:6]:
            with self.subTest(mode=mode):
                directory = self.scratch(league)
                with_windows_folders(directory)
                names = BATCH_MODES[mode]
                for name in names:
                    with open(os.path.join(directory, name), "wb") as f:
                        f.write(b"The old %s\r\n" % name.encode())
                read_while_rebuilt(
                    self, directory,
                    lambda: self.assertEqual(run("zodoor", [mode], cwd=directory, env=ENV)
                                             .returncode, 0), names, runs=2)

    @unittest.skipUnless(os.path.exists(os.path.join(REFERENCE, "zodoor")),
                         "no build of this machine to compare the console lines with")
    def test_console_lines_are_those_of_the_linux_build(self):
        for mode, league, _, _ in CASES + [("/?", "bull/league/input", None, None)]:
            with self.subTest(mode=mode, league=league):
                directory = self.scratch(league)
                linux = subprocess.run([os.path.join(REFERENCE, "zodoor"), mode], cwd=directory,
                                       env=dict(os.environ, **ENV), capture_output=True,
                                       stdin=subprocess.DEVNULL, timeout=60)
                directory = self.scratch(league)
                windows = run("zodoor", [mode], cwd=directory, env=ENV)
                self.assertEqual(windows.stdout, linux.stdout)
                self.assertEqual(windows.returncode, linux.returncode)

    def test_runs_at_the_same_time_leave_whole_files(self):
        # A nightly event and callers pressing "update" on other nodes may rebuild together;
        # the rebuilds take turns by LockFileEx, as they do by flock on Linux.
        for mode, league, golden, _ in (CASES[0], CASES[2], CASES[6]):
            with self.subTest(mode=mode, league=league):
                directory = self.scratch(league)
                runs = [subprocess.Popen([program("zodoor.exe"), mode], cwd=directory,
                                         env=dict(os.environ, **ENV), stdin=subprocess.DEVNULL,
                                         stdout=subprocess.PIPE)
                        for _ in range(4)]
                for proc in runs:
                    console = proc.communicate(timeout=60)[0]
                    log = os.path.join(directory, "DFRAME.ERR")
                    self.assertEqual(proc.returncode, 0,
                                     console + (read(log) if os.path.exists(log) else b""))
                expected = os.path.join(FIXTURES, golden)
                for name in os.listdir(expected):
                    if name != "console.txt" and os.path.isfile(os.path.join(expected, name)):
                        self.assertEqual(read(os.path.join(directory, name)),
                                         read(os.path.join(expected, name)), name)

    def test_paths_with_blanks_stay_whole(self):
        # Windows hands the program one command line; its words with blanks come in quotes.
        directory = self.scratch("bull/league/input")
        site = os.path.join(os.path.dirname(directory), "My Web")
        os.mkdir(site)
        result = run("zodoor", ["BULL", "-HTML", windows_path(site)], cwd=directory, env=ENV)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(site)), ["ZODOOR.HTM", "index.html"])
        drop = windows_path(os.path.join(directory, "my bbs", "DOOR32.SYS"))
        result = run("zodoor", ["-D", drop, "-N", "1"], cwd=directory, env=ENV)
        self.assertEqual(result.returncode, 1)
        # The door kit names the path as it opens it, with "/" between its folders.
        self.assertIn(b"Cannot read the drop file " + drop.replace("\\", "/").encode(),
                      result.stderr)

    def test_fatal_report_and_its_log_line(self):
        cases = [
            ("missing ZODOOR.CFG", None, "BULL", b"File not found", 53),
            ("ten-line ZODOOR.CFG", 10, "SPYDATA", b"Input Past End", 62),
        ]
        for label, keep, mode, message, code in cases:
            with self.subTest(label):
                directory = self.scratch("bull/league/input")
                cfg = os.path.join(directory, "ZODOOR.CFG")
                if keep is None:
                    os.remove(cfg)
                else:
                    lines = read(cfg).split(b"\r\n")[:keep]
                    with open(cfg, "wb") as f:
                        f.write(b"".join(line + b"\r\n" for line in lines))
                result = run("zodoor", [mode], cwd=directory, env=ENV)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message + b"  Aborting.......", result.stdout)
                self.assertIn(b"####### ######  ######    ###   ######    ##", result.stdout)
                self.assertRegex(read(os.path.join(directory, "DFRAME.ERR")),
                                 rb"^DoorFrame: ERROR #  %d  in Line \d+  ON 12-20-2026 AT "
                                 rb"21:05:09\r\n$" % code)


if __name__ == "__main__":
    unittest.main()
