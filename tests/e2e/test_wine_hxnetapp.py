"""The Windows build's HXNETAPP under wine with its keys from a pipe: the same letter as on
Linux, named by its characters, the system summary from Windows, and the end of input; and in
wine's console on a pseudo-terminal, its keys and its ends."""
import os
import shutil
import tempfile
import unittest

import test_hxnetapp as questionnaire
from termharness import Terminal, program
from wineharness import run

# Keys and screen in CP437 on pipes whatever the locale, which wine needs in UTF-8 to give a
# file a name beyond ASCII.
ENV = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "HXNETAPP_TODAY": "2026-12-20"}


class WineHxnetappTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="hxnetapp-wine-")
        self.addCleanup(shutil.rmtree, self.dir, True)

    def run_keys(self, keys):
        return run("hxnetapp", [], cwd=self.dir, env=ENV, input=keys.encode("latin-1"))

    def test_piped_keys_write_the_letter_of_the_linux_build(self):
        result = self.run_keys(questionnaire.scripted_input(questionnaire.DARK_STAR))
        self.assertEqual(result.returncode, 0, result.stdout[-2000:])
        self.assertEqual(sorted(os.listdir(self.dir)), ["Public.NAP"])
        with open(os.path.join(self.dir, "Public.NAP"), "rb") as f:
            written = f.read()
        with open(os.path.join(questionnaire.FIXTURES, "Public.NAP"), "rb") as f:
            self.assertEqual(written, f.read())
        self.assertIn(b"\xfe Press any key to continue", result.stdout)
        self.assertIn(b'A text file by the name of "', result.stdout)
        self.assertIn(b"PUBLIC.NAP", result.stdout)

    def test_letter_is_named_by_the_characters_of_its_cp437_name(self):
        keys = questionnaire.scripted_input(
            questionnaire.with_answers(**{"Enter your real name": "hans m\x81ller"}))
        result = self.run_keys(keys)
        self.assertEqual(result.returncode, 0, result.stdout[-2000:])
        self.assertEqual(os.listdir(self.dir), ["M\u00fcller.NAP"])
        self.assertIn(b"M\x81LLER.NAP", result.stdout)  # a to z alone are capitalised
        with open(os.path.join(self.dir, "M\u00fcller.NAP"), "rb") as f:
            self.assertIn(b"SysOp Name.................. Hans M\x81ller\r\n", f.read())

    def test_system_summary_comes_from_windows(self):
        result = self.run_keys(questionnaire.scripted_input(questionnaire.DARK_STAR))
        screen = result.stdout
        # The folder lies on drive Z: (wine's /), so drive C is named too.
        self.assertRegex(screen, rb"\xfe DOS version \d+\.\d+")
        self.assertRegex(screen, rb"\xfe \d+ [MK]?B(ytes)? of \d+ [MK]?B(ytes)? free on Drive C")
        self.assertRegex(screen, rb"\xfe \d+ [MK]?B(ytes)? of \d+ [MK]?B(ytes)? free on Drive Z")
        self.assertRegex(screen, rb"\xfe \d+ [MK]?B(ytes)? of available memory")

    def test_end_of_piped_input_ends_with_3(self):
        result = self.run_keys("xxxyDark Star\n")
        self.assertEqual(result.returncode, 3)
        self.assertIn(b"End of input: the application was not written.", result.stdout)
        self.assertEqual(os.listdir(self.dir), [])

    def test_answers_typed_at_the_console_write_the_letter_of_the_linux_build(self):
        # Wine's console has a code page other than UTF-8, as Windows' consoles have by default:
        # Enter and Backspace must reach the questions as themselves.
        general = questionnaire.with_answers(**{"Enter your BBS name": "Dark Stat\br"})
        with Terminal([program("hxnetapp.exe")], cwd=self.dir, env=ENV, encoding="utf-8") as t:
            for prompt in ("Press any key to continue", "Press the <Any Key>",
                           "Press any key to continue"):
                t.wait_for(prompt, timeout=20)
                t.send("x")
            t.wait_for("(Y/N)")
            t.send("y")
            for prompt, answer in general + questionnaire.REST:
                t.wait_for(prompt)
                t.send(answer + "\r")
            t.wait_for('"Z" to Quit:')
            t.send("!")
            self.assertEqual(t.wait_exit(20), 0)
        with open(os.path.join(self.dir, "Public.NAP"), "rb") as f:
            written = f.read()
        with open(os.path.join(questionnaire.FIXTURES, "Public.NAP"), "rb") as f:
            self.assertEqual(written, f.read())

    def test_console_keys_and_ends(self):
        # Wine's console draws the screen in its own way; the keys and the exit codes are
        # HXNETAPP's: 2 for a declined policy, and Windows' own code for Ctrl-C (0xC000013A, of
        # which the low byte reaches this side) from the console handler that puts the
        # console back.
        for label, code in (("policy declined", 2), ("Ctrl-C", 0xC000013A & 0xFF)):
            with self.subTest(label), \
                    Terminal([program("hxnetapp.exe")], cwd=self.dir, env=ENV,
                             encoding="utf-8") as t:
                t.wait_for("Press any key to continue", timeout=20)
                if label == "Ctrl-C":
                    t.send(b"\x03")
                else:
                    t.send("x")
                    t.wait_for("Press the <Any Key>")
                    t.send("x")
                    t.wait_for("Press any key to continue")
                    t.send("x")
                    t.wait_for("(Y/N)")
                    t.send("n")
                self.assertEqual(t.wait_exit(10), code)
                self.assertEqual(os.listdir(self.dir), [])


if __name__ == "__main__":
    unittest.main()
