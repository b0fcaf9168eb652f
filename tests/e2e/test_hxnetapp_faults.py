"""HXNETAPP writing its letter into a directory on a full or read-only file system."""
import os
import time
import unittest

import smalldisk
from termharness import cpu_seconds
from test_hxnetapp import HxnetappCase, to_correction, to_policy


class Waiting(HxnetappCase):
    def test_prompts_wait_without_cpu_and_a_hang_up_ends_the_run(self):
        # A key prompt and a typed entry.
        for label, send, prompt in (("key", "", "included in archive?     (Y/N)"),
                                    ("entry", "y", "Enter your BBS name")):
            with self.subTest(label):
                term = self.start()
                to_policy(term)
                term.send(send)
                term.wait_for(prompt)
                before = cpu_seconds(term.proc.pid)
                time.sleep(2.0)
                self.assertLess(cpu_seconds(term.proc.pid) - before, 0.2)
                term.hang_up()
                self.assertNotIn(term.proc.wait(timeout=3), (0, 2))
                self.assertEqual(self.files(), [])


@unittest.skipUnless(smalldisk.can_mount(), "needs root to mount a small file system")
class LetterFaults(HxnetappCase):
    def setUp(self):
        super().setUp()
        smalldisk.mount(self, self.dir, 16)

    def test_letter_that_cannot_be_written_is_reported_and_leaves_no_letter(self):
        cases = [("full", smalldisk.fill, "No space left on device"),
                 ("read-only", smalldisk.read_only, "Read-only file system")]
        for label, fault, reason in cases:
            with self.subTest(label):
                smalldisk.writable(self.dir)
                for name in os.listdir(self.dir):
                    os.remove(os.path.join(self.dir, name))
                term = self.start(keep_slave=True)
                to_correction(term)
                fault(self.dir)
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
