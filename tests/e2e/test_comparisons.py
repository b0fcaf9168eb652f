"""The planet and player comparison screens: labels, leaders, look-ups, report files, lists."""
import os
import unittest

from doorvisit import League, MAIN_PROMPT, STATS_PROMPT, PLANET_PROMPT, PLAYER_PROMPT
from termharness import SOURCE_DIR, read


def golden(name):
    return read(os.path.join(SOURCE_DIR, "tests", "fixtures", "reports", name))


PLANET_LABELS = [
    (3, 10, 10, "(Your Planet)"), (3, 59, 4, "(Their Planet)"), (4, 36, 14, "Planet Name"),
    (5, 35, 2, "Total Regions"), (6, 34, 3, "Total Net Worth"), (7, 36, 5, "Total Score"),
    (8, 32, 7, "Net Worth Per Player"), (9, 34, 4, "Score Per Player"),
    (10, 33, 13, "Regions Per Player"), (12, 36, 15, "Top Planets"),
    (14, 12, 2, "Total Regions........."), (15, 12, 3, "Total Net Worth......."),
    (16, 12, 5, "Total Score..........."), (17, 12, 7, "Net Worth Per Player.."),
    (18, 12, 4, "Score Per Player......"), (19, 12, 13, "Regions Per Player...."),
]
PLAYER_LABELS = [
    (3, 8, 10, "(Your Standings)"), (3, 57, 4, "(Their Standings)"), (4, 36, 14, "Empire Name"),
    (5, 35, 2, "Regions Owned"), (6, 32, 3, "Net Worth Per Region"),
    (7, 34, 5, "Score Per Region"), (8, 37, 7, "Net Worth"), (9, 39, 4, "Score"),
    (10, 36, 13, "Planet(BBS)"), (12, 36, 15, "Top Players"),
    (14, 12, 2, "Regions Owned........."), (15, 12, 3, "Net Worth Per Region.."),
    (16, 12, 5, "Score Per Region......"), (17, 12, 7, "Net Worth............."),
    (18, 12, 4, "Score................."),
]


def planet_league(league):
    league.score_list("BBSSCORE.TXT", [("Alpha Centauri", "4321"), ("Beta Base", "1200")])
    league.score_list("BBSREG.TXT", [("Beta Base", "40"), ("  Alpha Centauri", "1234")])
    league.score_list("BBSWORTH.TXT", [("Alpha Centauri", "98765")])
    league.score_list("REGPLAY.TXT", [("Alpha Centauri", "12")])
    league.score_list("WORTHPLY.TXT", [("Alpha Centauri", "1234.5"), ("Alpha Centauri", "1")])
    league.score_list("SCOREPLY.TXT", [("Beta Base", "80"), ("Alpha Centauri", "77")])


def player_league(league):
    league.score_list("PLYSCORE.TXT", [("Darth", "500", "Alpha Centauri")])
    league.score_list("PLYREG.TXT", [("Darth", "31", "Alpha Centauri")])
    league.score_list("PLYWORTH.TXT", [("Vader", "1234567890", "The Very Long Planet Name Of Vader"), ("Darth", "8000", "Alpha Centauri")])
    league.score_list("SCOREREG.TXT", [("Darth", "16.1", "Alpha Centauri")])
    league.score_list("WORTHREG.TXT", [("Darth", "258", "Alpha Centauri")])


class Screens(unittest.TestCase):
    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def open_screen(self, caller, key, prompt):
        caller.start()
        caller.key("s", wait=STATS_PROMPT)
        caller.key(key, wait=prompt)

    def look_up(self, caller, side, name):
        caller.key(side, wait="Name: ")
        caller.key(name + "\r")

    def check_labels(self, caller, labels):
        for row, col, colour, text in labels:
            self.assertEqual(caller.at(row, col, len(text)), text)
            self.assertEqual(caller.colour(row, col), colour, text)

    def test_planet_screen_labels_and_top_planets(self):
        planet_league(self.league)
        os.remove(os.path.join(self.league.game, "REGPLAY.TXT"))
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            self.assertIn("Planets(BBS) Statistics", caller.row(2))
            self.assertEqual(caller.background(2, 1), 3)
            self.check_labels(caller, PLANET_LABELS)
            self.assertEqual(caller.at(20, 3, 27), "(Y)our Stats, (T)heir Stats")
            # Leader value at 36 and name at 48 in the row's colour; a missing list in red.
            self.assertEqual(caller.at(16, 36, 4), "4321")
            self.assertEqual(caller.at(16, 48, 14), "Alpha Centauri")
            self.assertEqual(caller.colour(16, 48), 5)
            self.assertEqual(caller.at(14, 36, 2), "40")
            self.assertEqual(caller.at(14, 48, 9), "Beta Base")
            self.assertEqual(caller.at(19, 36, 22), "*" * 21 + " ")
            self.assertEqual(caller.colour(19, 36), 4)

    def test_player_screen_labels_and_top_players(self):
        player_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "p", PLAYER_PROMPT)
            self.assertIn("Player Statistics", caller.row(2))
            self.check_labels(caller, PLAYER_LABELS)
            # A leader value filling all ten columns loses its last character here.
            self.assertEqual(caller.at(17, 36, 10), "123456789 ")
            self.assertEqual(caller.at(17, 48, 5), "Vader")
            self.assertEqual(caller.colour(17, 36), 7)

    def test_your_planet_found_in_every_list_goes_to_the_report(self):
        planet_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            self.look_up(caller, "y", "alpha centauri")
            caller.wait_for("Add to Report? (y/N)")
            # The name as the lists spell it, each figure centred on column 16 in its colour.
            self.assertEqual(caller.at(4, 9, 14), "Alpha Centauri")
            self.assertEqual(caller.colour(4, 9), 14)
            for row, col, text, colour in [(5, 14, "1234", 2), (6, 14, "98765", 3),
                                           (7, 14, "4321", 5), (8, 13, "1234.5", 7),
                                           (9, 15, "77", 4), (10, 15, "12", 13)]:
                self.assertEqual(caller.at(row, col, len(text)), text, row)
                self.assertEqual(caller.colour(row, col), colour, row)
            self.assertEqual(caller.at(12, 6, 20), "Add to Report? (y/N)")
            caller.key("y", wait=PLANET_PROMPT)
            self.assertNotIn("Add to Report?", caller.text())
            self.assertNotIn("Empire not found", caller.text())
        self.assertEqual(self.league.door_file("PLANREP.ANS"), golden("planet_block.golden"))

    def test_their_planet_missing_from_every_list(self):
        planet_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            self.look_up(caller, "t", "Alph")
            caller.wait_for("Add to Report? (y/N)")
            for row in range(5, 11):
                self.assertEqual(caller.at(row, 53, 26), "*" * 25 + " ")
                self.assertEqual(caller.colour(row, 53), 4)
            self.assertEqual(caller.at(12, 56, 20), "Add to Report? (y/N)")
            caller.key("\r", wait="!!Empire not found!!")
            self.assertEqual(caller.at(13, 30, 20), "!!Empire not found!!")
            self.assertEqual(caller.colour(13, 30), 12)
            caller.wait_gone("!!Empire not found!!")
        self.assertIsNone(self.league.door_file("PLANREP.ANS"))

    def test_no_report_offer_without_the_last_planet_list(self):
        planet_league(self.league)
        os.remove(os.path.join(self.league.game, "SCOREPLY.TXT"))
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            self.look_up(caller, "y", "Beta Base")
            caller.wait_for(PLANET_PROMPT)
            caller.settle(0.3)
            self.assertNotIn("Add to Report?", caller.text())
            self.assertEqual(caller.at(4, 12, 9), "Beta Base")
            self.assertEqual(caller.at(9, 4, 25), "*" * 25)

    def test_an_empty_name_only_erases_the_column(self):
        planet_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            self.look_up(caller, "y", "alpha centauri")
            caller.key("n", wait=PLANET_PROMPT)
            self.look_up(caller, "y", "   ")
            caller.wait_for(PLANET_PROMPT)
            for row in range(4, 11):
                self.assertEqual(caller.at(row, 2, 27).strip(), "", row)
            self.assertNotIn("Add to Report?", caller.text())

    def test_empire_not_found_kept_anyway_gives_placeholders(self):
        player_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "p", PLAYER_PROMPT)
            self.look_up(caller, "y", "nobody")
            caller.key("y", wait="!!Empire not found!!")
            caller.wait_for(PLAYER_PROMPT)
        self.assertEqual(self.league.door_file("PLAYREP.ANS"),
                         golden("player_block_not_found.golden"))

    def test_their_empire_with_its_planet(self):
        player_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "p", PLAYER_PROMPT)
            self.look_up(caller, "t", "DARTH")
            caller.wait_for("Add to Report? (y/N)")
            self.assertEqual(caller.at(4, 64, 5), "Darth")
            self.assertEqual(caller.at(10, 59, 14), "Alpha Centauri")
            self.assertEqual(caller.colour(10, 59), 13)
            self.assertEqual(caller.at(8, 64, 4), "8000")  # the empire's own line, not Vader's
            caller.key("y", wait=PLAYER_PROMPT)
        report = self.league.door_file("PLAYREP.ANS").decode("cp437")
        self.assertIn("\x1b[1m\x1b[33mDARTH\x1b[0m\x1b[1m\x1b[32m on: \x1b[0m"
                      "\x1b[1m\x1b[33mAlpha Centauri\x1b[0m\r\n", report)
        self.assertIn("\x1b[36mNet Worth Per Region:\x1b[0m    \x1b[36m258\x1b[0m\r\n", report)

    def test_a_long_planet_name_is_cut_to_its_column(self):
        player_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "p", PLAYER_PROMPT)
            self.look_up(caller, "y", "vader")
            caller.key("n", wait=PLAYER_PROMPT)
            # Found in the third list only: its name and planet still come from that list.
            self.assertEqual(caller.at(4, 14, 5), "Vader")
            self.assertEqual(caller.colour(4, 14), 14)
            self.assertEqual(caller.at(8, 11, 10), "1234567890")
            self.assertEqual(caller.at(10, 1, 29), "\u2502" + "The Very Long Planet Name O" + " ")
            self.assertEqual(caller.at(10, 36, 11), "Planet(BBS)")
        self.assertIsNone(self.league.door_file("PLAYREP.ANS"))

    def test_control_bytes_from_the_lists_are_shown_as_question_marks(self):
        # An escape sequence in a name or a value must not reach the terminal as a command:
        # unfiltered, the clear-screen here would wipe the labels and the first name.
        self.league.score_list("PLYSCORE.TXT", [("Darth", "5\x1b[2J", "Evil\x1b[2JWorld"),
                                                ("Grim\x1b[2JReaper", "1", "Alpha Centauri")])
        for name in ("PLYREG.TXT", "PLYWORTH.TXT", "SCOREREG.TXT", "WORTHREG.TXT"):
            self.league.score_list(name, [("Darth", "1", "Evil\x1b[2JWorld")])
        with self.league.visit() as caller:
            self.open_screen(caller, "p", PLAYER_PROMPT)
            self.assertEqual(caller.at(18, 36, 5), "5?[2J")
            self.look_up(caller, "y", "darth")
            caller.wait_for("Add to Report? (y/N)")
            self.assertEqual(caller.at(9, 14, 5), "5?[2J")
            self.assertEqual(caller.at(10, 10, 13), "Evil?[2JWorld")
            self.check_labels(caller, PLAYER_LABELS)
            caller.key("y", wait=PLAYER_PROMPT)
            caller.key("l", wait="Continue (Y/n)")
            self.assertEqual(caller.row(1).strip(), "Darth")
            self.assertEqual(caller.row(2).strip(), "Grim?[2JReaper")
            caller.key("n", wait=PLAYER_PROMPT)
        report = self.league.door_file("PLAYREP.ANS")
        self.assertIn(b"\x1b[1m\x1b[33mEvil?[2JWorld\x1b[0m\r\n", report)
        self.assertIn(b"\x1b[31m5?[2J\x1b[0m\r\n", report)

    def test_view_and_kill_the_planet_report(self):
        planet_league(self.league)
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            caller.key("v", wait="No Planet Report to View.")
            self.assertEqual(caller.at(21, 27, 25), "No Planet Report to View.")
            self.assertEqual(caller.colour(21, 27), 14)
            self.assertEqual(caller.colour(21, 30), 15)
            caller.key("\r", wait=PLANET_PROMPT)
            self.look_up(caller, "y", "Alpha Centauri")
            caller.key("y", wait=PLANET_PROMPT)
            caller.key("v", wait="Planetary Stats of:")
            self.assertIn("ALPHA CENTAURI", caller.text())
            caller.key("\r", wait=PLANET_PROMPT)
            self.assertIn("Top Planets", caller.text())
            self.assertEqual(caller.at(1, 27, 26), "Zor Stats (The Door) v1.21")
            caller.key("k", wait="Kill Report? (Y/n)")
            self.assertEqual(caller.at(21, 30, 18), "Kill Report? (Y/n)")
            caller.key("n", wait=PLANET_PROMPT)
            self.assertIsNotNone(self.league.door_file("PLANREP.ANS"))
            caller.key("k", wait="Kill Report? (Y/n)")
            caller.key("\r", wait=PLANET_PROMPT)
            self.assertIsNone(self.league.door_file("PLANREP.ANS"))
            caller.key("x", wait=MAIN_PROMPT)

    def test_reports_menu_shows_the_report_or_says_there_is_none(self):
        planet_league(self.league)
        with self.league.visit() as caller:
            caller.start()
            caller.key("r", wait="(M)ilitary Reports")
            caller.key("b", wait="No Planet Report to View.")
            message = "     No Planet Report to View.       Use Stats Menu to Create Report."
            self.assertEqual(caller.at(21, 3, len(message)), message)
            caller.key("\r", wait=MAIN_PROMPT)
            caller.key("s", wait=STATS_PROMPT)
            caller.key("b", wait=PLANET_PROMPT)
            self.look_up(caller, "y", "alpha centauri")
            caller.key("y", wait=PLANET_PROMPT)
            caller.key("x", wait=MAIN_PROMPT)
            caller.key("r", wait="(M)ilitary Reports")
            caller.key("b", wait="Planetary Stats of:")
            caller.key("\r", wait=MAIN_PROMPT)
            self.assertNotIn("Planetary Stats of:", caller.text())

    def test_planet_names_page_by_page(self):
        planet_league(self.league)
        names = ["Planet %02d" % n for n in range(1, 24)]
        self.league.score_list("BBSSCORE.TXT", [(name, "1") for name in names])
        with self.league.visit() as caller:
            self.open_screen(caller, "b", PLANET_PROMPT)
            caller.key("l", wait="Continue (Y/n)")
            self.assertEqual(caller.at(22, 33, 14), "Continue (Y/n)")
            self.assertEqual(caller.colour(22, 33), 14)
            for row in range(1, 22):
                self.assertEqual(caller.row(row).strip(), names[row - 1])
            self.assertEqual(caller.at(1, 35, 9), "Planet 01")   # centred
            caller.key("y", wait="Planet 23")
            self.assertEqual(caller.row(2).strip(), "Planet 23")
            caller.key("n", wait=PLANET_PROMPT)
            self.assertIn("Top Planets", caller.text())
            self.assertEqual(caller.background(2, 1), 3)

    def test_missing_name_list_is_told_and_the_screen_comes_back(self):
        player_league(self.league)
        os.remove(os.path.join(self.league.game, "PLYSCORE.TXT"))
        self.name_list_is_told_and_the_screen_comes_back()

    def test_fifo_as_name_list_is_not_waited_for(self):
        # Opening a FIFO to read would wait for a writer for ever.
        player_league(self.league)
        os.remove(os.path.join(self.league.game, "PLYSCORE.TXT"))
        os.mkfifo(os.path.join(self.league.game, "PLYSCORE.TXT"))
        self.name_list_is_told_and_the_screen_comes_back()

    def name_list_is_told_and_the_screen_comes_back(self):
        with self.league.visit() as caller:
            self.open_screen(caller, "p", PLAYER_PROMPT)
            caller.key("l", wait="File not found!")
            caller.wait_for(PLAYER_PROMPT, timeout=6)
            self.assertIn("Top Players", caller.text())
            caller.key("x", wait=MAIN_PROMPT)
            caller.send("x")
            self.assertEqual(caller.wait_exit(), 0)


class NodesApart(unittest.TestCase):
    """Callers on different nodes keep report files of their own."""

    def setUp(self):
        self.league = League()
        planet_league(self.league)

    def tearDown(self):
        self.league.close()

    def keep_planet(self, caller, name):
        caller.start()
        caller.key("s", wait=STATS_PROMPT)
        caller.key("b", wait=PLANET_PROMPT)
        caller.key("y", wait="Name: ")
        caller.key(name + "\r", wait="Add to Report?")
        caller.key("y", wait=PLANET_PROMPT)

    def test_two_nodes_at_once(self):
        with self.league.visit(mode="pipe", node=2) as two, \
                self.league.visit(mode="pipe", node=3) as three:
            self.keep_planet(two, "alpha centauri")
            self.keep_planet(three, "beta base")
            # Each node shows its own report alone.
            two.key("v", wait="Planetary Stats of:")
            self.assertIn("ALPHA CENTAURI", two.text())
            self.assertNotIn("BETA BASE", two.text())
            two.key("\r", wait=PLANET_PROMPT)
            self.assertEqual(self.league.door_file("PLANREP2.ANS"),
                             golden("planet_block.golden"))
            self.assertIn(b"BETA BASE", self.league.door_file("PLANREP3.ANS"))
            self.assertIsNone(self.league.door_file("PLANREP.ANS"))
            # Node 2 leaves: its file goes, node 3's stays.
            two.key("x", wait=MAIN_PROMPT)
            two.send("x")
            self.assertEqual(two.wait_exit(), 0)
            self.assertIsNone(self.league.door_file("PLANREP2.ANS"))
            self.assertIsNotNone(self.league.door_file("PLANREP3.ANS"))
            three.key("v", wait="Planetary Stats of:")
            self.assertIn("BETA BASE", three.text())

    def test_a_local_visit_uses_the_plain_names(self):
        with self.league.visit() as caller:
            self.keep_planet(caller, "alpha centauri")
        self.assertEqual(self.league.door_file("PLANREP.ANS"), golden("planet_block.golden"))


if __name__ == "__main__":
    unittest.main()
