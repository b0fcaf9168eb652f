"""A whole visit that moves between every menu of the door in many orders: each menu opens with
its own box and prompt, nothing of the menu before it stays on the screen, no key is lost."""
import unittest

import spyplant

# Each menu's prompt on row 21 and the text of its box on row 4 (inside the frame).
MENUS = {
    "main": ("(V)iew, (S)tats, (R)eports, (C)alculations, (H)elp, E(x)it", ""),
    "view": ("(P)layers, Planets(B)bs, Spy (D)atabase, (L)eague Stats, E(x)it",
             "│ Players        │"),
    "stats": ("(M)ilitary, (P)layer, Planet(B)bs, E(x)it", "│ Military     │"),
    "reports": ("(M)ilitary Reports, (P)layer Reports, Planet(B)bs Reports, E(x)it",
                "│ Military Report     │"),
    "calculations": ("(E)nter Opponents Name, (L)ist Players, (C)alculator, E(x)it",
                     "│ Enter Opponent Name │"),
}

# (keys sent in one write, the menu that must be open afterwards)
TOUR = [
    ("v", "view"), ("c", "calculations"), ("r", "reports"), ("s", "stats"), ("v", "view"),
    ("r", "reports"), ("c", "calculations"), ("v", "view"), ("x", "main"),
    ("s", "stats"), ("c", "calculations"), ("s", "stats"), ("r", "reports"), ("v", "view"),
    ("c", "calculations"), ("x", "main"), ("r", "reports"), ("x", "main"),
    # Keys typed ahead are all carried out, menu after menu.
    ("vcr", "reports"), ("cv", "view"), ("x", "main"),
    ("hq", None), ("\r", "main"),
    ("c", "calculations"), ("c", None), ("2\r+3\r=", None), ("x", "main"),
    ("c", "calculations"), ("e", None), ("x\r", "main"),
    ("v", "view"), ("d", None), ("\r", "main"),
]


class MenuTour(spyplant.DoorCase):
    def setUp(self):
        super().setUp()
        spyplant.door_dir(self.root, worth=[], regions=[], scores=[])
        spyplant.write(self.root + "/HELP.ANS", b"The door's help\r\n")

    def assert_open(self, term, menu):
        prompt, box = MENUS[menu]
        term.wait_for(prompt)
        term.settle()
        self.assertIn(prompt, term.row(21))
        self.assertEqual(term.at(4, 2, 78).strip(), box, term.text())
        self.assertIn("Zor Stats (The Door) v1.21", term.row(1))

    def test_tour(self):
        for mode in ("pty", "pipe"):
            with self.subTest(mode=mode):
                term = self.door(mode)
                for step, (keys, menu) in enumerate(TOUR):
                    term.send(keys)
                    if menu:
                        self.assert_open(term, menu)
                    else:
                        term.settle(quiet=0.5)
                    if keys == "2\r+3\r=":
                        term.wait_for("Enter Operation")
                        term.settle()
                        self.assertEqual(term.at(6, 33, 3), " 5 ", "step %d" % step)
                term.send("x")
                self.assertEqual(term.wait_exit(timeout=10), 0)
                term.close()


if __name__ == "__main__":
    unittest.main()
