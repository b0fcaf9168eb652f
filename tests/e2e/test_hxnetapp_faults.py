"""HXNETAPP writing its letter into a directory on a full or read-only file system."""
import os
import shutil
import subprocess
import unittest

from test_hxnetapp import HxnetappCase


def can_mount():
    return os.geteuid() == 0 and shutil.which("mount") is not None


@unittest.skipUnless(can_mount(), "needs root to mount a small file system")
class LetterFaults(HxnetappCase):
    def setUp(self):
        super().setUp()
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", self.dir],
                                capture_output=True)
        if result.returncode != 0:
            self.skipTest("mount refused: %s" % result.stderr.decode(errors="replace"))
        self.addCleanup(subprocess.run, ["umount", "-l", self.dir])

    def fill_disk(self):
        with open(os.path.join(self.dir, "FILLER"), "wb", buffering=0) as f:
            try:
                while True:
                    f.write(b"\0" * 4096)
            except OSError:
                pass

    def read_only(self):
        subprocess.run(["mount", "-o", "remount,ro", self.dir], check=True)

    def test_letter_that_cannot_be_written_is_reported_and_leaves_no_letter(self):
        cases = [("full", self.fill_disk, "No space left on device"),
                 ("read-only", self.read_only, "Read-only file system")]
        for label, fault, reason in cases:
            with self.subTest(label):
                subprocess.run(["mount", "-o", "remount,rw", self.dir], check=True)
                for name in os.listdir(self.dir):
                    os.remove(os.path.join(self.dir, name))
                term = self.start(keep_slave=True)
                self.to_correction(term)
                fault()
                term.send("!")
                term.wait_for("The application was not saved.")
                self.assertIn("Could not write Public.NAP: " + reason, term.text())
                code = term.wait_exit()
                self.assertNotIn(code, (0, 2))
                self.assert_restored(term)
                # No letter cut short is left to pass for a whole one.
                self.assertEqual([n for n in os.listdir(self.dir) if n != "FILLER"], [])


if __name__ == "__main__":
    unittest.main()
