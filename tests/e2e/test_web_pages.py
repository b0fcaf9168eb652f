"""The web pages of ANSI files in Debian's chromium: every character cell of the page (character,
text colour, background) equals what the e2e terminal emulator shows for the same bytes, for the
sample league's three bulletins (as the batch modes write them with -HTML) and a table of small
files; the cells are 8 by 16 pixels of the embedded font, box lines and backgrounds meet from row
to row, and the page asks for nothing. Also -HTML itself: the index and the failures."""
import os
import re
import shutil
import tempfile
import unittest

import pyte

import browser
from termharness import SOURCE_DIR, program, read, run, set_config_line

# The batch modes with -HTML and the pages they write, each run at its own time.
SAMPLE_PAGES = (("BULL", "ZODOOR"), ("ROUTEINFO", "ROUTES"), ("SPYDATA", "SPYDATA"))
MADE = {"ZODOOR": "2026-12-20 01:02", "ROUTES": "2026-12-20 01:03", "SPYDATA": "2026-12-21 04:05"}
# The sixteen PC colours, as the page must show them, by colour number.
PALETTE = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500",
           "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff",
           "#ffff55", "#ffffff"]
CSS_TO_PC = {"rgb(%d, %d, %d)" % tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)): n
             for n, c in enumerate(PALETTE)}
# pyte's colour names to PC colour numbers.
PYTE_TO_PC = {"black": 0, "blue": 1, "green": 2, "cyan": 3, "red": 4, "magenta": 5, "brown": 6,
              "white": 7}
# The PC glyphs of the control bytes that a CP437 terminal shows (BS, HT, LF, CR and ESC act;
# NUL and BEL show nothing).
LOW_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
ACTING = b"\b\t\n\r\x1b"
BLANKS = (" ", "\xa0")
PC_TO_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]


def colour_pairs():
    out = b""
    for fg in range(16):
        for bg in range(8):
            out += b"\x1b[0;%s3%d;4%dmAb" % (b"1;" if fg >= 8 else b"", PC_TO_ANSI[fg & 7],
                                             PC_TO_ANSI[bg])
    return out + b"\x1b[0m"


# Small files, each as a terminal must show it; together they cover every colour pair, bright,
# reverse and blinking text, every glyph of code page 437, the cursor moves, the erasures and
# the wrapping at 80 columns.
CASES = {
    "colour_pairs": colour_pairs(),
    "bright_reverse": b"\x1b[1;31mA\x1b[22mB\x1b[7mC\x1b[1;33;44;7mD\x1b[0m\x1b[93mE\x1b[39;45mF",
    "blink": b"\x1b[5;1;36mBLINK\x1b[25m still \x1b[5;41m  \x1b[0m",
    "control_glyphs": bytes(b for b in range(1, 32) if b not in b"\a\b\t\n\r\x1a\x1b") + b"\x7f",
    "high_half": bytes(range(0x80, 0x100)),
    "cursor_moves": b"\x1b[3;5HX\x1b[2AY\x1b[3CZ\x1b[1DW\x1b[5;1f\x1b[BV\x1b[10;70H\x1b[20CR"
                    b"\x1b[200DL\x1b[A\x1b[5GG",
    "clear_screen": b"first\r\nsecond\x1b[2Jthird\r\n\x1b[44m\x1b[2J\x1b[3;1Hblue\x1b[0m",
    "erase_in_line": b"ABCDEFGH\x1b[4D\x1b[K\r\n\x1b[41mIJKL\x1b[2D\x1b[1K\x1b[0m\r\nMN\x1b[2K",
    "long_line": bytes(b"abcdefghijklmnopqrstuvwxyz0123456789"[i % 36] for i in range(200)),
    "eighty_columns": b"x" * 80 + b"\r\n" + b"y" * 80 + b"\n\r" + b"z",
    "tabs_backspace": b"A\tB\tC\bD" + b"\t" * 9 + b"E\r\n\tF",
    "autowrap_off": b"\x1b[?7l" + b"w" * 85 + b"\x1b[?7h\r\nok",
    "end_of_file": b"before\x1a after SAUCE00",
    "boxes": "╔══╗\r\n║█▓║\r\n╚══╝\r\n\x1b[44m    \r\n    \x1b[0m".encode("cp437"),
}


def terminal_text(data):
    """The bytes as the text a CP437 terminal draws, for the emulator: the file ends at SUB and
    the control bytes that do not act are their glyphs."""
    data = data.split(b"\x1a")[0]
    out = []
    for b in data:
        if b in ACTING or b >= 0x20 and b != 0x7f:
            out.append(bytes([b]).decode("cp437"))
        elif b == 0x7f:
            out.append("⌂")
        elif b not in (0, 7):
            out.append(LOW_GLYPHS[b])
    return "".join(out)


class Screen(pyte.Screen):
    """pyte's screen, but an erase of the display blanks whole rows, as every terminal does
    (pyte 0.8 blanks only the cells of those rows that were ever written)."""

    def erase_in_display(self, how=0, *args, **kwargs):
        super().erase_in_display(how, *args, **kwargs)
        rows = {0: range(self.cursor.y + 1, self.lines), 1: range(self.cursor.y)}.get(
            how, range(self.lines))
        for y in rows:
            for x in range(self.columns):
                self.buffer[y][x] = self.cursor.attrs


def emulator_rows(data):
    """Every cell the e2e terminal emulator shows for the bytes, as (character, text colour,
    background) by PC colour number, on a screen tall enough that nothing scrolls."""
    rows = data.count(b"\n") + len(data) // 80 + 30
    screen = Screen(80, rows)
    pyte.Stream(screen).feed(terminal_text(data))
    shown = []
    for y in range(rows):
        row = []
        for x in range(80):
            cell = screen.buffer[y][x]
            fg = PYTE_TO_PC.get(cell.fg, 7) + (8 if cell.bold else 0)
            bg = PYTE_TO_PC.get(cell.bg, 0)
            if cell.reverse:
                fg, bg = bg, fg
            row.append((cell.data, fg, bg))
        shown.append(row)
    return shown


def page_rows(shown):
    """The page's cells as (character, text colour, background, blinking), 80 to a row."""
    rows = []
    for row in shown["rows"]:
        cells = [(ch, CSS_TO_PC[fg], CSS_TO_PC[bg], blink) for ch, fg, bg, blink in row]
        rows.append(cells + [(" ", 7, 0, False)] * (80 - len(cells)))
    return rows


class WebPagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work, league = browser.sample_league_for_browser("zodoor_web_")
        cls.site = os.path.join(cls.work, "site")
        os.mkdir(cls.site)
        cls.ansi, pages, cls.runs = {}, [], {}
        for mode, name in SAMPLE_PAGES:
            done = run([program("zodoor"), mode, "-HTML", cls.site], cwd=league,
                       env={"ZODOOR_NOW": MADE[name] + ":00"})
            assert done.returncode == 0, done
            cls.runs[name] = done
            with open(os.path.join(league, name + ".ANS"), "rb") as f:
                cls.ansi[name] = f.read()
            pages.append(os.path.join(cls.site, name + ".HTM"))
        for name, data in CASES.items():
            cls.ansi[name] = data
            source = os.path.join(cls.work, name + ".ANS")
            with open(source, "wb") as f:
                f.write(data)
            page = os.path.join(cls.work, name + ".HTM")
            done = run([program("ansipage"), source, page, name], cwd=cls.work)
            assert done.returncode == 0, done
            pages.append(("pixels:" if name == "boxes" else "") + page)
        cls.shown = dict(zip(cls.ansi, browser.run_script("page_cells.js", *pages)))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def assert_same_as_terminal(self, name):
        page = page_rows(self.shown[name])
        terminal = emulator_rows(self.ansi[name])
        for y, row in enumerate(page):
            for x, (ch, fg, bg, _) in enumerate(row):
                want_ch, want_fg, want_bg = terminal[y][x]
                where = "%s row %d column %d" % (name, y + 1, x + 1)
                if not (ch in BLANKS and want_ch in BLANKS):
                    self.assertEqual(ch, want_ch, where)
                self.assertEqual(bg, want_bg, where)
                if ch not in BLANKS:  # a blank shows only its background
                    self.assertEqual(fg, want_fg, where)
        for y in range(len(page), len(terminal)):
            self.assertEqual("".join(c[0] for c in terminal[y]).strip(), "",
                             "%s: the terminal shows row %d, the page ends before" % (name, y + 1))

    def test_sample_bulletins_show_what_the_terminal_shows(self):
        for name in ("ZODOOR", "ROUTES", "SPYDATA"):
            with self.subTest(name):
                self.assertGreater(len(self.shown[name]["rows"]), 20)
                self.assert_same_as_terminal(name)

    def test_small_files_show_what_the_terminal_shows(self):
        for name in CASES:
            with self.subTest(name):
                self.assert_same_as_terminal(name)

    def test_the_index_links_each_page_with_its_time(self):
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as f:
            index = f.read()
        links = re.findall(r'<a class="f11" href="([A-Z]+\.HTM)">[^<]*</a> *made ([0-9: -]+)',
                           index)
        self.assertEqual(links, [(name + ".HTM", MADE[name]) for _, name in SAMPLE_PAGES])
        self.assertEqual(sorted(os.listdir(self.site)),
                         ["ROUTES.HTM", "SPYDATA.HTM", "ZODOOR.HTM", "index.html"])
        for _, name in SAMPLE_PAGES:
            self.assertIn(b"Web page %s and its index written."
                          % os.path.join(self.site, name + ".HTM").encode(), self.runs[name].stdout)

    def test_blinking_text_blinks(self):
        row = page_rows(self.shown["blink"])[0]
        self.assertEqual([c[3] for c in row[:5]], [True] * 5)
        self.assertEqual([c[3] for c in row[6:11]], [False] * 5)
        self.assertEqual(row[12][2], 4)  # a blinking blank shows its background, red

    def test_cells_of_the_embedded_font_and_nothing_fetched(self):
        for name, shown in self.shown.items():
            with self.subTest(name):
                self.assertEqual(shown["width"], 640)
                self.assertEqual(shown["lineHeight"], "16px")
                self.assertEqual(shown["height"], 16 * len(shown["rows"]))
                if shown["spanHeight"] is not None:
                    self.assertEqual(shown["spanHeight"], 16)
                self.assertIn('"ZODOOR 437"', [f if f.startswith('"') else '"%s"' % f
                                               for f in shown["fonts"]])
                self.assertEqual(shown["requests"], [])

    def test_box_lines_and_backgrounds_meet(self):
        pixels = self.shown["boxes"]["pixels"]
        grey, blue, black = 0xaaaaaa, 0x0000aa, 0x000000

        def cell(row, column):
            return [line[column * 8:column * 8 + 8] for line in pixels[row * 16:row * 16 + 16]]

        # The double lines run unbroken down the side and along the top, in exact grey.
        side = [line[0:8] for line in pixels[16:32]]
        self.assertTrue(any(p == grey for p in side[0]))
        self.assertEqual(side, [side[0]] * 16)
        for y in range(16):
            along = pixels[y][8:24]
            self.assertIn(along[0], (grey, black))
            self.assertEqual(along, [along[0]] * 16)
        # The full block fills its cell; the coloured blanks fill two whole rows.
        self.assertEqual(cell(1, 1), [[grey] * 8] * 16)
        self.assertEqual([line[0:32] for line in pixels[48:80]], [[blue] * 32] * 32)


class HtmlOptionTest(unittest.TestCase):
    """-HTML beside a batch mode: the bulletins stay as they are, and a page that cannot be
    written is a failure that names the file."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="zodoor_html_")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.league = os.path.join(self.work, "league")
        shutil.copytree(os.path.join(SOURCE_DIR, "sample", "league"), self.league)

    def zodoor(self, *args):
        return run([program("zodoor"), *args], cwd=self.league, env={"LANG": "C", "LC_ALL": "C"})

    def test_the_bulletins_are_the_same_with_and_without_pages(self):
        plain = self.zodoor("BULL")
        with open(os.path.join(self.league, "ZODOOR.ANS"), "rb") as f:
            bulletin = f.read()
        site = os.path.join(self.work, "site")
        os.mkdir(site)
        with_pages = self.zodoor("bull", "--html", site)
        self.assertEqual(with_pages.returncode, 0)
        with open(os.path.join(self.league, "ZODOOR.ANS"), "rb") as f:
            self.assertEqual(f.read(), bulletin)
        self.assertTrue(with_pages.stdout.startswith(plain.stdout))
        self.assertEqual(sorted(os.listdir(site)), ["ZODOOR.HTM", "index.html"])

    def test_a_folder_with_blanks_in_its_name(self):
        site = os.path.join(self.work, "my web site")
        os.mkdir(site)
        done = self.zodoor("BULL", "-HTML", site)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(sorted(os.listdir(site)), ["ZODOOR.HTM", "index.html"])

    def test_a_failed_run_leaves_the_page_as_it_leaves_the_bulletin(self):
        site = os.path.join(self.work, "site")
        os.mkdir(site)
        for mode in ("BULL", "SPYDATA"):
            self.assertEqual(self.zodoor(mode, "-HTML", site).returncode, 0)
        league_page = read(os.path.join(site, "ZODOOR.HTM"))
        # Without the node list BULL keeps the old bulletin, and so its page.
        os.rename(os.path.join(self.league, "ZONODES.DAT"), os.path.join(self.work, "ZONODES.DAT"))
        done = self.zodoor("BULL", "-HTML", site)
        self.assertEqual(done.returncode, 3)
        self.assertEqual(read(os.path.join(site, "ZODOOR.HTM")), league_page)
        os.rename(os.path.join(self.work, "ZONODES.DAT"), os.path.join(self.league, "ZONODES.DAT"))
        # At a configuration error SPYDATA deletes its bulletins: the page goes, the index
        # links the league page alone.
        set_config_line(self.league, 20, "970")
        done = self.zodoor("SPYDATA", "-HTML", site)
        self.assertEqual(done.returncode, 3, done.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.league, "SPYDATA.ANS")))
        self.assertEqual(sorted(os.listdir(site)), ["ZODOOR.HTM", "index.html"])
        index = read(os.path.join(site, "index.html"))
        self.assertIn(b'href="ZODOOR.HTM"', index)
        self.assertNotIn(b"SPYDATA", index)
        self.assertIn(b"Web page %s deleted with its bulletin" % os.path.join(site, "SPYDATA.HTM")
                      .encode(), done.stdout)
        # A run that finds no page to take down leaves the folder alone.
        self.assertEqual(self.zodoor("SPYDATA", "-HTML", site).returncode, 3)
        self.assertEqual(read(os.path.join(site, "index.html")), index)

    def test_failures(self):
        missing = os.path.join(self.work, "no", "such")
        cases = (
            (["BULL", "-HTML"], 2, "-HTML needs the folder"),
            (["ROUTEINFO", "-HTML", missing], 5,
             "Cannot make the web page %s of ROUTES.ANS: No such file or directory"
             % os.path.join(missing, "ROUTES.HTM")),
        )
        for args, code, message in cases:
            with self.subTest(args):
                done = self.zodoor(*args)
                self.assertEqual(done.returncode, code)
                self.assertIn(message, done.stderr.decode())


if __name__ == "__main__":
    unittest.main()
