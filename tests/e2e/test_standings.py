"""The node list of the planet-number prompt and the two top-list menus of the View menu."""
import unittest

from doorvisit import League, MAIN_PROMPT

VIEW_PROMPT = "(P)layers, Planets(B)bs, Spy (D)atabase, (L)eague Stats, E(x)it"
PLANET_TOP_PROMPT = "(R)egions, (S)cores, (N)et Worth, R(e)gions/Pl., S(c)ores/Pl., Net(W)orth/Pl."
PLAYER_TOP_PROMPT = ("(R)egions, (S)cores, (N)et Worth, S(c)ores Per Region, "
                     "Net(W)orth Per Region")
NUMBER_PROMPT = "Enter Opponents Planet Number: (?) to list, (X=Exit)."


class NodeList(unittest.TestCase):
    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def open_number_prompt(self, caller):
        caller.start()
        caller.key("c", wait="(E)nter Opponents Name")
        caller.key("e", wait="Enter Opponents Name:")
        caller.key("DARTH\r", wait=NUMBER_PROMPT)

    def test_two_columns_written_over_the_same_rows(self):
        self.league.nodes(["Node %d BBS" % n for n in range(1, 36)])
        with self.league.visit() as caller:
            self.open_number_prompt(caller)
            caller.key("?\r", wait="Continue (Y/n)")
            self.assertEqual(caller.at(21, 3, 14), "Continue (Y/n)")
            self.assertEqual(caller.colour(21, 3), 14)
            self.assertEqual(caller.at(4, 5, 15), "(1)  Node 1 BBS")
            self.assertEqual(caller.at(4, 42, 15), "(2)  Node 2 BBS")
            self.assertEqual(caller.colour(4, 5), 1)   # the brackets in blue
            self.assertEqual(caller.colour(4, 6), 15)  # the number in white
            self.assertEqual(caller.colour(4, 10), 9)  # the name in light blue
            self.assertEqual(caller.at(20, 5, 16), "(33) Node 33 BBS")
            self.assertEqual(caller.at(20, 42, 16), "(34) Node 34 BBS")
            caller.key("y", wait=NUMBER_PROMPT)
            self.assertEqual(caller.at(4, 5, 16), "(35) Node 35 BBS")
            self.assertEqual(caller.at(4, 42, 15), "(2)  Node 2 BBS")

    def test_a_short_list_ends_without_a_prompt(self):
        # A control byte in a BBS name is shown as "?", not sent as a command.
        self.league.nodes(["Alpha", "Be\x1b[2Jta", "Gamma"])
        with self.league.visit() as caller:
            self.open_number_prompt(caller)
            caller.key("?\r", wait="(3)  Gamma")
            caller.wait_for(NUMBER_PROMPT)
            self.assertNotIn("Continue (Y/n)", caller.text())
            self.assertEqual(caller.at(4, 5, 10), "(1)  Alpha")
            self.assertEqual(caller.at(4, 42, 13), "(2)  Be?[2Jta")

    def test_missing_node_list_is_told_and_the_prompt_comes_back(self):
        with self.league.visit() as caller:
            self.open_number_prompt(caller)
            caller.key("?\r", wait="File not found!")
            caller.wait_gone("File not found!", timeout=6)
            caller.wait_for(NUMBER_PROMPT)


class TopListMenus(unittest.TestCase):
    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def test_planet_pictures_come_from_the_game_directory(self):
        self.league.write_game("bbsreg.ans", b"\x1b[1;33mRegions picture\r\n")
        with self.league.visit() as caller:
            caller.start()
            caller.key("v", wait=VIEW_PROMPT)
            caller.key("b", wait=PLANET_TOP_PROMPT)
            self.assertEqual(caller.at(4, 20, 22), " Regions              ")
            self.assertEqual(caller.at(9, 20, 22), " Net Worth Per Player ")
            self.assertEqual(caller.background(9, 20), 3)
            self.assertEqual(caller.at(4, 6, 13), " Players     ")   # the View box beside it
            caller.key("x")
            self.assertIn(PLANET_TOP_PROMPT, caller.text())   # no exit key: asks again
            caller.key("r", wait="Regions picture")
            self.assertEqual(caller.colour(1, 1), 14)
            caller.key("\r", wait=MAIN_PROMPT)
            self.assertNotIn("Regions picture", caller.text())

    def test_missing_player_picture_is_told_and_the_main_menu_follows(self):
        with self.league.visit() as caller:
            caller.start()
            caller.key("v", wait=VIEW_PROMPT)
            caller.key("p", wait=PLAYER_TOP_PROMPT)
            self.assertEqual(caller.at(8, 20, 22), " Net Worth Per Region ")
            caller.key("w", wait="File not found!")
            caller.wait_for(MAIN_PROMPT, timeout=6)


if __name__ == "__main__":
    unittest.main()
