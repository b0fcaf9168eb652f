"""HXNETAPP end to end: the whole questionnaire on a pseudo-terminal, read through pyte."""
import os
import shutil
import signal
import tempfile
import termios
import unittest

from termharness import Terminal, program, SOURCE_DIR

FIXTURES = os.path.join(SOURCE_DIR, "tests", "fixtures", "hxnetapp")
UTF8 = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "HXNETAPP_TODAY": "2026-12-20"}
CP437 = {"LANG": "C", "LC_ALL": "C", "HXNETAPP_TODAY": "2026-12-20"}

# Answers of the general information screen, in prompt order.
DARK_STAR = [
    ("Enter your BBS name -------->", "Dark Star"),
    ("Enter BBS phone # ---------->", "012-555-0100"),
    ("Enter your real name ------->", "jane public"),
    ("Enter your voice phone # --->", "012-555-0199"),
    ("Enter your street address -->", "1 Main Street"),
    ("Enter your city ------------>", "fort worth"),
    ("Enter your state (ie. TX) -->", "tx"),
    ("Enter your zipcode --------->", "76101"),
    ("Enter your birthdate ------->", "1965-03-02"),
    ("Who referred you to HXNet?:", ""),
    ("Node Number if known ----->", ""),
]
# The other screens: modem J, crash mail, any system, BBS and mail, mailer 7.
REST = [
    ("Select:", "J"),
    ("Enter Y or N   (Y/N):", "Y"),
    ("Select: (Y/N)", "N"),
    ("Message tosser you are using?", "Squish 1.11"),
    ("Hard Drive size:", "540MB"),
    ("Floppy Drive size(s)):", "1.44MB"),
    ("1) BBS    2) Mail Only", "1"),
    ("Name and Version Number of BBS software:", "Maximus 2.02"),
    ("8) Other", "7"),
    ("Name of Mailer & Version #:", "FrontDoor 2.12"),
]


def with_answers(general=DARK_STAR, **changes):
    """The general answers with some of them changed, by prompt start."""
    result = []
    for prompt, answer in general:
        for start, changed in changes.items():
            if prompt.startswith(start):
                answer = changed
        result.append((prompt, answer))
    return result


def scripted_input(general, rest=REST, correction="!"):
    """The whole run as one byte stream, for pipes."""
    keys = "xxxy"
    for _, answer in list(general) + list(rest):
        keys += answer + "\n"
    return keys + correction


def find_row(term, text):
    for n in range(1, term.screen.lines + 1):
        if text in term.row(n):
            return n
    raise AssertionError("%r not on screen:\n%s" % (text, term.text()))


def to_policy(term):
    """From the start through the opening screens to the policy question."""
    term.wait_for("Press any key to continue or any other key to quit :-(")
    term.send("x")
    term.wait_for("Press the <Any Key> to start HXNet Automated Node-Application Editor.")
    term.send("x")
    term.wait_for("Your BBS belongs in HXNet!")
    term.wait_for("\u25a0 Press any key to continue")
    term.send("x")
    term.wait_for("included in archive?     (Y/N)")


def answer(term, pairs):
    """Types each answer once its prompt is on the screen."""
    for prompt, text in pairs:
        term.wait_for(prompt)
        term.send((text + "\r").encode(term.encoding))


def to_correction(term, general=DARK_STAR, rest=REST):
    """Accepts the policy and answers every question, up to the correction screen."""
    to_policy(term)
    term.send("y")
    term.wait_for("General System Information")
    answer(term, general)
    answer(term, rest)
    wait_correction_screen(term)


def wait_correction_screen(term):
    term.wait_for('"Z" to Quit:')
    term.settle(0.2)


def correct(term, key, answers):
    """Picks a line on the correction screen and enters it again."""
    term.send(key)
    answer(term, answers)
    wait_correction_screen(term)


class HxnetappCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="hxnetapp-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def start(self, env=UTF8, encoding="utf-8", **options):
        term = Terminal([program("hxnetapp")], cwd=self.dir, env=env, encoding=encoding, **options)
        self.addCleanup(term.close)
        return term

    def files(self):
        return sorted(os.listdir(self.dir))

    def assert_restored(self, term):
        self.assertEqual(term.tty_modes(), term.modes_at_start)

    def assert_ended_without_letter(self, term, code):
        self.assertEqual(term.wait_exit(), code)
        self.assert_restored(term)
        self.assertEqual(self.files(), [])


class WholeFlow(HxnetappCase):
    def test_dark_star_application_is_written_byte_for_byte(self):
        term = self.start(keep_slave=True)
        term.wait_for("Where hexrunners DO get special treatment")
        self.assertFalse(term.tty_modes()[3] & termios.ECHO)

        term.wait_for("Press any key to continue or any other key to quit :-(")
        self.assertTrue(term.row(find_row(term, "Press any key")).startswith("\u25a0 Press any key"))
        term.send("x")
        term.wait_for("Friendly User(s)")
        screen = term.text()
        self.assertRegex(screen, r"\u25a0 DOS version \d+\.\d+")
        self.assertRegex(screen, r"\u25a0 \d+ (MB|KB|bytes) of \d+ (MB|KB|bytes) free on Drive /")
        self.assertRegex(screen, r"\u25a0 \d+ (MB|KB|bytes) of available memory")
        self.assertNotIn("Desqview", screen)
        self.assertNotIn("Drive C", screen)
        row = find_row(term, "HXNETAPP  Version 1.01e")
        self.assertEqual((term.cell(row, 1).fg, term.cell(row, 1).bold), ("magenta", True))
        row = find_row(term, "WELCOME to HXNet!")
        self.assertEqual((term.cell(row, 1).fg, term.cell(row, 1).bold), ("red", False))

        term.send("x")
        term.wait_for("\u25a0 Press any key to continue")
        term.send("x")
        term.wait_for("(Y/N)")
        row = find_row(term, "Have you read and understood")
        self.assertEqual((term.cell(row, 1).fg, term.cell(row, 1).bold), ("green", False))
        term.send("y")
        term.wait_for("HXNet\u00b0 - Where hexrunners DO get special treatment - HXNet\u00b0")
        answer(term, DARK_STAR)
        term.wait_for("J) USR Courier HST [newer] - HST,v42b (v42 & MNP implied)")
        answer(term, REST)
        term.wait_for('"!" to Write Data and Exit or "Z" to Quit:')
        wait_correction_screen(term)

        self.assertNotIn("An error was detected", term.text())
        expected = {
            "A) BBS System Name.......... ": "Dark Star",
            "B) SysOp Name............... ": "Jane Public",
            "C) Date of Birth............ ": "1965-03-02",
            "D) BBS Phone Number......... ": "012-555-0100",
            "G) City, State, Zip......... ": "Fort Worth, TX,  76101",
            "H) Maximum Baud Rate........ ": "9600",
            "I) Modem Type............... ": "USR Courier HST [newer] - HST,v42b",
            "J) Referred by.............. ": "No one",
            "K) BBS Software............. ": "Maximus 2.02",
            "N) Type & size of Drives.... ": "1.44MB floppies,   540MB Hard Drive(s)",
            "O) System is................ ": "Crash Mail",
            "P) System is................ ": "BBS and Mail",
            "Q) Accept netmail from...... ": "Any system",
        }
        for label, value in expected.items():
            row = find_row(term, label)
            self.assertEqual(term.at(row, 30, len(value) + 1), value + " ", label)
            self.assertEqual((term.cell(row, 30).fg, term.cell(row, 30).bold), ("green", True), label)
            self.assertEqual((term.cell(row, 1).fg, term.cell(row, 1).bold), ("cyan", False), label)

        term.send("!")
        term.wait_for("has been created in")
        row = find_row(term, 'A text file by the name of "PUBLIC.NAP", has been created in')
        self.assertEqual(term.cell(row, 29).fg, "green")
        self.assertIn('"Front Door uses Alt-F2 to import Text Files"', term.text())
        self.assertEqual(term.wait_exit(), 0)
        self.assert_restored(term)
        self.assertEqual(self.files(), ["Public.NAP"])
        with open(os.path.join(self.dir, "Public.NAP"), "rb") as f:
            written = f.read()
        with open(os.path.join(FIXTURES, "Public.NAP"), "rb") as f:
            self.assertEqual(written, f.read())


class EarlyEnds(HxnetappCase):
    def test_declined_policy_ends_with_2_and_writes_nothing(self):
        term = self.start(keep_slave=True)
        to_policy(term)
        term.send("n")
        term.wait_for("please ask the NC for a copy.")
        row = find_row(term, "HXPolicy.txt must be read before attempting to get a HXNet")
        self.assertEqual(term.cell(row, 1).fg, "red")
        self.assert_ended_without_letter(term, 2)

    def test_z_on_the_correction_screen_ends_with_2_and_writes_nothing(self):
        term = self.start(keep_slave=True)
        to_correction(term)
        term.send("z")
        self.assert_ended_without_letter(term, 2)

    def test_ctrl_c_and_ending_signals_put_the_terminal_back(self):
        endings = [
            ("Ctrl-C", signal.SIGINT, lambda term: term.send("\x03")),
            ("SIGTERM", signal.SIGTERM, lambda term: term.proc.send_signal(signal.SIGTERM)),
            ("SIGHUP", signal.SIGHUP, lambda term: term.proc.send_signal(signal.SIGHUP)),
        ]
        for name, number, end in endings:
            with self.subTest(name):
                term = self.start(keep_slave=True)
                to_policy(term)
                end(term)
                self.assert_ended_without_letter(term, -number)

    def test_closed_terminal_ends_the_run(self):
        term = self.start()
        to_policy(term)
        term.send("y")
        term.wait_for("Enter your BBS name")
        term.hang_up()
        code = term.proc.wait(5)
        self.assertNotIn(code, (0, 2))
        self.assertEqual(self.files(), [])

    def test_end_of_piped_input_ends_with_3(self):
        term = self.start(mode="pipe", env=CP437, encoding="cp437")
        term.send("xxxyDark Star\n")
        term.proc.stdin.close()
        self.assertEqual(term.wait_exit(), 3)
        self.assertIn("End of input: the application was not written.", term.text())
        self.assertEqual(self.files(), [])


class Correction(HxnetappCase):
    def value_cell(self, term, label):
        return term.cell(find_row(term, label), 30)

    def test_errors_show_in_red_and_block_the_exit_until_entered_again(self):
        term = self.start()
        to_correction(term, with_answers(**{"Enter BBS phone": "555-01",
                                                 "Enter your birthdate": "Mar 65"}))
        self.assertIn(" An error was detected in Input.  Please correct.", term.text())
        self.assertEqual(term.cell(1, 2).fg, "red")
        for label, text in (("D) BBS Phone Number", "**  Error  **"),
                            ("C) Date of Birth", "***  ERROR  ***")):
            row = find_row(term, label)
            self.assertEqual(term.at(row, 30, len(text)), text)
            self.assertEqual((term.cell(row, 30).fg, term.cell(row, 30).bold), ("red", False))
        good = find_row(term, "A) BBS System Name")
        self.assertEqual(term.cell(good, 30).fg, "green")

        term.send("!")
        term.settle(0.3)
        self.assertIsNone(term.proc.poll())
        self.assertIn("An error was detected in Input.", term.text())
        self.assertEqual(self.value_cell(term, "D) BBS Phone Number").fg, "red")

        term.send("d")
        term.wait_for("Enter BBS phone #...........: ")
        self.assertIn("###-###-####", term.text())
        term.send("012-555-0100\r")
        wait_correction_screen(term)
        self.assertEqual(term.at(find_row(term, "D) BBS Phone Number"), 30, 12), "012-555-0100")
        self.assertEqual(self.value_cell(term, "C) Date of Birth").fg, "red")
        term.send("!")
        term.settle(0.3)
        self.assertIsNone(term.proc.poll())

        correct(term, "c", [("Enter your birthdate........:", "1965-03-02")])
        self.assertNotIn("An error was detected", term.text())
        term.send("!")
        self.assertEqual(term.wait_exit(), 0)
        self.assertEqual(self.files(), ["Public.NAP"])

    def test_typed_lines_are_asked_again_into_their_own_fields(self):
        term = self.start()
        to_correction(term)
        lines = (("a", "Enter your BBS name.........:", "Night Owl", "A) BBS System Name"),
                 ("b", "Enter your real name........:", "John Doe", "B) SysOp Name"),
                 ("c", "Enter your birthdate........:", "1970-01-31", "C) Date of Birth"),
                 ("f", "Enter your street address...:", "2 Elm Road", "F) Street Address"))
        for key, prompt, answer, _ in lines:
            correct(term, key, [(prompt, answer)])
        for _, _, answer, label in lines:
            row = find_row(term, label)
            self.assertEqual(term.row(row)[29:].rstrip(), answer, label)
        term.send("!")
        self.assertEqual(term.wait_exit(), 0)
        self.assertEqual(self.files(), ["Doe.NAP"])

    def test_city_state_zip_line_turns_red_and_is_entered_again(self):
        term = self.start()
        to_correction(term, with_answers(**{"Enter your state": "t1", "Enter your zipcode": "A1234"}))
        row = find_row(term, "G) City, State, Zip")
        shown = "Fort Worth, **,  ** ERROR **"
        self.assertEqual(term.at(row, 30, len(shown)), shown)
        self.assertEqual(term.cell(row, 30).fg, "red")
        correct(term, "g", [("Enter your city.............:", "dallas"),
                                 ("Enter your state..(ie. TX)..:", "tx"),
                                 ("Enter your zipcode..........:", "12ABC")])
        row = find_row(term, "G) City, State, Zip")
        self.assertEqual(term.at(row, 30, 18), "Dallas, TX,  12ABC")
        self.assertEqual(term.cell(row, 30).fg, "green")

    def test_mail_only_keeps_its_software_text_until_line_k(self):
        term = self.start()
        rest = [(p, "2" if p.startswith("1) BBS") else a) for p, a in REST
                if not p.startswith("Name and Version")]
        to_correction(term, rest=rest)
        self.assertIn("K) BBS Software............. No BBS, mail Only", term.text())
        self.assertIn("P) System is................ Mail Only", term.text())
        correct(term, "p", [("1) BBS    2) Mail Only", "1")])
        self.assertIn("K) BBS Software............. No BBS, mail Only", term.text())
        self.assertIn("P) System is................ BBS and Mail", term.text())
        correct(term, "k", [("Name and Version Number of BBS software:", "Maximus 3.01")])
        self.assertIn("K) BBS Software............. Maximus 3.01", term.text())

    def test_backspace_erases_on_its_own_row_of_a_taller_terminal(self):
        # The summary with its error notice fills all 25 rows, so the line end after the key
        # scrolls; a 40-row terminal scrolls no text away but its rows no longer match the screen's.
        term = self.start(rows=40)
        to_correction(term, with_answers(**{"Enter BBS phone": "555-01"}))
        term.send("a")
        term.wait_for("Enter your BBS name.........: ")
        term.send("Dark Stax\x7fr")
        term.wait_for("Enter your BBS name.........: Dark Star")
        term.settle(0.2)
        self.assertIn('"!" to Write Data and Exit or "Z" to Quit:', term.text())
        row = find_row(term, "Enter your BBS name")
        self.assertEqual(term.row(row).rstrip(), "Enter your BBS name.........: Dark Star")

    def test_wrong_mailer_choice_blocks_only_the_first_exit(self):
        term = self.start()
        to_correction(term, rest=[(p, "9" if p == "8) Other" else a) for p, a in REST])
        self.assertIn("An error was detected in Input.", term.text())
        term.send("!")
        term.settle(0.3)
        self.assertNotIn("An error was detected in Input.", term.text())
        term.send("!")
        self.assertEqual(term.wait_exit(), 0)


class FileNames(HxnetappCase):
    def run_piped(self, general, env=CP437):
        term = self.start(mode="pipe", env=env, encoding="cp437")
        term.send(scripted_input(general))
        code = term.wait_exit(10)
        return term, code

    def run_typed_ahead(self, general):
        """The whole run typed ahead on a pseudo-terminal once the first picture is up."""
        term = self.start()
        term.wait_for("Press any key to continue or any other key to quit :-(")
        term.send(scripted_input(general))
        return term, term.wait_exit(10)

    def test_file_name_comes_from_the_last_word_of_the_sysop_name(self):
        cases = [
            ("Jane Q Public", "Public.NAP"),
            ("Maximilian Featherstonehaugh", "Feathers.NAP"),
            ("Cher", "Newhxnet.NAP"),
            ("Jane ../../tmp", "Newhxnet.NAP"),
        ]
        for name, file_name in cases:
            with self.subTest(name=name):
                for old in self.files():
                    os.remove(os.path.join(self.dir, old))
                term, code = self.run_typed_ahead(with_answers(**{"Enter your real name": name}))
                self.assertEqual(code, 0)
                self.assertEqual(self.files(), [file_name])
                self.assertIn('A text file by the name of "%s"' % file_name.upper(), term.text())

    def test_utf8_terminal_types_and_names_in_utf8_and_writes_cp437(self):
        term = self.start()
        to_correction(term, with_answers(**{"Enter your real name": "hans m\u00fcller"}))
        self.assertIn("B) SysOp Name............... Hans M\u00fcller", term.text())
        term.send("!")
        self.assertEqual(term.wait_exit(), 0)
        self.assertEqual(self.files(), ["M\u00fcller.NAP"])
        with open(os.path.join(self.dir, "M\u00fcller.NAP"), "rb") as f:
            self.assertIn(b"SysOp Name.................. Hans M\x81ller\r\n", f.read())

    def test_a_letter_of_the_same_name_in_other_case_is_replaced(self):
        with open(os.path.join(self.dir, "PUBLIC.NAP"), "wb") as f:
            f.write(b"an older application\r\n")
        _, code = self.run_piped(DARK_STAR)
        self.assertEqual(code, 0)
        self.assertEqual(self.files(), ["PUBLIC.NAP"])
        with open(os.path.join(self.dir, "PUBLIC.NAP"), "rb") as f:
            self.assertIn(b"Dear HXNet Network Coordinator,", f.read())

    def test_pipes_get_raw_cp437_bytes(self):
        term, code = self.run_piped(DARK_STAR)
        self.assertEqual(code, 0)
        self.assertIn(b"\xfe Press any key to continue", bytes(term.raw))
        self.assertIn(b"HXNet\xf8 - Where", bytes(term.raw))
        with open(os.path.join(self.dir, "Public.NAP"), "rb") as f:
            written = f.read()
        with open(os.path.join(FIXTURES, "Public.NAP"), "rb") as f:
            self.assertEqual(written, f.read())

    def test_unwritable_directory_is_reported(self):
        if os.geteuid() == 0:
            # root writes anywhere: a directory in place of the letter stands in for a locked disk
            os.mkdir(os.path.join(self.dir, "Public.NAP"))
        else:
            os.chmod(self.dir, 0o555)
            self.addCleanup(os.chmod, self.dir, 0o755)
        term, code = self.run_piped(DARK_STAR)
        self.assertNotIn(code, (0, 2))
        self.assertIn("Could not write Public.NAP", term.text())


if __name__ == "__main__":
    unittest.main()
