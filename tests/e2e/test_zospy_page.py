"""ZOSPY's web page in Debian's chromium, as a player opens it from a file: the rows the file
holds, one sort by a click on a column's head and its reverse by a second, one filter by the
search box, no request to anything, and no script error."""
import os
import shutil
import tempfile
import unittest

import browser
from spyrecords import record
from termharness import program, run

NAMES = [(b"Icy Lighthouse", b"Zinc Sabres", 460728), (b"Icy Lighthouse", b"Broken Guild", 299323),
         (b"Rapid <Market>", b"Glass & Co", 590140), (b"Ebon Citadel", b"Glass Nation", 12)]


class SpyPageTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zospy_page_")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_rows_sort_and_filter_in_chromium(self):
        database = os.path.join(self.dir, "SPYDATA.DAT")
        with open(database, "wb") as f:
            f.write(b"".join(record(bbs=bbs, empire=empire, net_worth=worth)
                             for bbs, empire, worth in NAMES))
        made = run([program("zospy"), "--html", "SPYDATA.DAT"], self.dir)
        self.assertEqual((made.returncode, made.stderr), (0, b""))
        page = os.path.join(self.dir, "spy.html")
        with open(page, "wb") as f:
            f.write(made.stdout)
        shown = browser.run_script("spy_page.js", page, "Net worth", "glass")
        self.assertEqual(shown["requests"], [])
        self.assertEqual(shown["errors"], [])
        heads = [h for h, _ in shown["opened"]["heads"]]
        self.assertEqual(heads[:3], ["BBS", "Empire", "Morale"])
        worth = heads.index("Net worth")
        # Every report in file order, the names escaped as text, the figures as the bulletins
        # print them.
        self.assertEqual([r[:2] for r in shown["opened"]["rows"]],
                         [[b.decode(), e.decode()] for b, e, _ in NAMES])
        self.assertEqual([r[worth] for r in shown["opened"]["rows"]],
                         ["460728", "299323", "590140", "12"])
        self.assertEqual(shown["opened"]["rows"][0][heads.index("Rec. points")], "8123.4567")
        # A figure sorts largest first; the second click reverses.
        self.assertEqual([r[worth] for r in shown["sorted"]["rows"]],
                         ["590140", "460728", "299323", "12"])
        self.assertEqual(shown["sorted"]["heads"][worth][1], "descending")
        self.assertEqual([r[worth] for r in shown["reversed"]["rows"]],
                         ["12", "299323", "460728", "590140"])
        self.assertEqual(shown["reversed"]["heads"][worth][1], "ascending")
        # The search box keeps the reports whose BBS or empire name holds the text.
        self.assertEqual([r[1] for r in shown["filtered"]["rows"]], ["Glass Nation", "Glass & Co"])
        self.assertEqual(shown["filtered"]["counter"], "2")


if __name__ == "__main__":
    unittest.main()
