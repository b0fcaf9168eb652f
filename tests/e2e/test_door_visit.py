"""Door start-up, the screen frame, the main menu and its hand-over to the drop-down menus."""
import os
import unittest

from doorvisit import League, MAIN_PROMPT, STATS_PROMPT


class DoorStart(unittest.TestCase):
    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def test_frame_and_main_menu_over_a_local_terminal(self):
        with self.league.visit() as caller:
            caller.start()
            self.assertEqual(caller.at(1, 27, 26), "Zor Stats (The Door) v1.21")
            self.assertEqual((caller.colour(1, 27), caller.background(1, 27)), (15, 1))
            self.assertEqual(caller.background(1, 1), 1)
            self.assertEqual(caller.background(1, 80), 1)
            self.assertEqual(caller.at(2, 1, 52),
                             "     View    Stats    Reports    Calculations   Help")
            for col in (6, 14, 23, 34, 49):  # the hot letters stand in white
                self.assertEqual((caller.colour(2, col), caller.background(2, col)), (15, 3))
            self.assertEqual((caller.colour(2, 7), caller.background(2, 7)), (0, 3))
            self.assertEqual(caller.background(2, 80), 3)
            for row in (3, 12, 21):
                self.assertEqual(caller.at(row, 1, 1), "\u2502")
                self.assertEqual(caller.at(row, 80, 1), "\u2502")
            self.assertEqual(caller.at(22, 2, 78), "\u2500" * 78)
            self.assertEqual((caller.colour(22, 40), caller.background(22, 40)), (0, 7))
            self.assertEqual(caller.at(21, 3, len(MAIN_PROMPT)), MAIN_PROMPT)
            self.assertEqual(caller.colour(21, 4), 14)   # V in yellow
            self.assertEqual(caller.colour(21, 3), 15)   # inside white brackets

    def test_no_at_the_start_question_returns_to_the_bbs(self):
        with self.league.visit() as caller:
            caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
            caller.send("n")
            self.assertEqual(caller.wait_exit(), 0)
            self.assertNotIn(MAIN_PROMPT, caller.text())

    def test_enter_alone_starts_the_door_over_a_drop_file(self):
        with self.league.visit(mode="pipe", node=1) as caller:
            caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
            caller.send("\r")
            caller.wait_for(MAIN_PROMPT)

    def test_a_drop_file_without_colour_is_turned_away(self):
        with self.league.visit(mode="pipe", node=1, graphics="NG") as caller:
            caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
            caller.send("y")
            caller.wait_for("This door program requires ANSI capabilities.")
            self.assertEqual(caller.wait_exit(10), 0)
            self.assertNotIn(MAIN_PROMPT, caller.text())

    def test_a_terminal_that_does_not_answer_the_probe_is_turned_away(self):
        with self.league.visit(mode="pipe", node=1, answer_probes=False) as caller:
            caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
            caller.send("y")
            caller.wait_for("This door program requires ANSI capabilities.", timeout=15)
            self.assertEqual(caller.wait_exit(10), 0)

    def test_without_configuration_the_fatal_report_names_the_missing_file(self):
        os.remove(os.path.join(self.league.door, "ZODOOR.CFG"))
        with self.league.visit() as caller:
            caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
            caller.send("y")
            caller.wait_for("File not found")
            caller.wait_exit(10)
        log = self.league.door_file("DFRAME.ERR")
        self.assertIsNotNone(log)
        self.assertIn(b"ERROR #  53 ", log)


class MainMenu(unittest.TestCase):
    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def test_keys_without_meaning_ask_again_without_redrawing(self):
        with self.league.visit() as caller:
            caller.start()
            before = caller.text()
            for key in ("\r", "7", "q", "A"):
                caller.key(key)
                self.assertEqual(caller.text(), before, "after %r" % key)

    def test_help_shows_the_file_and_the_frame_comes_back(self):
        self.league.write_door("HELP.ANS", b"Help line one\r\nHelp line two\r\n")
        with self.league.visit() as caller:
            caller.start()
            caller.key("h", wait="Help line two")
            self.assertNotIn(MAIN_PROMPT, caller.text())
            caller.key("\r", wait=MAIN_PROMPT)
            self.assertNotIn("Help line one", caller.text())
            self.assertEqual(caller.at(1, 27, 26), "Zor Stats (The Door) v1.21")

    def test_missing_help_file_is_told_and_the_menu_comes_back(self):
        with self.league.visit() as caller:
            caller.start()
            caller.key("H", wait="File not found!")
            caller.wait_for(MAIN_PROMPT, timeout=6)

    def test_a_key_of_another_menu_opens_that_menu_at_once(self):
        with self.league.visit() as caller:
            caller.start()
            caller.key("s", wait=STATS_PROMPT)
            self.assertEqual(caller.at(4, 14, 14), " Military     ")
            caller.key("r", wait="(M)ilitary Reports, (P)layer Reports")
            # The Reports box is open and the main menu prompt never came in between.
            self.assertEqual(caller.at(4, 23, 21), " Military Report     ")
            self.assertNotIn(MAIN_PROMPT, caller.text())
            caller.key("s", wait=STATS_PROMPT)
            caller.key("s")
            self.assertIn(STATS_PROMPT, caller.text())   # S inside the Stats menu asks again
            caller.key("v", wait="(P)layers, Planets(B)bs, Spy (D)atabase")
            caller.key("c", wait="(E)nter Opponents Name")
            self.assertNotIn(MAIN_PROMPT, caller.text())
            caller.key("x", wait=MAIN_PROMPT)

    def test_escape_alone_leaves_a_drop_down_menu_and_nothing_else(self):
        menus = [("s", STATS_PROMPT), ("r", "(M)ilitary Reports, (P)layer Reports"),
                 ("v", "(P)layers, Planets(B)bs, Spy (D)atabase"),
                 ("c", "(E)nter Opponents Name")]
        with self.league.visit(mode="pipe") as caller:
            caller.start()
            main_menu = caller.text()
            # On the main menu Escape has no meaning: leaving stays a deliberate X.
            caller.key("\x1b", settle=0.3)
            self.assertEqual(caller.text(), main_menu)
            for key, prompt in menus:
                with self.subTest(menu=key):
                    caller.key(key, wait=prompt)
                    opened = caller.text()
                    # Arrow and function keys stay swallowed: the menu asks on, unchanged.
                    caller.key("\x1b[A\x1b[D\x1bOP", settle=0.3)
                    self.assertEqual(caller.text(), opened)
                    caller.key("\x1b", wait=MAIN_PROMPT)
                    self.assertEqual(caller.text(), main_menu)
            # In a typed entry Escape is no key either.
            caller.key("s", wait=STATS_PROMPT)
            caller.key("p", wait="(L)ist Players")
            caller.key("y", wait="Name: ")
            caller.key("\x1b", settle=0.3)
            caller.key("Nobody", wait="Name: Nobody")

    def test_leaving_deletes_the_visits_report_files_only(self):
        for name in ("PLAYREP.ANS", "PLANREP.ANS", "MILREP.ANS", "PLANREP2.ANS"):
            self.league.write_door(name, b"left from an earlier visit\r\n")
        with self.league.visit() as caller:
            caller.start()
            caller.send("x")
            self.assertEqual(caller.wait_exit(), 0)
        for name in ("PLAYREP.ANS", "PLANREP.ANS", "MILREP.ANS"):
            self.assertIsNone(self.league.door_file(name), name)
        self.assertIsNotNone(self.league.door_file("PLANREP2.ANS"))


if __name__ == "__main__":
    unittest.main()
