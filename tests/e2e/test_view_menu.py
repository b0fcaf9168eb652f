"""The View menu as a caller sees it: the spy database bulletin, the league stats bulletin with
its update, help, the standings pictures and the hand-over to the other menus."""
import fcntl
import os
import subprocess
import time
import unittest

import spyplant
from termharness import program

VIEW_PROMPT = "(P)layers, Planets(B)bs, Spy (D)atabase, (L)eague Stats, E(x)it"
NO_SPY_REPORT = "No Spy Report to View.  Run ZODOOR /SPYDATA."
PRESS_ENTER = "Press (ENTER) to Continue"

BATCH_ENV = dict(os.environ, ZODOOR_NO_PAUSE="1")
F_SETPIPE_SZ = 1031  # Linux's, which the fcntl module names only from Python 3.10

PLAYERS = [("Dark Lords", "900", "Dark Side"), ("Iron Fist", "800", "Star Port")]


class ViewMenu(spyplant.DoorCase):
    def setUp(self):
        super().setUp()
        spyplant.door_dir(self.root, worth=PLAYERS, regions=PLAYERS, scores=PLAYERS,
                          nodes=("Star Port", "Dark Side"))
        game = os.path.join(self.root, "game")
        for name in ("SCOREREG.TXT", "WORTHREG.TXT"):
            spyplant.write(os.path.join(game, name), spyplant.standings(PLAYERS))

    def put(self, name, data, where=None):
        spyplant.write(os.path.join(where or self.root, name), data)

    def visit(self, mode="pty"):
        term = self.door(mode)
        term.send("v")
        term.wait_for(VIEW_PROMPT)
        return term

    def test_menu_box(self):
        term = self.visit()
        self.assertEqual(term.at(3, 5, 18), "┌" + "─" * 16 + "┐")
        for row, item in ((4, " Players        "), (5, " Planets(BBS)   "),
                          (6, " Spy (D)atabase "), (7, " (L)eague Stats ")):
            self.assertEqual(term.at(row, 6, 16), item)
        self.assertEqual(term.cell(4, 7).fg, "white")
        self.assertEqual(term.cell(4, 8).fg, "black")
        # v means nothing here: the menu asks again.
        self.assert_key_asks_again(term, "v", VIEW_PROMPT)
        term.send("x")
        term.wait_for(spyplant.MAIN_PROMPT)
        term.settle()
        self.assertEqual(term.at(4, 5, 18).strip(), "")

    def test_spy_database(self):
        for mode in ("pty", "pipe"):
            with self.subTest(mode=mode, bulletin="missing"):
                term = self.visit(mode)
                term.send("d")
                term.wait_for(NO_SPY_REPORT)
                self.assertEqual(term.at(21, 18, 44), NO_SPY_REPORT)
                self.assertEqual(term.cell(21, 18).fg, "brown")
                self.assertEqual(term.cell(21, 21).fg, "white")
                term.wait_for(PRESS_ENTER)
                self.assertIn(PRESS_ENTER, term.row(23))
                term.send("\r")
                term.wait_for(spyplant.MAIN_PROMPT)
                term.settle()
                self.assertNotIn("Spy Report", term.text())
                term.close()
        self.put("SPYDATA.ANS", b"\x1b[1;34mBBS Name: \x1b[1;37mDark Side\r\n")
        with self.subTest(bulletin="present"):
            term = self.visit()
            term.send("d")
            term.wait_for("BBS Name: Dark Side")
            term.wait_for(PRESS_ENTER)
            term.send("\r")
            term.wait_for(spyplant.MAIN_PROMPT)

    def test_league_stats_update(self):
        for answer in ("\r", "Y"):
            with self.subTest(answer=answer):
                for name in ("ZODOOR.ASC", "ZODOOR.ANS"):
                    if os.path.exists(os.path.join(self.root, name)):
                        os.remove(os.path.join(self.root, name))
                term = self.visit()
                term.send("l")
                term.wait_for("Update Bulletin? (Y/n)")
                self.assertEqual(term.at(11, 5, 21), "Could Take Some Time!")
                self.assertEqual(term.at(10, 4, 22), "Update Bulletin? (Y/n)")
                self.assertEqual(term.cell(10, 4).fg, "brown")
                term.send(answer)
                term.wait_for("Concept by Tavi Quorndale", timeout=10)
                term.wait_for(PRESS_ENTER)
                # The progress lines went to the caller before the bulletin was shown.
                raw = bytes(term.raw)
                for text in (b"Updating Zor Stats Bulletin, Please Wait...",
                             b"Creating ASC Zor Stats Bulletin...",
                             b"Creating ANSI Zor Stats Bulletin...", b"Star Port", b"Updating: "):
                    self.assertIn(text, raw)
                self.assertTrue(os.path.exists(os.path.join(self.root, "ZODOOR.ASC")))
                self.assertIn("Dark Lords", term.text())
                term.send("\r")
                term.wait_for(spyplant.MAIN_PROMPT)
                term.close()

    def update(self, term):
        """Asks for the update from the main menu; the bytes the door sent for it."""
        term.send("v")
        term.wait_for(VIEW_PROMPT)
        seen = len(term.raw)
        term.send("l")
        term.wait_for("Update Bulletin? (Y/n)")
        term.send("y")
        term.wait_for("Concept by Tavi Quorndale", timeout=10)
        term.wait_for(PRESS_ENTER)
        shown = bytes(term.raw[seen:])
        term.send("\r")
        term.wait_for(spyplant.MAIN_PROMPT)
        return shown

    def settle(self, *paths):
        # Files written a minute ago: a build that reads a file written just now does not take
        # its stamp for settled, and the next update builds again.
        past = time.time() - 60
        for path in paths:
            os.utime(path, (past, past))

    def test_update_with_nothing_changed_takes_the_last_build(self):
        # Built by the nightly job: the caller's update finds the lists as that build read them
        # and shows its bulletin; so does a second caller after the first one's update.
        game = os.path.join(self.root, "game")
        lists = [os.path.join(game, name) for name in os.listdir(game)]
        self.settle(os.path.join(self.root, "ZODOOR.CFG"), os.path.join(self.root, "ZONODES.DAT"),
                    *lists)
        subprocess.run([program("zodoor"), "BULL"], cwd=self.root, env=BATCH_ENV,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
        term = self.door("pipe")
        for _ in range(2):
            self.assertNotIn(b"Creating ASC Zor Stats Bulletin...", self.update(term))
        # A list that changes, or a bulletin that goes, makes the next update build again.
        more = PLAYERS + [("New Empire", "700", "Star Port")]
        spyplant.write(os.path.join(game, "PLYSCORE.TXT"), spyplant.standings(more))
        for name in ("PLYREG.TXT", "PLYWORTH.TXT", "SCOREREG.TXT", "WORTHREG.TXT"):
            spyplant.write(os.path.join(game, name), spyplant.standings(more))
        self.settle(*lists)
        shown = self.update(term)
        self.assertIn(b"Creating ASC Zor Stats Bulletin...", shown)
        self.assertIn(b"New Empire", shown)
        self.assertNotIn(b"Creating ASC Zor Stats Bulletin...", self.update(term))
        os.remove(os.path.join(self.root, "ZODOOR.ASC"))
        self.assertIn(b"Creating ASC Zor Stats Bulletin...", self.update(term))
        self.assertTrue(os.path.exists(os.path.join(self.root, "ZODOOR.ASC")))

    def test_a_caller_who_stops_reading_holds_up_no_rebuild(self):
        # Enough planets that the progress lines fill the caller's small pipe.
        names = ["Planet number %d of a large league" % n for n in range(1, 200)]
        spyplant.write(os.path.join(self.root, "ZONODES.DAT"), spyplant.node_list(names))
        term = self.visit("pipe")
        fcntl.fcntl(term.read_fd, F_SETPIPE_SZ, 8192)
        term.send("l")
        term.wait_for("Update Bulletin? (Y/n)")
        term.settle(quiet=0.2)
        term.send("y")
        # The caller reads nothing now. Its rebuild ends (and is recorded) all the same, and the
        # sysop's nightly job gets the lock while the caller's progress waits for the caller.
        record = os.path.join(self.root, "ZODOOR.STP")
        deadline = time.monotonic() + 20
        while not os.path.exists(record):
            self.assertLess(time.monotonic(), deadline, "the rebuild never ended")
            time.sleep(0.01)
        result = subprocess.run([program("zodoor"), "BULL"], cwd=self.root,
                                env=BATCH_ENV, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, timeout=30)
        self.assertEqual(result.returncode, 0)
        # The caller's progress comes after, whole, and then the bulletin's first page.
        term.wait_for(PRESS_ENTER, timeout=20)
        for text in (b"Creating ASC Zor Stats Bulletin...", b"Creating ANSI Zor Stats Bulletin...",
                     names[-1].encode()):
            self.assertIn(text, bytes(term.raw))

    def test_the_caller_is_told_to_wait_while_another_rebuild_runs(self):
        # Another node's rebuild holds the lock on the door directory: the caller sees the
        # update's first line while the door waits for it, not only once the lock comes.
        term = self.visit("pipe")
        term.send("l")
        term.wait_for("Update Bulletin? (Y/n)")
        lock = os.open(self.root, os.O_RDONLY)
        try:
            fcntl.flock(lock, fcntl.LOCK_EX)
            term.send("y")
            term.wait_for("Updating Zor Stats Bulletin, Please Wait...")
        finally:
            os.close(lock)
        term.wait_for("Concept by Tavi Quorndale", timeout=10)
        term.wait_for(PRESS_ENTER)

    def test_progress_lines_keep_control_bytes_from_the_caller(self):
        spyplant.write(os.path.join(self.root, "ZONODES.DAT"),
                       spyplant.node_list(["Evil\x1b[2J\x07Node"]))
        term = self.visit("pipe")
        term.send("l")
        term.wait_for("Update Bulletin? (Y/n)")
        term.send("y")
        term.wait_for(PRESS_ENTER, timeout=10)
        # The progress line shows them as "?"; the bulletin keeps the name as the game wrote it.
        self.assertIn(b"Evil?[2J?Node", bytes(term.raw))
        with open(os.path.join(self.root, "ZODOOR.ASC"), "rb") as f:
            self.assertIn(b"Evil\x1b[2J\x07Node", f.read())

    def test_league_stats_without_update(self):
        term = self.visit("pipe")
        term.send("l")
        term.wait_for("Update Bulletin? (Y/n)")
        term.send("n")
        # Never built: the door says so and the menu returns.
        term.wait_for("File not found!")
        term.wait_for(spyplant.MAIN_PROMPT)
        self.assertFalse(os.path.exists(os.path.join(self.root, "ZODOOR.ANS")))
        self.put("ZODOOR.ANS", b"Old league bulletin\r\n")
        term.send("v")
        term.wait_for(VIEW_PROMPT)
        term.send("l")
        term.wait_for("Update Bulletin? (Y/n)")
        term.send("n")
        term.wait_for("Old league bulletin")
        self.assertNotIn(b"Creating ASC", bytes(term.raw))
        term.send("\r")
        term.wait_for(spyplant.MAIN_PROMPT)

    def test_help_and_pictures(self):
        self.put("HELP.ANS", b"Help for callers\r\n")
        self.put("plyscore.ans", b"Player scores picture\r\n", os.path.join(self.root, "game"))
        self.put("bbsreg.ans", b"Planet regions picture\r\n", os.path.join(self.root, "game"))
        term = self.visit()
        for key, choice, shown in (("h", None, "Help for callers"),
                                   ("p", "s", "Player scores picture"),
                                   ("b", "r", "Planet regions picture")):
            with self.subTest(key=key):
                term.send(key)
                if choice:
                    term.wait_for("(R)egions, (S)cores")
                    term.send(choice)
                term.wait_for(shown)
                term.wait_for(PRESS_ENTER)
                term.send("\r")
                term.wait_for(spyplant.MAIN_PROMPT)
                term.send("v")
                term.wait_for(VIEW_PROMPT)

    def test_hand_over(self):
        # c and r keep keys typed ahead: the x typed with c closes the Calculations menu.
        term = self.visit()
        term.send("cx")
        term.wait_for(spyplant.MAIN_PROMPT)
        term.settle()
        self.assertNotIn("Calculator", term.text())
        self.assertEqual(term.at(4, 5, 18).strip(), "")
        # s drops them: the Stats menu opens and waits.
        term.send("v")
        term.wait_for(VIEW_PROMPT)
        term.send("sx")
        term.wait_for("(M)ilitary, (P)layer, Planet(B)bs, E(x)it")
        term.settle(quiet=0.6)
        self.assertIn("(M)ilitary, (P)layer, Planet(B)bs, E(x)it", term.row(21))


if __name__ == "__main__":
    unittest.main()
