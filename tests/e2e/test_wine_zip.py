"""The Windows zip as a Windows sysop gets it: unzipped, its guides DOS text, the sample league
tried by the one command of README.TXT, and NIGHTLY.CMD's log, all under wine's cmd."""
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile

from termharness import BUILD_DIR, EMULATOR, SOURCE_DIR, files_below, read
from wineharness import windows_path

SAMPLE = os.path.join(SOURCE_DIR, "sample", "league")
TEXTS = ["README.TXT", "SYSOP.TXT", "ZOSPY.TXT", "COPYRIGHT.TXT", "NIGHTLY.CMD", "START.CMD"]
TOP = ["COPYRIGHT.TXT", "HELP.ANS", "NIGHTLY.CMD", "README.TXT", "START.CMD", "SYSOP.TXT",
       "ZOSPY.TXT", "hxnetapp.exe", "zodoor.exe", "zospy.exe", "examples/ZODOOR.CFG"]


def cmd(line, cwd):
    """One command line run by wine's cmd.exe in cwd."""
    return subprocess.run(EMULATOR + ["cmd", "/c", line], cwd=cwd, capture_output=True,
                          stdin=subprocess.DEVNULL, timeout=120,
                          env=dict(os.environ, ZODOOR_NO_PAUSE="1"))


class WindowsZipTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="zodoor_zip_")
        made = subprocess.run([os.path.join(SOURCE_DIR, "scripts", "winzip.sh"), BUILD_DIR,
                               cls.work], check=True, capture_output=True, text=True)
        cls.zip = made.stdout.strip()
        cls.unzipped = os.path.join(cls.work, "ZODOOR")
        with zipfile.ZipFile(cls.zip) as z:
            z.extractall(cls.unzipped)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, True)

    def test_what_the_zip_holds(self):
        listed = files_below(self.unzipped)
        examples = [n for n in listed if n.startswith("examples/league/")]
        self.assertEqual(sorted(set(listed) - set(examples)), sorted(TOP))
        self.assertEqual([n[len("examples/league/"):] for n in examples], files_below(SAMPLE))
        self.assertEqual(read(os.path.join(self.unzipped, "HELP.ANS")),
                         read(os.path.join(SAMPLE, "HELP.ANS")))
        self.assertTrue(os.path.basename(self.zip).endswith("-windows-x64.zip"))
        # README.TXT's list of what the zip holds names every file of it.
        readme = read(os.path.join(self.unzipped, "README.TXT")).decode()
        for name in TOP:
            self.assertIn(name.replace("/", "\\"), readme)

    def test_guides_and_batch_files_are_dos_text(self):
        for name in TEXTS:
            with self.subTest(name=name):
                text = read(os.path.join(self.unzipped, name))
                self.assertTrue(text.endswith(b"\r\n"))
                self.assertEqual(text.count(b"\n"), text.count(b"\r\n"))
        readme = read(os.path.join(self.unzipped, "README.TXT")).decode()
        self.assertIn("Unzip this archive to C:\\DOORS\\ZODOOR", readme.split("\r\n\r\n")[1])
        self.assertEqual(read(os.path.join(self.unzipped, "SYSOP.TXT")),
                         read(os.path.join(SOURCE_DIR, "SYSOP.md")).replace(b"\n", b"\r\n"))
        # The players' guide: the README's section, whole.
        players = read(os.path.join(self.unzipped, "ZOSPY.TXT")).decode()
        self.assertTrue(players.startswith("## ZOSPY for players\r\n"))
        self.assertIn("zospy --csv SPYDATA.DAT > spy.csv", players)
        self.assertIn("man zospy", players)

    def test_the_sample_league_by_the_one_command_of_the_readme(self):
        readme = read(os.path.join(self.unzipped, "README.TXT")).decode().split("\r\n")
        line = next(l.strip() for l in readme if l.strip().startswith("cd /d C:\\DOORS\\ZODOOR\\"))
        door = os.path.join(self.work, "sample-door")  # the zip's folder is left as it came
        shutil.copytree(self.unzipped, door)
        result = cmd(line.replace("C:\\DOORS\\ZODOOR", windows_path(door)), door)
        self.assertEqual(result.returncode, 0, result.stdout[-400:] + result.stderr[-400:])
        league = os.path.join(door, "examples", "league")
        for name in ("ZODOOR.ANS", "ROUTES.ANS", "SPYDATA.ANS", "SPYDATA.DAT"):
            self.assertTrue(os.path.exists(os.path.join(league, name)), name)

    def test_nightly_job_logs_exit_codes_as_dos_text(self):
        door = os.path.join(self.work, "door")
        shutil.copytree(SAMPLE, door)
        for name in ("zodoor.exe", "NIGHTLY.CMD"):
            shutil.copy(os.path.join(self.unzipped, name), door)
        result = cmd(windows_path(os.path.join(door, "NIGHTLY.CMD")), door)
        self.assertEqual(result.returncode, 0, result.stderr[-400:])
        log = read(os.path.join(door, "NIGHTLY.LOG"))
        lines = log.split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        self.assertEqual([l.split(b" zodoor ")[1] for l in lines[:-1]],
                         [b"BULL: exit code 0", b"SPYDATA: exit code 0"])
        self.assertTrue(os.path.exists(os.path.join(door, "SPYDATA.DAT")))
        # A night without the node list: what zodoor says on standard error, and exit code 3.
        os.rename(os.path.join(door, "ZONODES.DAT"), os.path.join(door, "ZONODES.OLD"))
        result = cmd(windows_path(os.path.join(door, "NIGHTLY.CMD")), door)
        self.assertEqual(result.returncode, 3)
        added = read(os.path.join(door, "NIGHTLY.LOG"))[len(log):]
        self.assertEqual(added.count(b"\n"), added.count(b"\r\n"))
        lines = added.split(b"\r\n")
        self.assertTrue(lines[0].startswith(b"zodoor: Z:\\"), lines[0])
        self.assertIn(b"ZONODES.DAT does not exist, so nothing was written", lines[0])
        self.assertTrue(lines[1].endswith(b" zodoor BULL: exit code 3"), lines[1])
        self.assertTrue(lines[3].endswith(b" zodoor SPYDATA: exit code 3"), lines[3])
        # The job ends with the worst of its runs' exit codes, not the last one's.
        os.rename(os.path.join(door, "ZONODES.OLD"), os.path.join(door, "ZONODES.DAT"))
        os.remove(os.path.join(door, "ZODOOR.ASC"))
        os.mkdir(os.path.join(door, "ZODOOR.ASC"))  # BULL cannot write its bulletin
        log = read(os.path.join(door, "NIGHTLY.LOG"))
        result = cmd(windows_path(os.path.join(door, "NIGHTLY.CMD")), door)
        self.assertEqual(result.returncode, 1)
        lines = read(os.path.join(door, "NIGHTLY.LOG"))[len(log):].split(b"\r\n")
        self.assertEqual([l.split(b" zodoor ")[1] for l in lines if b" zodoor " in l],
                         [b"BULL: exit code 1", b"SPYDATA: exit code 0"])


if __name__ == "__main__":
    unittest.main()
