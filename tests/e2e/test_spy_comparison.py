"""The spy comparison of the Calculations menu, as a caller sees it: a planted spy report in
both byte layouts, the no-report and not-found paths, and the prompts' edge cases."""
import os
import shutil
import unittest

import spyplant

# Dark Lords: planet 2, slot C, in the 960 layout.
#   worths: troopers 1000x1=1000, bases 50x8=400, jets 300x5=1500, tanks 200x20=4000,
#   regions 120x50=6000; commanders 1000/50=20 (worth 600); carriers 300x40/100=120.
#   actual = 40000-4000-1500-400-1000-6000 = 27100; remainder = 27100-120-600 = 26380;
#   diff = 26380/27100 = .97343 -> .9734; agents 27100/100 = 271; remainder agents 263.8 -> 264;
#   defense 1000+100+800 = 1900; max = 1900+4x(27100/20=1355) = 7320;
#   reduced = 26380-26400 = -20; min = 1900+4x(-20/20) = 1896;
#   recommended = 1896 + 1896x(.9734/7 -> .1391 = 263.7336) + 1 = 2160.7336.
DARK_LORDS = dict(troopers=1000, jets=300, missiles=50, tanks=200, regions=77, morale=85)
# Iron Fist: planet 1, slot B, in the 950 layout.
#   worths 125, 24, 50, 140, 10x50=500; commanders 125/50=2.5 -> 2 (halves to even, worth 60);
#   carriers 10x40/100=4; actual = 2000-140-50-24-125-500 = 1161; remainder = 1097;
#   diff = 1097/1161 = .94488 -> .9449; agents 11.61 -> 12; remainder agents 10.97 -> 11;
#   defense 125+6+28 = 159; max = 159+4x(58.05 -> 58) = 391; reduced = 1097-1100 = -3;
#   min = 159+4x(-.15 -> 0) = 159; recommended = 159 + 159x(.9449/7 -> .1350) + 1 = 181.465.
IRON_FIST = dict(troopers=125, jets=10, missiles=3, tanks=7, regions=9, morale=60)

WORTH = [("Dark Lords", "40000", "Dark Side"), ("Iron Fist", "2000", "Star Port"),
         ("Lonely", "500", "Omega BBS")]
# Letter case differs from the net worth list; Lonely has no regions line.
REGIONS = [("IRON FIST", "10", "Star Port"), ("dark lords", "120", "Dark Side")]
SCORES = [("Dark Lords", "900", "Dark Side"), ("Iron Fist", "800", "Star Port"),
          ("Lonely", "10", "Omega BBS")]
PLANETS = {1: {1: b"Someone", 2: b"Iron Fist"},
           2: {3: b"Dark Lords" + b"\x00" * 13, 4: b"Evil\x1b[2J\x07Name", 25: b"Last One"}}


def plant(root, version, **overrides):
    args = dict(version=version, worth=WORTH, regions=REGIONS, scores=SCORES, planets=PLANETS,
                reports={(2, 3): DARK_LORDS, (1, 2): IRON_FIST})
    args.update(overrides)
    return spyplant.door_dir(root, **args)


NAME_PROMPT = "Enter Opponents Name: (?) to list, (X=Exit)"
PLANET_PROMPT = "Enter Opponents Planet Number: (?) to list, (X=Exit)."
LETTER_PROMPT = "Enter Opponents Empire Letter: (?) to list, (X=Exit)."
AGAIN_PROMPT = "Compare another Empire? (Y/n)"
MENU_PROMPT = "(E)nter Opponents Name, (L)ist Players, (C)alculator, E(x)it"


class SpyComparison(spyplant.DoorCase):
    def visit(self, mode="pty"):
        term = self.door(mode)
        term.send("c")
        term.wait_for(MENU_PROMPT)
        return term

    def open_comparison(self, term):
        term.send("e")
        term.wait_for(NAME_PROMPT)
        self.assertIn("Calculations", term.row(2))

    def pick(self, term, name, planet, letter, then):
        self.answer(term, name, PLANET_PROMPT)
        self.answer(term, planet, LETTER_PROMPT)
        self.answer(term, letter, then)

    def compare(self, term, name, planet, letter, jets, tanks, troopers):
        self.open_comparison(term)
        self.pick(term, name, planet, letter, "Your Jets:")
        self.answer(term, jets, "Your Tanks:")
        self.answer(term, tanks, "Your Troopers:")
        self.answer(term, troopers, AGAIN_PROMPT)
        term.settle()

    def test_estimate_in_both_layouts(self):
        cases = [
            ("960", "dark lords", "2", "c", ("10", "5", "21"), [
                (3, 3, "Enemy morale: [ 85% ]"),
                (4, 3, "Player Name:  DARK LORDS"),
                (5, 5, "             Your Jets: 10"),
                (6, 5, "            Your Tanks: 5"),
                (7, 5, "         Your Troopers: 21"),
                (8, 3, "Your Total Attack Points: 61"),
                (5, 40, "         Their Jets:  300"),
                (6, 40, "        Their Tanks:  200"),
                (7, 40, "     Their Troopers:  1000"),
                (8, 40, " Their Missle Bases:  50"),
                (10, 3, "Actual Net Worth:  27100 "),
                (11, 3, "Commanders Required:  20 "),
                (12, 3, "Carriers Required:  120 "),
                (13, 3, "Possible Agents:  271 "),
                (14, 3, "Max. Attack Points to Send:  7320 "),
                (15, 3, "Min. Attack Points to Send:  1896 "),
                (16, 3, "Recommended Attack Points:  2160.7336 "),
                (20, 3, "Diff =  [ .9734 ]"),
            ]),
            ("950", " Iron fist ", "1", "B", ("2.5", "tanks", "7"), [
                (3, 3, "Enemy morale: [ 60% ]"),
                (4, 3, "Player Name:   IRON FIST "),
                (8, 3, "Your Total Attack Points: 12"),
                (5, 40, "         Their Jets:  10 "),
                (6, 40, "        Their Tanks:  7 "),
                (7, 40, "     Their Troopers:  125 "),
                (8, 40, " Their Missle Bases:  3 "),
                (10, 3, "Actual Net Worth:  1161 "),
                (11, 3, "Commanders Required:  2 "),
                (12, 3, "Carriers Required:  4 "),
                (13, 3, "Possible Agents:  12 "),
                (14, 3, "Max. Attack Points to Send:  391 "),
                (15, 3, "Min. Attack Points to Send:  159 "),
                (16, 3, "Recommended Attack Points:  181.465 "),
                (20, 3, "Diff =  [ .9449 ]"),
            ]),
        ]
        for mode in ("pty", "pipe"):
            for version, name, planet, letter, forces, expected in cases:
                with self.subTest(mode=mode, version=version):
                    shutil.rmtree(self.root, True)
                    plant(self.root, version)
                    term = self.visit(mode)
                    self.compare(term, name, planet, letter, *forces)
                    self.assert_rows(term, expected)
                    # Total attack points in white, the label in green.
                    self.assertEqual(term.cell(8, 3).fg, "green")
                    self.assertEqual(term.cell(8, 29).fg, "white")
                    # N ends the comparison and the menu: the main menu asks next.
                    term.send("n\r")
                    term.wait_for(spyplant.MAIN_PROMPT)
                    term.settle()
                    self.assertEqual(term.at(16, 2, 78).strip(), "")
                    term.close()

    def test_version_line_with_blanks_reads_no_record(self):
        # Nothing read: every reported figure is 0, no morale line, no no-report message.
        #   region worth 120x50 = 6000; actual = 40000-6000 = 34000 = remainder; diff 1;
        #   agents 340; max = 4x(34000/20) = 6800; min 0; recommended 0 + 0 + 1 = 1.
        plant(self.root, "960", version_line=" 960")
        term = self.visit()
        self.compare(term, "Dark Lords", "2", "C", "0", "0", "0")
        self.assert_rows(term, [
            (3, 2, " " * 30),
            (5, 40, "         Their Jets:  0 "),
            (8, 40, " Their Missle Bases:  0 "),
            (10, 3, "Actual Net Worth:  34000 "),
            (11, 3, "Commanders Required:  0 "),
            (12, 3, "Carriers Required:  0 "),
            (13, 3, "Possible Agents:  340 "),
            (14, 3, "Max. Attack Points to Send:  6800 "),
            (15, 3, "Min. Attack Points to Send:  0 "),
            (16, 3, "Recommended Attack Points:  1 "),
            (20, 3, "Diff =  [ 1 ]"),
        ])
        # Anything but N after an estimate compares another empire on a cleared work area.
        self.answer(term, "", NAME_PROMPT)
        term.settle()
        self.assertEqual(term.at(10, 2, 78).strip(), "")
        self.assertEqual(term.at(20, 2, 78).strip(), "")
        self.answer(term, "x", spyplant.MAIN_PROMPT)

    def test_no_report_and_not_found_ask_again(self):
        plant(self.root, "960")
        term = self.visit("pipe")
        self.open_comparison(term)
        self.pick(term, "Dark Lords", "1", "a", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "We do not have a Spy Report for BBS 1 Player A .")])
        # Enter alone compares another empire; the message is gone.
        self.answer(term, "", NAME_PROMPT)
        self.assertEqual(term.at(20, 2, 78).strip(), "")
        # A name in no standings list.
        self.pick(term, "Nobody", "2", "c", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "Player not Found!!")])
        self.assertEqual(term.cell(20, 3).fg, "red")
        self.answer(term, "y", NAME_PROMPT)
        # Net worth found but no regions line.
        self.pick(term, "lonely", "2", "C", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "Player not Found!!")])
        # Any other answer leaves at once, back to the main menu.
        self.answer(term, "n", spyplant.MAIN_PROMPT)

    def test_estimate_out_of_range_asks_again(self):
        # An agent value of 0 leaves the estimate undefined: the caller is told, not cut off.
        plant(self.root, "960", units={"agent": 0})
        term = self.visit("pipe")
        self.open_comparison(term)
        self.pick(term, "Dark Lords", "2", "c", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "Spy figures out of range!!")])
        self.answer(term, "n", spyplant.MAIN_PROMPT)

    def test_missing_standings_lists_are_not_found(self):
        plant(self.root, "960", worth=None, regions=None)
        term = self.visit()
        self.open_comparison(term)
        self.pick(term, "Dark Lords", "2", "c", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "Player not Found!!")])
        self.answer(term, "", NAME_PROMPT)
        self.answer(term, "x", spyplant.MAIN_PROMPT)

    def test_unreadable_standings_list_is_not_found(self):
        # A list that cannot be read (here a folder of its name) names no one, as a missing one
        # does and as the other screens take it; the visit goes on.
        plant(self.root, "960")
        worth = os.path.join(self.root, "game", "PLYWORTH.TXT")
        os.remove(worth)
        os.mkdir(worth)
        term = self.visit("pipe")
        self.open_comparison(term)
        self.pick(term, "Dark Lords", "2", "c", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "Player not Found!!")])
        self.answer(term, "n", spyplant.MAIN_PROMPT)

    def test_prompt_answers(self):
        plant(self.root, "960")
        term = self.visit()
        self.open_comparison(term)
        # Enter alone is no name.
        term.send("\r")
        term.wait_for("Invalid Response!!")
        term.wait_for(NAME_PROMPT)
        self.answer(term, "Dark Lords", PLANET_PROMPT)
        # Planets 1 to 255, the most a league has, a fraction allowed.
        for planet, accepted in (("0", False), ("256", False), ("abc", False), ("101", True)):
            with self.subTest(planet=planet):
                term.send(planet + "\r")
                if accepted:
                    term.wait_for(LETTER_PROMPT)
                else:
                    term.wait_for("Invalid Response!!")
                    self.assertEqual(term.cell(21, 3).fg, "red")
                    term.wait_for(PLANET_PROMPT, timeout=4)
        # Z is no letter; x leaves the comparison, and the menu with it.
        self.answer(term, "Z", "Invalid Response!!")
        term.wait_for(LETTER_PROMPT, timeout=4)
        self.answer(term, "x", spyplant.MAIN_PROMPT)

        # A fractional planet is taken; y is slot 25.
        term.send("c")
        term.wait_for(MENU_PROMPT)
        self.open_comparison(term)
        self.pick(term, "Dark Lords", "2.5", "y", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "We do not have a Spy Report for BBS 2.5 Player Y .")])
        self.answer(term, "", NAME_PROMPT)
        self.answer(term, "Dark Lords", PLANET_PROMPT)
        self.answer(term, "100", LETTER_PROMPT)
        self.answer(term, "y", AGAIN_PROMPT)
        self.assert_rows(term, [(20, 3, "We do not have a Spy Report for BBS 100 Player Y .")])
        for planet in ("1", "255"):
            self.answer(term, "", NAME_PROMPT)
            self.answer(term, "Dark Lords", PLANET_PROMPT)
            self.answer(term, planet, LETTER_PROMPT)
            self.answer(term, "y", AGAIN_PROMPT)
            self.assert_rows(
                term, [(20, 3, "We do not have a Spy Report for BBS %s Player Y ." % planet)])

    def test_reports_of_planets_past_100_are_reached(self):
        plant(self.root, "960", reports={(200, 3): DARK_LORDS},
              planets={200: {3: b"Dark Lords"}})
        term = self.visit()
        self.compare(term, "Dark Lords", "200", "c", "10", "5", "21")
        self.assert_rows(term, [(3, 3, "Enemy morale: [ 85% ]"),
                                (7, 40, "     Their Troopers:  1000")])

    def test_lists_at_the_prompts(self):
        plant(self.root, "960")
        term = self.visit()
        self.open_comparison(term)
        # The empire names page, then the frame with the Calculations bar again.
        self.assert_list_then_frame(term, "?\r", "Iron Fist", NAME_PROMPT)
        self.assertIn("Calculations", term.row(2))
        # The node list beside the planet prompt.
        self.answer(term, "Dark Lords", PLANET_PROMPT)
        self.answer(term, "?", "Dark Side")
        self.assertIn("Star Port", term.text())
        # The planet's 25 raw name fields in two columns.
        self.answer(term, "2", LETTER_PROMPT)
        self.answer(term, "?", "Last One")
        self.assert_rows(term, [
            (5, 4, "(A) "),
            (7, 4, "(C) Dark Lords "),
            # Control bytes of a name do not reach the terminal.
            (8, 4, "(D) Evil?[2J?Name"),
            (17, 4, "(M) "),
            (5, 41, "(N) "),
            (16, 41, "(Y) Last One"),
        ])
        self.assertEqual(term.cell(7, 8).fg, "blue")
        self.assertNotIn(b"Evil\x1b", bytes(term.raw))
        self.answer(term, "c", "Your Jets:")


if __name__ == "__main__":
    unittest.main()
