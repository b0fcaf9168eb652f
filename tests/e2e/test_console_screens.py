"""The door console's screens as a real terminal emulator (pyte) shows them: the bytes the
console sends for a few screens must draw exactly what its own screen model says."""
import glob
import json
import os
import subprocess
import tempfile
import unittest

import pyte

import termharness

# pyte's colour names in PC colour order.
PC_COLOURS = ["black", "blue", "green", "cyan", "red", "magenta", "brown", "white"]


def pc_foreground(char):
    base = 7 if char.fg == "default" else PC_COLOURS.index(char.fg)
    return base + 8 if char.bold else base


def pc_background(char):
    return 0 if char.bg == "default" else PC_COLOURS.index(char.bg)


class ConsoleScreens(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        subprocess.run([termharness.program("console_screens"), self.dir.name], check=True,
                       stdout=subprocess.DEVNULL, timeout=60)

    def tearDown(self):
        self.dir.cleanup()

    def emulate(self, name):
        with open(os.path.join(self.dir.name, name + ".json")) as f:
            model = json.load(f)
        with open(os.path.join(self.dir.name, name + ".bin"), "rb") as f:
            data = f.read()
        screen = pyte.Screen(80, 25)
        pyte.Stream(screen).feed(data.decode(model["encoding"]))
        return model, screen

    def test_every_screen_matches_the_model(self):
        names = sorted(os.path.basename(p)[:-5]
                       for p in glob.glob(os.path.join(self.dir.name, "*.json")))
        self.assertIn("frame", names)
        for name in names:
            model, screen = self.emulate(name)
            for r, row in enumerate(model["rows"]):
                for c, (code, fg, bg, blink) in enumerate(row):
                    char = screen.buffer[r][c]
                    where = "%s at row %d, column %d" % (name, r + 1, c + 1)
                    self.assertEqual(char.data, chr(code), where)
                    self.assertEqual(pc_background(char), bg, where)
                    if char.data == " ":
                        continue  # a blank's foreground and blink show nothing
                    self.assertEqual(pc_foreground(char), fg, where)
                    if hasattr(char, "blink"):
                        self.assertEqual(bool(char.blink), bool(blink), where)

    def test_what_the_caller_sees(self):
        _, frame = self.emulate("frame")
        self.assertEqual(frame.display[20][2:8], "(V)iew")
        self.assertEqual(frame.buffer[20][3].fg, "brown")  # the V in yellow
        self.assertTrue(frame.buffer[20][3].bold)
        self.assertEqual(frame.display[2][4:22], "\u250c" + "\u2500" * 16 + "\u2510")
        self.assertEqual(frame.display[21][0:3], "\u2502\u2500\u2500")
        self.assertEqual(frame.display[12][29], "\u256c")  # double line over the double box side
        _, utf8 = self.emulate("frame_utf8")
        self.assertEqual(utf8.display, frame.display)

        _, prompt = self.emulate("prompt")
        self.assertEqual(prompt.display[20][2:32].rstrip(), "Enter Opponents Name: Bob")

        _, page = self.emulate("show_file")
        self.assertEqual(page.display[0].rstrip(), "Plain line 22")
        self.assertEqual(page.display[8].rstrip(), "Plain line 30")
        self.assertEqual(page.display[22].strip(), "")

        _, bottom = self.emulate("bottom_row")
        self.assertEqual(bottom.display[0], "=" * 80)  # nothing scrolled
        self.assertEqual(bottom.display[24], "#" * 79 + " ")


if __name__ == "__main__":
    unittest.main()
