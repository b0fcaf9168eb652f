"""ZODOOR SPYDATA as the sysop runs it: the closing lines and exit code 0 after a scan, none
and exit code 3 (nothing written) after a configuration error."""
import os
import shutil
import subprocess
import tempfile
import unittest

from termharness import SOURCE_DIR, program, set_config_line

FIXTURE = os.path.join(SOURCE_DIR, "tests", "fixtures", "spy", "league960", "input")
CLOSING = ["Spy Reports Updated...", "", "Bulletins Updated...", "",
           "SPYDATA.ASC = ASCII Spy Data Bulletin", "SPYDATA.ANS = ANSI Spy Data Bulletin",
           "SPYDATA.DAT = Database for Zor Stats Offline",
           "              version.  Please make available", "              for download.", ""]


class SpyDataTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zodoor_spydata_")
        shutil.copytree(FIXTURE, self.dir, dirs_exist_ok=True)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_spydata(self):
        result = subprocess.run([program("zodoor"), "SPYDATA"], cwd=self.dir, capture_output=True,
                                stdin=subprocess.DEVNULL, timeout=30)
        return result.returncode, result.stdout.decode("cp437").split("\n")

    def test_scan_ends_with_the_closing_lines(self):
        code, lines = self.run_spydata()
        self.assertEqual(code, 0)
        self.assertEqual(lines[0], "Gathering Spy Reports Please Wait...")
        self.assertIn("Updating Spy Info for Big Army on Thirty Characters Exactly BBS!.", lines)
        self.assertIn("Spy figures of planet 2, slot 2 (B) are out of range; entry left out.",
                      lines)
        self.assertEqual(lines[-len(CLOSING) - 1:-1], CLOSING)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "PNAME.TMP")))

    def test_configuration_error_ends_the_program_there(self):
        set_config_line(self.dir, 15, "0")  # the tank value
        code, lines = self.run_spydata()
        self.assertEqual(code, 3)
        self.assertEqual([l for l in lines if l][-1], "Configuration file error in line #15.")
        self.assertNotIn("Spy Reports Updated...", lines)
        for name in ("SPYDATA.ANS", "SPYDATA.ASC", "SPYDATA.DAT"):
            self.assertFalse(os.path.exists(os.path.join(self.dir, name)), name)


if __name__ == "__main__":
    unittest.main()
