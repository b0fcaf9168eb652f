"""The Windows build of ZOSPY under wine: the CSV, JSON and web page of spy databases, given by
Windows paths, byte for byte as the Linux build writes them; a bad file's message and exit
code; and the list in wine's console, opened, sorted and left."""
import os
import shutil
import tempfile
import unittest

import termharness

from spyrecords import record
from termharness import SOURCE_DIR, Terminal, program
from wineharness import START_SECONDS, run, windows_path

REFERENCE = os.environ.get("ZODOOR_REFERENCE_BUILD_DIR", "")
GOLDENS = [os.path.join(SOURCE_DIR, "tests", "fixtures", "spy", league, "golden", "SPYDATA.DAT")
           for league in ("league960", "awkward950")]


class WineZospyTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zospy_wine_")

    def tearDown(self):
        shutil.rmtree(self.dir)

    @unittest.skipUnless(REFERENCE, "no Linux build to compare with (ZODOOR_REFERENCE_BUILD_DIR)")
    def test_exports_are_those_of_the_linux_build(self):
        # The page names its files as given: both programs are given the same name.
        for golden in GOLDENS:
            folder = os.path.dirname(golden)
            for option in ("--csv", "--json", "--html"):
                with self.subTest(golden=golden, option=option):
                    windows = run("zospy", [option, "spydata.dat"], folder)
                    linux = termharness.run([os.path.join(REFERENCE, "zospy"), option,
                                             "spydata.dat"], folder)
                    self.assertEqual((windows.returncode, windows.stderr), (0, b""))
                    self.assertTrue(windows.stdout == linux.stdout)
        path = windows_path(GOLDENS[0], upper=True)
        self.assertEqual(run("zospy", ["--csv", path], self.dir).stdout,
                         run("zospy", ["--csv", "spydata.dat"], os.path.dirname(GOLDENS[0])).stdout)

    def test_a_file_that_is_no_spy_database(self):
        path = os.path.join(self.dir, "SPYDATA.ASC")
        with open(path, "wb") as f:
            f.write(b"BBS Name: The Icy Lighthouse\r\n" * 12)
        result = run("zospy", ["--csv", windows_path(path)], self.dir)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertIn(b"is not a spy database: record 1", result.stderr)

    def test_the_list_in_the_console(self):
        # Wine's console draws the screen in its own way; the keys and the exit are ZOSPY's.
        path = os.path.join(self.dir, "SPYDATA.DAT")
        with open(path, "wb") as f:
            f.write(record(empire=b"First Empire", net_worth=5) +
                    record(empire=b"Second Empire", net_worth=9))
        for keys, code in (("nNq", 0), ("/sec\r\r\x1b?\x1bQ", 0), ("\x03", 130)):
            with self.subTest(keys=keys), \
                    Terminal([program("zospy.exe"), windows_path(path)], cwd=self.dir,
                             encoding="utf-8") as t:
                t.wait_for("First Empire", timeout=START_SECONDS)
                for key in keys:
                    t.send(key)
                    t.settle(0.1)
                self.assertEqual(t.wait_exit(10), code)


if __name__ == "__main__":
    unittest.main()
