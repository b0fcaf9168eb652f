"""A caller on a web terminal: the door behind a WebSocket bridge (to a port the door connects
back to, or to its standard input and output), xterm.js in Debian's chromium on the other side
(tests/browser/webterm.js). ANSI is detected and the character-set probe picks
UTF-8 by itself; the main menu and a comparison screen show in xterm.js's buffer the glyphs that a
CP437 terminal shows of the same visit; arrow keys change nothing in a drop-down and a lone Esc
leaves it; closing the browser tab ends the door within a second."""
import base64
import json
import os
import shutil
import time
import unittest

import browser
from doorvisit import MAIN_PROMPT, PLAYER_PROMPT, STATS_PROMPT
from termharness import Terminal, program

START = "Run Zor Stats (The Door)? (Y/n)"
NAME = "Indigo Tribe"
ARROWS = {"ArrowDown": "\x1b[B", "ArrowUp": "\x1b[A", "ArrowLeft": "\x1b[D",
          "ArrowRight": "\x1b[C"}


def door_sys():
    lines = ["x"] * 52
    lines[0], lines[3], lines[9], lines[18], lines[19] = "COM1:", "1", "Jo Caller", "60", "GR"
    return ("\r\n".join(lines) + "\r\n").encode()


# The caller's visit: start, the main menu, the Stats drop-down with the arrow keys and Esc, and
# a player comparison; each step as webterm.js takes it and as keys for the terminal emulator.
VISIT = [
    ({"wait": START}, None),
    ({"press": "y"}, "y"),
    ({"wait": MAIN_PROMPT}, None),
    ({"settle": 300}, None),
    ({"snapshot": "main"}, None),
    ({"press": "s"}, "s"),
    ({"wait": STATS_PROMPT}, None),
    ({"settle": 300}, None),
    ({"snapshot": "stats"}, None),
] + [({"press": key}, keys) for key, keys in ARROWS.items()] + [
    ({"settle": 300}, None),
    ({"snapshot": "stats after the arrow keys"}, None),
    ({"press": "Escape"}, "\x1b"),
    ({"gone": STATS_PROMPT}, None),
    ({"wait": MAIN_PROMPT}, None),
    ({"settle": 300}, None),
    ({"snapshot": "after Esc"}, None),
    ({"press": "s"}, "s"),
    ({"wait": STATS_PROMPT}, None),
    ({"press": "p"}, "p"),
    ({"wait": PLAYER_PROMPT}, None),
    ({"press": "y"}, "y"),
    ({"wait": "Name: "}, None),
    ({"type": NAME}, NAME),
    ({"press": "Enter"}, "\r"),
    ({"wait": "Add to Report? (y/N)"}, None),
    ({"settle": 300}, None),
    ({"snapshot": "comparison"}, None),
]


class WebTerminalTest(unittest.TestCase):
    """The bridge joins the browser's WebSocket to the port the door connects back to."""
    stdio = False

    @classmethod
    def setUpClass(cls):
        cls.work, cls.league = browser.sample_league_for_browser("zodoor_webterm_")
        with open(os.path.join(cls.league, "DOOR.SYS"), "wb") as f:
            f.write(door_sys())
        plan = {"command": [program("zodoor"), "DOOR.SYS"], "cwd": cls.league,
                "stdio": cls.stdio, "steps": [step for step, _ in VISIT] + [{"close": True}]}
        cls.web = browser.run_script("webterm.js", input=json.dumps(plan).encode(), timeout=90)
        cls.cp437 = cls.cp437_visit()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    @classmethod
    def cp437_visit(cls):
        """The same visit on a CP437 terminal: the screens as the e2e emulator shows them."""
        shots = {}
        env = {"LANG": "C", "LC_ALL": "C"}
        with Terminal([program("zodoor"), "DOOR.SYS"], cwd=cls.league, env=env) as t:
            for step, keys in VISIT:
                if keys is not None:
                    t.send(keys)
                if "wait" in step:
                    t.wait_for(step["wait"])
                if "gone" in step:
                    deadline = time.monotonic() + 5
                    while step["gone"] in t.text() and time.monotonic() < deadline:
                        t.pump(0.05)
                if "settle" in step:
                    t.settle(step["settle"] / 1000)
                if "snapshot" in step:
                    shots[step["snapshot"]] = list(t.screen.display)
        return shots

    def test_the_door_is_joined_as_the_class_says(self):
        self.assertEqual(self.web["line"], "stdio" if self.stdio else "connect")

    def test_ansi_and_utf8_are_found_by_the_door_itself(self):
        sent = base64.b64decode(self.web["fromDoor"])
        self.assertIn(b"\x1b[6n", sent)  # the door asked where the cursor is
        text = sent.decode("utf-8")  # every byte is UTF-8: no CP437 byte reached the terminal
        after_probe = text.split("\x1b[6n", 1)[1]
        for glyph in "│─┌┐└┘":
            self.assertIn(glyph, after_probe)
        self.assertIn("\x1b[22;2f", after_probe)  # drawn by position: ANSI was found

    def test_screens_show_the_glyphs_of_a_cp437_terminal(self):
        for name in ("main", "comparison"):
            with self.subTest(name):
                web = self.web["snapshots"][name]
                self.assertEqual(web, self.cp437[name])
                drawn = "".join(web)
                self.assertTrue(any(c in drawn for c in "═║╔╗╚╝─│┌┐└┘"), drawn)

    def test_arrow_keys_change_nothing_and_esc_leaves_the_drop_down(self):
        shots = self.web["snapshots"]
        self.assertEqual(shots["stats after the arrow keys"], shots["stats"])
        self.assertIn(STATS_PROMPT, "\n".join(shots["stats"]))
        self.assertNotIn(STATS_PROMPT, "\n".join(shots["after Esc"]))
        self.assertIn(MAIN_PROMPT, "\n".join(shots["after Esc"]))

    def test_closing_the_tab_ends_the_door_within_a_second(self):
        self.assertTrue(self.web["endedWithinASecond"], self.web["exitCode"])
        self.assertEqual(self.web["exitCode"], 0)


class WebTerminalOverStdioTest(WebTerminalTest):
    """The bridge joins the WebSocket to the door's standard input and output, as bridges that
    start a program for each connection do."""
    stdio = True


if __name__ == "__main__":
    unittest.main()
