"""Door visits that end badly: the line closes at a prompt, an ending signal, a report file that
cannot be written, and two nodes adding report blocks at the same time."""
import fcntl
import os
import shutil
import signal
import socket
import tempfile
import threading
import time
import unittest

from doorvisit import Caller, MAIN_PROMPT, STATS_PROMPT, PLANET_PROMPT, door_sys, dos_text
import smalldisk
from termharness import Terminal, cpu_seconds, program, sample_door

ENV = {"LANG": "C", "LC_ALL": "C", "TERM": "ansi", "ZODOOR_NO_PAUSE": "1"}
PLANET = "Ebon Citadel Online"
MILITARY_QUESTIONS = ["How many %s do %s have?" % (units, side)
                      for units in ("Troopers", "Jets", "Missle Bases", "Tanks")
                      for side in ("you", "they")]
REPORTS_PROMPT = "(M)ilitary Reports, (P)layer Reports, Planet(B)bs Reports, E(x)it"

# Each kind of prompt a caller can hang up at: the keys and screens that lead there from the
# main menu. The planet report of an earlier visit is long enough for the page prompt.
PROMPTS = [
    ("menu key", []),
    ("typed entry", [("s", STATS_PROMPT), ("b", PLANET_PROMPT),
                     ("y", "Enter Your Planet(BBS) Name:")]),
    ("yes/no question", [("s", STATS_PROMPT), ("b", PLANET_PROMPT),
                         ("y", "Enter Your Planet(BBS) Name:"),
                         (PLANET + "\r", "Add to Report? (y/N)")]),
    ("Enter pause", [("h", "Press (ENTER) to Continue")]),
    ("page prompt", [("r", REPORTS_PROMPT),
                     ("b", "Press (ENTER) to Continue or (E) to Exit")]),
    ("calculator", [("c", "(C)alculator"), ("c", "Enter Number:")]),
]

# A report block of each kind as an earlier visit of the node left it.
EARLIER = {
    "PLANREP": b"".join(b"\x1b[1m\x1b[32mPlanetary Stats of:\x1b[0m EARLIER %d\r\n" % n
                        for n in range(30)),
    "PLAYREP": b"\x1b[1m\x1b[32mPlayer Stats of:\x1b[0m EARLIER\r\n\r\n",
    "MILREP": b"\x1b[32m      Your Troopers: \x1b[0m100\r\n\r\n",
}


def report_name(base, node):
    return base + (str(node) if node and node > 1 else "") + ".ANS"


def caller_door_sys(node):
    return door_sys(node, "Caller %d" % node)


class DoorDirectory(unittest.TestCase):
    """A copy of the sample league as the door directory of each test."""

    def setUp(self):
        self.root, self.door = sample_door(self, "zodoor-faults-")

    def path(self, name):
        return os.path.join(self.door, name)

    def read(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def visit(self, node=None, mode="pty", file_size_limit=None, **options):
        """A local visit over a pseudo-terminal (node None), or node n's caller with a DOOR.SYS
        over the given mode, or with a DOOR32.SYS naming the socket of mode 'socket'; with
        file_size_limit no file of the door's can grow past that many bytes."""
        argv = [program("zodoor"), "LOCAL"]
        if mode == "socket":
            ours, theirs = socket.socketpair()
            self.addCleanup(theirs.close)
            drop = os.path.join(self.root, "node%d" % node, "DOOR32.SYS")
            os.makedirs(os.path.dirname(drop), exist_ok=True)
            with open(drop, "wb") as f:
                f.write(dos_text(["2", str(theirs.fileno()), "38400", "Test BBS", "7",
                                  "Caller %d" % node, "C%d" % node, "20", "45", "1", str(node)]))
            argv = [program("zodoor"), drop]
            options.update(caller_socket=ours, extra_fds=(theirs.fileno(),))
            # The test keeps the program's end open, to see its modes after the visit.
            self.program_socket = theirs
        elif node is not None:
            drop = os.path.join(self.root, "node%d" % node, "DOOR.SYS")
            os.makedirs(os.path.dirname(drop), exist_ok=True)
            with open(drop, "wb") as f:
                f.write(caller_door_sys(node))
            argv = [program("zodoor"), drop]
        if file_size_limit is not None:
            # A write past the limit then fails as on a full disk, instead of killing the door.
            argv = ["/bin/sh", "-c", "trap '' XFSZ; exec prlimit --fsize=%d \"$@\""
                    % file_size_limit, "sh"] + argv
        caller = Caller(Terminal(argv, cwd=self.door, env=ENV, mode=mode, **options))
        self.addCleanup(caller.close)
        return caller

    @staticmethod
    def walk(caller, steps):
        for keys, screen in steps:
            caller.key(keys, wait=screen)


class HangUp(DoorDirectory):
    def test_hang_up_at_every_kind_of_prompt(self):
        # The local terminal, and callers of nodes 2 and 4 over pipes and an inherited socket.
        for mode, node in (("pty", None), ("pipe", 2), ("socket", 4)):
            for label, steps in PROMPTS:
                with self.subTest(mode=mode, prompt=label):
                    for base, data in EARLIER.items():
                        with open(self.path(report_name(base, node)), "wb") as f:
                            f.write(data)
                    caller = self.visit(node, mode)
                    if mode == "socket":
                        socket_flags = fcntl.fcntl(self.program_socket, fcntl.F_GETFL)
                    caller.start()
                    self.walk(caller, steps)
                    if mode == "pty":
                        # Waiting at the prompt costs no CPU time.
                        before = cpu_seconds(caller.proc.pid)
                        time.sleep(2.0)
                        self.assertLess(cpu_seconds(caller.proc.pid) - before, 0.2)
                    hung_up = time.monotonic()
                    caller.hang_up()
                    caller.proc.wait(timeout=3)
                    self.assertLess(time.monotonic() - hung_up, 3)
                    self.assertEqual(caller.proc.returncode, 0)
                    if mode == "socket":
                        # The BBS gets its socket back in the mode it handed over.
                        self.assertEqual(fcntl.fcntl(self.program_socket, fcntl.F_GETFL),
                                         socket_flags)
                    # A visit that ends without X keeps the reports for the next caller.
                    for base, data in EARLIER.items():
                        self.assertEqual(self.read(report_name(base, node)), data, base)

    def test_hang_up_while_the_door_waits_to_send(self):
        # A cursor-moving screen file goes out whole, far more than the line holds unread.
        with open(self.path("HELP.ANS"), "wb") as f:
            f.write(b"\x1b[C" + b"x" * 2000000 + b"\r\n")
        for mode, node in (("pty", None), ("pipe", 2), ("socket", 4)):
            with self.subTest(mode):
                caller = self.visit(node, mode)
                caller.start()
                caller.send("h")
                time.sleep(0.5)  # the caller reads nothing more
                before = cpu_seconds(caller.proc.pid)
                time.sleep(1.0)
                self.assertLess(cpu_seconds(caller.proc.pid) - before, 0.1)
                caller.hang_up()
                self.assertEqual(caller.proc.wait(timeout=3), 0)

    def test_fifo_as_help_file_is_not_waited_for(self):
        # The caller hears that there is no help file; the sysop learns which file and why.
        os.remove(self.path("HELP.ANS"))
        os.mkfifo(self.path("HELP.ANS"))
        with tempfile.TemporaryFile() as told:
            caller = self.visit(2, "pipe", stderr=told)
            caller.start()
            caller.key("h", wait="File not found!")
            caller.send("\r")
            caller.wait_for("E(x)it")
            caller.send("x")
            self.assertEqual(caller.wait_exit(), 0)
            told.seek(0)
            self.assertIn(b"zodoor: %s: it is not a regular file\n"
                          % self.path("HELP.ANS").encode(), told.read())

    def test_reports_added_before_the_hang_up_stay(self):
        caller = self.visit(3, "pipe")
        caller.start()
        self.walk(caller, PROMPTS[2][1])
        caller.key("y", wait=PLANET_PROMPT)
        caller.hang_up()
        caller.proc.wait(timeout=3)
        self.assertIn(b"Planetary Stats of:\x1b[0m \x1b[1m\x1b[33mEBON CITADEL ONLINE\x1b[0m",
                      self.read("PLANREP3.ANS"))
        self.assertIsNone(self.read("PLANREP.ANS"))


class EndingSignals(DoorDirectory):
    def test_sigterm_and_sighup_put_the_local_terminal_back(self):
        for number in (signal.SIGTERM, signal.SIGHUP):
            for label, steps in (PROMPTS[0], PROMPTS[1]):
                with self.subTest(signal=number.name, prompt=label):
                    caller = self.visit(keep_slave=True)
                    caller.start()
                    self.walk(caller, steps)
                    self.assertNotEqual(caller.tty_modes(), caller.modes_at_start)
                    caller.proc.send_signal(number)
                    self.assertEqual(caller.wait_exit(timeout=3), 0)
                    self.assertEqual(caller.tty_modes(), caller.modes_at_start)
                    caller.wait_for("Carrier lost ...")


def to_military_question(caller):
    """Answers the military calculator's questions up to its report question."""
    caller.start()
    caller.key("s", wait=STATS_PROMPT)
    caller.key("m", wait="How many Troopers do you have?")
    for question in MILITARY_QUESTIONS:
        caller.wait_for(question)
        caller.key("12\r")
    caller.wait_for("Add to Report? (y/N)")


class FileSizeLimit(DoorDirectory):
    def test_military_block_past_the_limit_ends_with_the_fatal_report(self):
        # An earlier report with room for the first lines of a new block only.
        earlier = b"x" * 4000 + b"\r\n"
        with open(self.path("MILREP.ANS"), "wb") as f:
            f.write(earlier)
        caller = self.visit(keep_slave=True, file_size_limit=4100)
        to_military_question(caller)
        caller.send("y")
        self.assertEqual(caller.wait_exit(timeout=5), 1)
        caller.wait_for("Disk Full  Aborting.......")
        self.assertEqual(caller.tty_modes(), caller.modes_at_start)
        self.assertEqual(self.read("MILREP.ANS"), earlier)
        self.assertTrue(self.read("DFRAME.ERR").startswith(b"DoorFrame: ERROR #  61  in Line"))


def wait_count(caller, marker, count, timeout=10.0):
    """Waits until the program has sent marker count times in all."""
    deadline = time.monotonic() + timeout
    while caller.raw.count(marker) < count:
        if time.monotonic() > deadline or not caller.pump(0.05):
            raise AssertionError("%r seen %d times of %d:\n%s"
                                 % (marker, caller.raw.count(marker), count, caller.text()))


def keep_planet_blocks(caller, planet, blocks, errors):
    """Adds the planet's block to the report blocks times through the planet screen."""
    try:
        caller.start()
        caller.key("s", wait=STATS_PROMPT)
        caller.key("b", wait=PLANET_PROMPT)
        for n in range(1, blocks + 1):
            caller.send("y")
            wait_count(caller, b"Enter Your Planet(BBS) Name:", n)
            caller.send(planet + "\r")
            wait_count(caller, b"Add to Report?", n)
            caller.send("y")
            # The menu prompt again; its colour markup splits it, so a plain piece of it.
            wait_count(caller, b"ist Planets", n + 1)
        # Hung up rather than left through X, which would delete the reports.
        caller.hang_up()
        caller.proc.wait(timeout=5)
    except Exception as e:  # reported by the test's thread
        errors.append(e)


class TwoNodesAtOnce(DoorDirectory):
    def test_blocks_of_visits_at_the_same_time_stay_whole_in_their_nodes_files(self):
        # Nodes 2 and 3 have files of their own; a local visit and node 1 share the plain names.
        visits = [(2, "pipe", "Ebon Citadel Online"), (3, "pipe", "The Jade Lagoon"),
                  (None, "pty", "Ebon Citadel Online"), (1, "pipe", "The Jade Lagoon")]
        blocks = 200
        errors = []
        threads = []
        for node, mode, planet in visits:
            caller = self.visit(node, mode)
            threads.append(threading.Thread(target=keep_planet_blocks,
                                            args=(caller, planet, blocks, errors)))
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(errors, [])
        self.assertIsNone(self.read("PLANREP1.ANS"))
        for name, planets in (("PLANREP2.ANS", ["Ebon Citadel Online"]),
                              ("PLANREP3.ANS", ["The Jade Lagoon"]),
                              ("PLANREP.ANS", ["Ebon Citadel Online", "The Jade Lagoon"])):
            with self.subTest(name):
                report = self.read(name)
                kept = {planet: self.one_block(planet) for planet in planets}
                at = 0
                counts = dict.fromkeys(planets, 0)
                # Block after block, each whole and of a planet that this node's visits kept.
                while at < len(report):
                    planet = next((p for p, block in kept.items()
                                   if report.startswith(block, at)), None)
                    self.assertIsNotNone(planet, "no whole block at byte %d" % at)
                    counts[planet] += 1
                    at += len(kept[planet])
                self.assertEqual(counts, dict.fromkeys(planets, blocks))

    def one_block(self, planet):
        """The block of one planet as a visit on its own keeps it."""
        name = report_name("PLANREP", 9)
        caller = self.visit(9, "pipe")
        keep_planet_blocks(caller, planet, 1, [])
        block = self.read(name)
        os.remove(self.path(name))
        self.assertIn(planet.upper().encode(), block)
        return block


@unittest.skipUnless(smalldisk.can_mount(), "needs root to mount a small file system")
class DiskFaults(DoorDirectory):
    """The door directory on a small file system that fills up or turns read-only while a caller
    is about to keep a result or update the league bulletin; the game's files stay elsewhere."""

    def setUp(self):
        super().setUp()
        self.door = os.path.join(self.root, "small")
        os.mkdir(self.door)
        smalldisk.mount(self, self.door, 64)
        league = os.path.join(self.root, "door")
        cfg = ["line %d" % n for n in range(1, 9)]
        cfg += [self.door, os.path.join(league, "ZOR"), os.path.join(league, "ZOR", "DATA")]
        cfg += ["1000", "100", "25", "50", "75", "20", "1", "300", "960"]
        with open(self.path("ZODOOR.CFG"), "wb") as f:
            f.write(dos_text(cfg))
        self.earlier = b"x" * 4000 + b"\r\n"

    def fresh_start(self):
        """Room on the disk, writable, and an earlier visit's reports that end a little short of
        a whole page of the file system, so that a new block finds room for its first lines."""
        smalldisk.writable(self.door)
        for name in ("FILLER", "DFRAME.ERR"):
            if os.path.exists(self.path(name)):
                os.remove(self.path(name))
        for base in ("MILREP", "PLANREP"):
            with open(self.path(base + ".ANS"), "wb") as f:
                f.write(self.earlier)

    def test_military_block_that_cannot_be_written_ends_with_the_fatal_report(self):
        for label, fault, message in (("full", smalldisk.fill, "Disk Full"),
                                      ("read-only", smalldisk.read_only, "Permission denied")):
            with self.subTest(label):
                self.fresh_start()
                caller = self.visit(keep_slave=True)
                to_military_question(caller)
                fault(self.door)
                caller.send("y")
                self.assertEqual(caller.wait_exit(timeout=5), 1)
                caller.wait_for(message + "  Aborting.......")
                self.assertEqual(caller.at(8, 20, 8), "####### ")
                self.assertEqual(caller.tty_modes(), caller.modes_at_start)
                # No block in part: the earlier reports are as they were.
                self.assertEqual(self.read("MILREP.ANS"), self.earlier)

    def test_league_bulletin_updated_from_the_view_menu_on_a_full_disk(self):
        self.fresh_start()
        shutil.copy(os.path.join(self.root, "door", "ZONODES.DAT"), self.door)
        caller = self.visit(keep_slave=True)
        caller.start()
        caller.key("v", wait="(L)eague Stats")
        caller.key("l", wait="Update Bulletin? (Y/n)")
        smalldisk.fill(self.door)
        caller.send("y")
        self.assertEqual(caller.wait_exit(timeout=10), 1)
        caller.wait_for("Disk Full  Aborting.......")
        self.assertEqual(caller.tty_modes(), caller.modes_at_start)
        # No bulletin left that claims to be complete.
        self.assertNotIn(b"Concept by", self.read("ZODOOR.ASC") or b"")

    def test_planet_block_on_a_full_disk_leaves_the_report_as_it_was(self):
        self.fresh_start()
        caller = self.visit()
        caller.start()
        self.walk(caller, PROMPTS[2][1])
        smalldisk.fill(self.door)
        caller.key("y", wait=PLANET_PROMPT)
        self.assertEqual(self.read("PLANREP.ANS"), self.earlier)
        # The visit goes on.
        caller.key("x", wait=MAIN_PROMPT)


if __name__ == "__main__":
    unittest.main()
