"""The military comparison screen: the calculator's questions, strengths and the military report."""
import os
import unittest

from doorvisit import League, MAIN_PROMPT, STATS_PROMPT, MILITARY_PROMPT
from termharness import SOURCE_DIR

# (question, answer, row, column of the echoed answer)
ANSWERS = [
    ("How many Troopers do you have? ", "100", 5, 26),
    ("How many Troopers do they have? ", "80", 5, 62),
    ("How many Jets do you have? ", "250", 8, 26),
    ("How many Jets do they have? ", "", 8, 62),
    ("How many Missle Bases do you have? ", "3", 11, 26),
    ("How many Missle Bases do they have? ", "7", 11, 62),
    ("How many Tanks do you have? ", "12", 14, 26),
    ("How many Tanks do they have? ", "1x", 14, 62),
]


class MilitaryScreen(unittest.TestCase):
    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def answer_all(self, caller):
        for question, answer, row, col in ANSWERS:
            caller.wait_for(question)
            self.assertEqual(caller.at(21, 3, len(question)), question)
            caller.key(answer + "\r")
            if answer:
                self.assertEqual(caller.at(row, col, len(answer)), answer)
        caller.wait_for("Add to Report? (y/N)")

    def test_calculator_strengths_and_report(self):
        with self.league.visit() as caller:
            caller.start()
            caller.key("s", wait=STATS_PROMPT)
            caller.key("m", wait="How many Troopers do you have?")
            self.assertIn("Military Statistics", caller.row(2))
            self.assertEqual(caller.at(3, 28, 12), "(Your Stats)")
            self.assertEqual(caller.colour(3, 28), 10)
            self.assertEqual(caller.at(3, 63, 13), "(Their Stats)")
            self.assertEqual(caller.colour(3, 63), 4)
            self.answer_all(caller)
            expected = [
                (5, 16, "Troopers:", 2), (5, 52, "Troopers:", 12), (8, 20, "Jets:", 2),
                (8, 56, "Jets:", 12), (11, 12, "Missle Bases:", 2), (11, 48, "Missle Bases:", 12),
                (14, 19, "Tanks:", 2), (14, 55, "Tanks:", 12),
                (16, 9, "Attack Strength:", 11), (16, 26, "648", 15),
                (16, 45, "Attack Strength:", 3), (16, 62, "84", 15),
                (17, 8, "Defense Strength:", 11), (17, 26, "154", 15),
                (17, 44, "Defense Strength:", 3), (17, 62, "98", 15),
                (18, 9, "Carriers Needed:", 7), (18, 26, "2.5", 15),
                (19, 7, "Commanders Needed:", 7), (19, 26, "2 ", 15),
            ]
            for row, col, text, colour in expected:
                self.assertEqual(caller.at(row, col, len(text)), text, (row, col))
                self.assertEqual(caller.colour(row, col), colour, (row, col))
            self.assertEqual(caller.at(21, 30, 20), "Add to Report? (y/N)")
            caller.key("Y", wait=MILITARY_PROMPT)
            with open(os.path.join(SOURCE_DIR, "tests", "fixtures", "reports",
                                   "military_block.golden"), "rb") as f:
                self.assertEqual(self.league.door_file("MILREP.ANS"), f.read())

            # Viewing shows the report, then the header alone and the key prompt.
            caller.key("v", wait="Their DefenseStrength:")
            caller.key("\r", wait=MILITARY_PROMPT)
            self.assertEqual(caller.at(3, 28, 12), "(Your Stats)")
            self.assertNotIn("Attack Strength:", caller.text())
            self.assertNotIn("How many", caller.text())

            caller.key("k", wait="Kill Report? (Y/n)")
            caller.key("y", wait=MILITARY_PROMPT)
            self.assertIsNone(self.league.door_file("MILREP.ANS"))
            caller.key("v", wait="No Military Report to View.")
            caller.key("\r", wait=MILITARY_PROMPT)
            caller.key("c", wait="How many Troopers do you have?")

    def test_no_keeps_nothing_and_x_returns_to_the_main_menu(self):
        with self.league.visit() as caller:
            caller.start()
            caller.key("s", wait=STATS_PROMPT)
            caller.key("m")
            self.answer_all(caller)
            caller.key("\r", wait=MILITARY_PROMPT)
            self.assertIsNone(self.league.door_file("MILREP.ANS"))
            for key in ("q", "\r"):
                caller.key(key)
                self.assertIn(MILITARY_PROMPT, caller.text())
            caller.key("x", wait=MAIN_PROMPT)
            self.assertNotIn("Troopers:", caller.text())


if __name__ == "__main__":
    unittest.main()
