"""The Calculations menu and its pocket calculator, as a caller sees them."""
import time
import unittest

import spyplant

MENU_PROMPT = "(E)nter Opponents Name, (L)ist Players, (C)alculator, E(x)it"
NUMBER_PROMPT = "Enter Number:"
OPERATION_PROMPT = "Enter Operation (+,-,/,*,=):"
VIEW_PROMPT = "(P)layers, Planets(B)bs, Spy (D)atabase, (L)eague Stats, E(x)it"

# Each case: answers in order, with the display field (row 6 from column 33) after each.
# Operations are single keys; numbers end with Enter.
CALCULATOR_CASES = [
    ("adds, and = shows the result",
     [("5", " 5"), ("+", " 5"), ("3", " 3"), ("=", " 8")]),
    ("chains left to right without precedence",
     [("5", " 5"), ("+", " 5"), ("3", " 3"), ("*", " 8"), ("2", " 2"), ("=", " 16")]),
    ("a result of 0 shows only after =",
     [("7", " 7"), ("-", " 7"), ("7", " 7"), ("=", " 0")]),
    ("an unknown operation key adds",
     [("6", " 6"), ("%", " 6"), ("2", " 2"), ("=", " 8")]),
    ("fractions and negative numbers",
     [("2.5", " 2.5"), ("*", " 2.5"), ("-4", "-4"), ("=", "-10")]),
    ("a second number of 0 is refused for 2 seconds",
     [("6", " 6"), ("/", " 6"), ("0", "")]),
    ("C at the second-number prompt clears everything",
     [("4", " 4"), ("+", " 4"), ("c", "")]),
    ("C at the first-number prompt keeps the display empty",
     [("C", "")]),
]
OPERATIONS = set("+-*/=%")


def wait_until(term, predicate, timeout=6.0):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise AssertionError("condition not met:\n%s" % term.text())
        term.pump(0.05)


class CalculationsMenu(spyplant.DoorCase):
    def setUp(self):
        super().setUp()
        spyplant.door_dir(self.root, worth=[], regions=[],
                          scores=[("Dark Lords", "900", "Dark Side")])
        with open(self.root + "/HELP.ANS", "wb") as f:
            f.write(b"\x1b[1;33mZor help page\x1b[0m\r\n")

    def open_menu(self, term):
        term.send("c")
        term.wait_for(MENU_PROMPT)

    def open_calculator(self, term):
        self.open_menu(term)
        term.send("c")
        term.wait_for(NUMBER_PROMPT)

    def display(self, term, width=14):
        return term.at(6, 33, width)

    def answer(self, term, typed):
        """One answer to the calculator; waits until the door has asked again."""
        start = len(term.raw)
        if typed in OPERATIONS or (len(typed) == 1 and typed.upper() == "C"
                                   and OPERATION_PROMPT in term.row(14)):
            term.send(typed)
        else:
            term.send(typed + "\r")
        wait_until(term, lambda: any(p.encode() in term.raw[start:]
                                     for p in (NUMBER_PROMPT, OPERATION_PROMPT)))
        term.settle(quiet=0.2)

    def test_menu_box_and_keys(self):
        for mode in ("pty", "pipe"):
            with self.subTest(mode=mode):
                term = self.door(mode)
                self.open_menu(term)
                self.assertEqual(term.at(3, 33, 23), "┌" + "─" * 21 + "┐")
                self.assertEqual(term.at(4, 34, 21), " Enter Opponent Name ")
                self.assertEqual(term.at(5, 34, 21), " List Players        ")
                self.assertEqual(term.at(6, 34, 21), " Calculator          ")
                self.assertEqual(term.cell(4, 35).fg, "white")
                self.assertEqual(term.cell(4, 36).fg, "black")
                self.assertEqual(term.cell(4, 36).bg, "cyan")
                # Keys without a meaning ask again.
                self.assert_key_asks_again(term, "q", MENU_PROMPT)
                # The player list, then the frame and the box again.
                self.assert_list_then_frame(term, "l", "Dark Lords", MENU_PROMPT)
                self.assertIn(" Enter Opponent Name ", term.row(4))
                # X closes the menu and its box.
                term.send("x")
                term.wait_for(spyplant.MAIN_PROMPT)
                term.settle()
                self.assertEqual(term.at(4, 33, 23).strip(), "")
                term.close()

    def test_help_and_hand_over(self):
        term = self.door()
        self.open_menu(term)
        term.send("h")
        term.wait_for("Zor help page")
        term.wait_for("Press (ENTER) to Continue")
        term.send("\r")
        term.wait_for(spyplant.MAIN_PROMPT)
        # V opens the View menu at once, with no main menu prompt between.
        self.open_menu(term)
        term.send("v")
        term.wait_for(VIEW_PROMPT)
        self.assertEqual(term.at(4, 33, 23).strip(), "")
        term.send("x")
        term.wait_for(spyplant.MAIN_PROMPT)

    def test_calculator_picture(self):
        term = self.door()
        self.open_calculator(term)
        self.assertEqual(term.at(5, 32, 16), "┌" + "─" * 14 + "┐")
        self.assertEqual(self.display(term), " 0            ")
        self.assertEqual(term.cell(6, 34).bg, "white")
        self.assertEqual(term.cell(6, 34).fg, "black")
        self.assertEqual(term.at(7, 34, 11), "(C)lear All")
        for row, keys in ((8, "7   8   9   +"), (9, "4   5   6   -"),
                          (10, "1   2   3   *"), (11, "0   .   =   /")):
            self.assertEqual(term.at(row, 33, 13), keys)
        self.assertEqual(term.at(12, 37, 6), "E(x)it")
        self.assertEqual(term.at(13, 32, 16), "└" + "─" * 14 + "┘")
        self.assertEqual(term.at(14, 33, 14), "Enter Number: ")

    def test_calculator_cases(self):
        term = self.door()
        self.open_calculator(term)
        for name, steps in CALCULATOR_CASES:
            with self.subTest(case=name):
                for typed, shown in steps:
                    self.answer(term, typed)
                    self.assertEqual(self.display(term).rstrip(), shown,
                                     "%s, after %r:\n%s" % (name, typed, term.text()))
                # Back to an empty first-number prompt for the next case.
                if OPERATION_PROMPT in term.row(14):
                    self.answer(term, "C")
                self.assertIn(NUMBER_PROMPT, term.row(14))
                self.assertEqual(self.display(term).strip(), "")

    def test_refused_number_shows_error_then_asks_again(self):
        term = self.door()
        self.open_calculator(term)
        self.answer(term, "6")
        self.answer(term, "/")
        term.send("0\r")
        term.wait_for("-Error-")
        # The door pauses with the error shown before it clears the display and asks again.
        term.settle(quiet=1.0)
        self.assertEqual(self.display(term), "   -Error-    ")
        wait_until(term, lambda: "-Error-" not in self.display(term))
        term.wait_for(NUMBER_PROMPT)
        self.assertEqual(self.display(term).strip(), "")

    def test_long_quotient_and_the_right_edge(self):
        term = self.door()
        self.open_calculator(term)
        for typed in ("1", "/", "3", "="):
            self.answer(term, typed)
        # The whole figure is sent, at least 15 significant digits of it.
        self.assertIn(b" .3333333333333333", term.raw)
        self.assertEqual(self.display(term), " .333333333333")
        self.assertEqual(term.at(6, 48, 3), "333")
        # The box edge, overwritten by the figure, is drawn again before the prompt.
        self.assertEqual(term.cell(6, 47).data, "│")
        self.assertIn(OPERATION_PROMPT, term.row(14))

    def test_leaving_the_calculator(self):
        # (answers before the x, the x as sent, whether the menu closes with it)
        cases = [
            ([], "x\r", True),
            (["2"], "x", True),
            (["2", "+"], "X\r", True),
            ([], " x \r", False),
        ]
        term = self.door("pipe")
        for before, leave, closes in cases:
            with self.subTest(before=before, leave=leave):
                self.open_calculator(term)
                for typed in before:
                    self.answer(term, typed)
                term.send(leave)
                term.wait_for(spyplant.MAIN_PROMPT if closes else MENU_PROMPT)
                term.settle()
                # The work area is cleared when the calculator closes.
                self.assertEqual(term.at(6, 2, 78).strip(), "")
                self.assertEqual(term.at(14, 2, 78).strip(), "")
                if not closes:
                    term.send("x")
                    term.wait_for(spyplant.MAIN_PROMPT)


if __name__ == "__main__":
    unittest.main()
