"""The door kit end to end: the built kitprobe (a minimal visit on the kit) as a BBS starts it,
over a pseudo-terminal, over pipes and over a socket named in DOOR32.SYS."""
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import termios
import unittest

from doorvisit import League, MAIN_PROMPT
from termharness import SOURCE_DIR, Terminal, program

KITPROBE = program("kitprobe")
# What a remote visit says on standard error when the tests run as root, as CI's do.
AS_ROOT = (b"The door runs as root for a remote caller: run the BBS as a user of its own\n"
           if os.geteuid() == 0 else b"")
# Drop files as ENiGMA½, WWIV 5 and Envy wrote them for a caller on node 1.
HOST_DROP_FILES = os.path.join(SOURCE_DIR, "tests", "fixtures", "hosts")
DOOR32_STDIO = "0\r\n0\r\n38400\r\nMystic BBS 1.12\r\n7\r\nJohn Doe\r\nJD\r\n20\r\n45\r\n1\r\n3\r\n"


def door32_socket(handle):
    """A DOOR32.SYS of comm type 2 naming the caller's socket handle (a number, or text that
    stands for one)."""
    return "2\r\n%s\r\n38400\r\nMystic BBS 1.12\r\n7\r\nAnn Lee\r\nAL\r\n20\r\n45\r\n1\r\n4\r\n" % handle


def host_drop_file(host, name, handle=None):
    """The bytes of a drop file as host wrote it; with handle, line 2 of a DOOR32.SYS names that
    descriptor in place of the host's own socket number."""
    with open(os.path.join(HOST_DROP_FILES, host, name), "rb") as f:
        data = f.read()
    if handle is not None:
        lines = data.split(b"\n")
        lines[1] = str(handle).encode() + (b"\r" if lines[1].endswith(b"\r") else b"")
        data = b"\n".join(lines)
    return data


def door_sys(graphics):
    lines = ["x"] * 52
    lines[0], lines[3], lines[9], lines[18], lines[19] = "COM0:", "2", "Bo Sysop", "30", graphics
    return "\r\n".join(lines) + "\r\n"


def telnet_visit_to_goodbye(test, t, start_seconds=5.0, exit_seconds=5.0):
    """The whole door's visit over a telnet line (the caller's terminal announcing its type and
    window size, then an Are You There) until the caller leaves through the main menu."""
    with t:
        t.send(b"\xff\xfb\x18\xff\xfb\x1f")
        t.wait_for("Run Zor Stats (The Door)? (Y/n)", timeout=start_seconds)
        t.send(b"\xff\xfa\x1f\x00\x50\x00\x19\xff\xf0y")
        t.wait_for(MAIN_PROMPT)
        t.send(b"\xff\xf1x")
        test.assertEqual(t.wait_exit(exit_seconds), 0)
        t.wait_for("Thank you for using Zor Stats (The Door)")
        t.wait_for("Please wait while Mystic BBS 1.12 reloads.")


def connect_back_visit(test, t, exit_seconds=1.0):
    """The probe's visit over the line it connected back to (DOOR32_STDIO, node 2), until the
    host hangs up, after which the door is gone within exit_seconds."""
    with t:
        t.wait_for("Run Zor Stats")
        t.send("y")
        t.wait_for("ANSI yes, colour yes, UTF-8 no")
        t.wait_for("Caller [John Doe] node 2 BBS [Mystic BBS 1.12]")
        t.wait_for("Box")
        t.settle(0.2)
        # Raw bytes, no telnet: 0xFF goes out once and comes in as itself.
        test.assertIn(b"Box \xb0\xb1\xb2\xdb\xff end", bytes(t.raw))
        t.send(b"he\xff\xfbllo\r")
        t.wait_for("You typed [hello]")
        t.hang_up()
        t.proc.wait(timeout=exit_seconds)
        test.assertEqual(t.proc.returncode, 0)


class DoorKit(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="doorkit")
        self.env = {"ZODOOR_NO_PAUSE": "1", "LANG": "C", "LC_ALL": "", "LC_CTYPE": ""}

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="") as f:
            f.write(text)
        return path

    def start(self, args, **kw):
        env = dict(self.env)
        env.update(kw.pop("env", {}))
        env = {k: v for k, v in env.items() if v is not None}
        return Terminal([KITPROBE] + args, cwd=self.dir, env=env, **kw)

    def assert_raw(self, t, raw):
        lflag = termios.tcgetattr(t.read_fd)[3]
        self.assertEqual(bool(lflag & termios.ECHO), not raw)
        self.assertEqual(bool(lflag & termios.ICANON), not raw)

    def visit_to_goodbye(self, t, bbs):
        t.wait_for("Run Zor Stats (The Door)? (Y/n)")
        t.send("y")
        t.wait_for("Type:")
        t.send("hello\r")
        t.wait_for("You typed [hello]")
        t.send("q\r")
        self.assertEqual(t.wait_exit(), 0)
        t.wait_for("Thank you for using Zor Stats (The Door)")
        t.wait_for("Please wait while %s reloads." % bbs)

    def test_setup_file_over_a_terminal(self):
        self.write("node3/DOOR32.SYS", DOOR32_STDIO)
        setup = self.write("ZODOOR.DEF", self.dir + "\\NODE3\\door32.sys\r\nPlanet X\r\nSam\r\nSysop\r\n")
        with self.start([setup, "-MAXTIME", "20"]) as t:
            t.wait_for("Run Zor Stats")
            self.assert_raw(t, True)
            t.send("y")
            t.wait_for("ANSI yes, colour yes, UTF-8 no")
            t.wait_for("Caller [John Doe] node 3 BBS [Planet X] limit set")
            t.wait_for("Box ░▒▓█\xa0 end")
            t.send("q\r")
            self.assertEqual(t.wait_exit(), 0)
            t.wait_for("Please wait while Planet X reloads.")
            self.assert_raw(t, False)

    def test_terminal_that_does_not_answer_the_probe(self):
        self.write("door32.sys", DOOR32_STDIO)
        with self.start(["DOOR32.SYS"], answer_probes=False) as t:
            t.wait_for("Run Zor Stats")
            t.send("\r")
            t.wait_for("ANSI no, colour yes", timeout=8)
            self.assertEqual(t.raw.count(b"\x1b[6n"), 2)

    def test_pipes_with_a_door_sys(self):
        self.write("door.sys", door_sys("GR"))
        with self.start(["DOOR.SYS", "-N", "5"], mode="pipe") as t:
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("ANSI yes, colour yes")
            t.wait_for("Caller [Bo Sysop] node 5 BBS [the BBS]")
            t.send("q\r")
            self.assertEqual(t.wait_exit(), 0)
            t.wait_for("Please wait while the BBS reloads.")

    def test_goodbye_lines_byte_for_byte(self):
        self.write("door.sys", door_sys("GR"))
        thanks = (rb"\x1b\[(\d+);20f\x1b\[1;33;40mThank you for using \x1b\[0m"
                  rb"\x1b\[1;31;40mZor Stats \(The Door\)\x1b\[0m\x1b\[1;33;40m\x1b\[0m\r\n\r\n")
        cases = [
            (["DOOR.SYS"], {"mode": "pipe"},
             rb"\x1b\[(\d+);23f\x1b\[1;36;40mPlease wait while \x1b\[0m\x1b\[1;35;40mthe BBS\x1b\[0m"
             rb"\x1b\[1;36;40m reloads\.\x1b\[0m\r\n\r\n$"),
            (["LOCAL"], {"answer_probes": False},
             rb"\x1b\[(\d+);30f\x1b\[1;36;40mReturning you to DOS\x1b\[0m\r\n\r\n"),
        ]
        for args, kw, last in cases:
            with self.subTest(args[0]), self.start(args, **kw) as t:
                t.wait_for("Run Zor Stats")
                t.send("y")
                t.wait_for("Type:")
                t.send("q\r")
                self.assertEqual(t.wait_exit(), 0)
                t.settle(0.2)
                found = re.search(b"\r\n" + thanks + last, bytes(t.raw))
                self.assertIsNotNone(found, bytes(t.raw)[-300:])
                # Two rows apart: a blank line between the two centred lines.
                self.assertEqual(int(found.group(2)), int(found.group(1)) + 2)

    def test_drop_file_without_colour(self):
        self.write("DOOR.SYS", door_sys("NG"))
        with self.start(["door.sys"], mode="pipe") as t:
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("ANSI yes, colour no")

    def test_socket_named_in_door32_sys_with_telnet(self):
        ours, theirs = socket.socketpair()
        self.write("DOOR32.SYS", door32_socket(theirs.fileno()))
        t = self.start(["DOOR32.SYS", "-CP437UTF8"], mode="socket", caller_socket=ours,
                       extra_fds=(theirs.fileno(),), encoding="utf-8")
        theirs.close()
        with t:
            t.send(b"\xff\xfb\x18\xff\xfd\x01")  # a telnet client's opening negotiation
            t.wait_for("Run Zor Stats")
            t.send(b"y\xff\xfa\x18\x00ANSI\xff\xf0")
            t.wait_for("ANSI yes, colour yes, UTF-8 yes")
            t.wait_for("Caller [Ann Lee] node 4 BBS [Mystic BBS 1.12]")
            t.wait_for("Box ░▒▓█\xa0 end")
            t.send(b"he\xff\xfb\x01l\xff\xf1lo\r")
            t.wait_for("You typed [hello]")
            t.send("q\r")
            self.assertEqual(t.wait_exit(), 0)
            t.wait_for("Please wait while Mystic BBS 1.12 reloads.")

    def test_0xff_on_a_socket_with_and_without_telnet(self):
        cases = [
            # Telnet: IAC doubled on the way out; IAC WILL takes the "l" after it as its option.
            ([], b"Box \xb0\xb1\xb2\xdb\xff\xff end", "You typed [helo]"),
            # -RAW: the bytes as they are, both ways.
            (["-RAW"], b"Box \xb0\xb1\xb2\xdb\xff end", "You typed [hello]"),
        ]
        for options, box, typed in cases:
            ours, theirs = socket.socketpair()
            self.write("DOOR32.SYS", door32_socket(theirs.fileno()))
            t = self.start(["DOOR32.SYS"] + options, mode="socket", caller_socket=ours,
                           extra_fds=(theirs.fileno(),))
            theirs.close()
            with self.subTest(options), t:
                t.wait_for("Run Zor Stats")
                t.send("y")
                t.wait_for("Box")
                t.settle(0.2)
                self.assertIn(box, bytes(t.raw))
                t.send(b"he\xff\xfbllo\r")
                t.wait_for(typed)
                t.send("q\r")
                self.assertEqual(t.wait_exit(), 0)

    def test_connect_back_to_the_hosts_port(self):
        self.write("DOOR32.SYS", DOOR32_STDIO)
        with socket.create_server(("127.0.0.1", 0)) as listener:
            port = listener.getsockname()[1]
            t = self.start(["DOOR32.SYS", "-N", "2", "-CONNECT", str(port)], mode="connect",
                           listener=listener)
        connect_back_visit(self, t)

    def test_connect_back_to_a_unix_socket(self):
        # As WWIV's SOCK_UNIX mode: the host listens on <bbs>/e/<n>/scratch/wwivexec.sock and
        # passes that path as -CONNECT's value.
        self.write("DOOR32.SYS", DOOR32_STDIO)
        path = os.path.join(self.dir, "e", "1", "scratch", "wwivexec.sock")
        os.makedirs(os.path.dirname(path))
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as listener:
            listener.bind(path)
            listener.listen(1)
            t = self.start(["DOOR32.SYS", "-N", "2", "-CONNECT", path], mode="connect",
                           listener=listener)
        connect_back_visit(self, t)

    def test_connect_back_that_fails(self):
        self.write("DOOR32.SYS", DOOR32_STDIO)
        with socket.create_server(("127.0.0.1", 0)) as closed:
            closed_port = closed.getsockname()[1]
        # A listener whose queue is full lets a connection hang unanswered.
        full = socket.create_server(("127.0.0.1", 0), backlog=0)
        waiting = []
        for _ in range(3):
            c = socket.socket()
            c.setblocking(False)
            c.connect_ex(full.getsockname())
            waiting.append(c)
        cases = [
            (str(closed_port), "Cannot connect to 127.0.0.1:%d: Connection refused" % closed_port),
            ("127.0.0.1:%d" % full.getsockname()[1],
             "Cannot connect to 127.0.0.1:%d: no answer within 5 seconds" % full.getsockname()[1]),
            ("no-such-host.invalid:23", "Cannot connect to no-such-host.invalid:23: "),
            ("70000", "Bad -CONNECT address 70000 (port, host:port, [v6]:port or a socket path)"),
            (os.path.join(self.dir, "none.sock"),
             "Cannot connect to %s: No such file or directory" % os.path.join(self.dir, "none.sock")),
        ]
        try:
            for address, message in cases:
                with self.subTest(address):
                    r = subprocess.run([KITPROBE, "DOOR32.SYS", "-CONNECT", address], cwd=self.dir,
                                       capture_output=True, stdin=subprocess.DEVNULL, timeout=8)
                    self.assertEqual(r.returncode, 1)
                    self.assertIn(message.encode(), r.stderr)
        finally:
            for c in waiting:
                c.close()
            full.close()

    def test_character_set_found_by_the_probe(self):
        self.write("door32.sys", DOOR32_STDIO)
        cases = [
            # The terminal's own character set; the probe character é is one column in UTF-8.
            ("utf-8", [], "UTF-8 yes", b"\xc3\xa9\x1b[6n", 1),
            ("cp437", [], "UTF-8 no", b"\xc3\xa9\x1b[6n", 2),
            # Forced either way, the probe is left out.
            ("utf-8", ["-CP437"], "UTF-8 no", None, 0),
            ("cp437", ["-CP437UTF8"], "UTF-8 yes", None, 0),
        ]
        for encoding, options, verdict, probe, blanks in cases:
            with self.subTest(encoding=encoding, options=options), \
                    self.start(["DOOR32.SYS"] + options, encoding=encoding) as t:
                t.wait_for("Run Zor Stats")
                t.send("y")
                t.wait_for("ANSI yes, colour yes, " + verdict)
                t.wait_for("Box")
                raw = bytes(t.raw)
                if probe is None:
                    self.assertNotIn(b"\xc3\xa9", raw)
                    continue
                t.wait_for("Box ░▒▓█\xa0 end")
                self.assertEqual(raw.count(probe), 1)
                # Drawn where the cursor stood, then blanked out again and the cursor put back.
                found = re.search(
                    rb"\xc3\xa9\x1b\[6n\x1b\[(\d+);(\d+)f( *)\x1b\[(\d+);(\d+)f", raw)
                self.assertIsNotNone(found, raw[-400:])
                self.assertEqual(found.group(1, 2), found.group(4, 5))
                self.assertEqual(len(found.group(3)), blanks)

    def test_hang_up_at_a_prompt(self):
        ours, theirs = socket.socketpair()
        self.write("DOOR32.SYS", door32_socket(theirs.fileno()))
        self.write("door.sys", door_sys("GR"))
        self.write("drop/door.sys", door_sys("GR"))
        cases = [
            ("terminal", ["drop/DOOR.SYS"], {}),
            ("pipes", ["drop/door.sys"], {"mode": "pipe"}),
            ("socket", ["DOOR32.SYS"],
             {"mode": "socket", "caller_socket": ours, "extra_fds": (theirs.fileno(),)}),
        ]
        for label, args, kw in cases:
            with self.subTest(label), self.start(args, **kw) as t:
                if label == "socket":
                    theirs.close()
                t.wait_for("Run Zor Stats")
                t.hang_up()
                # Gone within a second of the hang-up.
                t.proc.wait(timeout=1.0)
                self.assertEqual(t.proc.returncode, 0)

    def test_signal_at_a_prompt_puts_the_terminal_back(self):
        self.write("DOOR32.SYS", DOOR32_STDIO)
        cases = [
            ("remote caller, SIGTERM", ["DOOR32.SYS"], lambda t: t.proc.send_signal(signal.SIGTERM)),
            ("local, SIGTERM", ["LOCAL"], lambda t: t.proc.send_signal(signal.SIGTERM)),
            ("local, Ctrl-C", ["LOCAL"], lambda t: t.send("\x03")),
        ]
        for label, args, end in cases:
            with self.subTest(label), self.start(args, answer_probes=False) as t:
                t.wait_for("Run Zor Stats")
                self.assert_raw(t, True)
                end(t)
                self.assertEqual(t.wait_exit(timeout=1.0), 0)
                t.wait_for("Carrier lost ...")
                self.assert_raw(t, False)
                if args == ["LOCAL"]:
                    # The whole screen scrolls again and the status line is gone.
                    self.assertTrue(bytes(t.raw).endswith(b"Carrier lost ...\r\n"))
                    self.assertIn(b"\x1b[r", bytes(t.raw))
                    self.assertNotIn("Caller: Sysop", t.row(25))

    def test_local_visit(self):
        cases = [("C", [], "cp437", "UTF-8 no"), ("C.UTF-8", [], "utf-8", "UTF-8 yes"),
                 ("C", ["-CP437UTF8"], "utf-8", "UTF-8 yes")]
        for lang, options, encoding, utf8 in cases:
            with self.subTest(lang=lang, options=options), \
                    self.start(["local"] + options, env={"LANG": lang}, encoding=encoding,
                               answer_probes=False) as t:
                t.wait_for("Run Zor Stats")
                t.wait_for("Caller: Sysop")
                t.send("y")
                t.wait_for("ANSI yes, colour yes, " + utf8)
                self.assertNotIn(b"\x1b[6n", bytes(t.raw))
                t.wait_for("Box ░▒▓█")
                self.assertIn("Zor Stats (The Door) v1.21", t.row(24))
                self.assertIn("Caller: Sysop", t.row(25))
                self.assertNotIn(b"\x1b[25;80", bytes(t.raw))
                t.send("q\r")
                self.assertEqual(t.wait_exit(), 0)
                t.wait_for("Returning you to DOS")
                self.assertNotIn("Please wait while", t.text())
                self.assert_raw(t, False)

    def test_ctrl_z_does_not_stop_a_local_visit(self):
        # Started from a job-control shell, where Ctrl-Z would stop the door with the terminal raw.
        shell = ["bash", "--norc", "--noprofile", "-i", "-c", KITPROBE + " LOCAL; echo shell $?"]
        with Terminal(shell, cwd=self.dir, env=dict(self.env, PS1="$ "), answer_probes=False) as t:
            t.wait_for("Run Zor Stats")
            t.send("\x1a")
            t.send("y")
            t.wait_for("ANSI yes")
            t.send("q\r")
            t.wait_for("shell 0")
            self.assertNotIn("Stopped", t.text())

    def test_local_visit_on_a_24_row_terminal_has_no_status_line(self):
        with self.start(["LOCAL"], rows=24, answer_probes=False) as t:
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("ANSI yes")
            self.assertNotIn("Caller: Sysop", t.text())
            self.assertNotIn(b"\x1b[1;23r", bytes(t.raw))
            t.send("q\r")
            self.assertEqual(t.wait_exit(), 0)

    def test_fatal_error_is_drawn_for_the_caller(self):
        self.write("DOOR32.SYS", DOOR32_STDIO)
        with self.start(["DOOR32.SYS"]) as t:
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("Type:")
            t.send("!\r")
            self.assertEqual(t.wait_exit(), 1)
            t.wait_for("File not found  Aborting.......")
            self.assertEqual(t.at(8, 20, 8), "####### ")
            self.assert_raw(t, False)
        with open(os.path.join(self.dir, "DFRAME.ERR"), "rb") as f:
            self.assertTrue(f.read().startswith(b"DoorFrame: ERROR #  53  in Line"))

    def test_hang_up_during_the_fatal_report_keeps_its_log_line(self):
        self.write("DOOR32.SYS", DOOR32_STDIO)
        with self.start(["DOOR32.SYS"], env={"ZODOOR_NO_PAUSE": None}) as t:
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("Type:")
            t.send("!\r")
            t.wait_for("Aborting")
            t.hang_up()
            t.proc.wait(timeout=5)
            self.assertEqual(t.proc.returncode, 1)
        with open(os.path.join(self.dir, "DFRAME.ERR"), "rb") as f:
            self.assertTrue(f.read().startswith(b"DoorFrame: ERROR #  53  in Line"))

    def test_door32_comm_type_0_on_a_terminal_or_pipe_is_a_remote_caller(self):
        # WWIV and Envy write comm type 0 with their telnet socket on line 2, which the door
        # inherits while the host pumps it; ENiGMA½ writes type 2 with no handle. A caller on a
        # terminal or a pipe is remote all the same: the probe runs, nothing goes to the socket.
        cases = [("enigma", "ZODOOR Test BBS"), ("wwiv", "WWIV 5.9.0"), ("envy", "Envy 0.1-release")]
        for host, bbs in cases:
            for mode in ("pty", "pipe"):
                hosts_end, doors_end = socket.socketpair()
                handle = None if host == "enigma" else doors_end.fileno()
                with open(os.path.join(self.dir, "door32.sys"), "wb") as f:
                    f.write(host_drop_file(host, "door32.sys", handle))
                with self.subTest(host=host, mode=mode), \
                        self.start(["door32.sys", "-N", "1"], mode=mode,
                                   extra_fds=(doors_end.fileno(),)) as t:
                    t.wait_for("Run Zor Stats")
                    t.send("y")
                    t.wait_for("ANSI yes, colour yes")
                    self.assertIn(b"\x1b[6n", bytes(t.raw))
                    t.send("q\r")
                    self.assertEqual(t.wait_exit(), 0)
                    t.wait_for("Please wait while %s reloads." % bbs)
                    hosts_end.setblocking(False)
                    with self.assertRaises(BlockingIOError):
                        hosts_end.recv(1)
                hosts_end.close()
                doors_end.close()

    def test_door32_comm_type_0_without_standard_io_takes_line_2s_socket(self):
        # WWIV's exec mode without I/O of its own: standard input is the null device, standard
        # output its log, and the caller's telnet socket is the handle on line 2.
        ours, theirs = socket.socketpair()
        with open(os.path.join(self.dir, "door32.sys"), "wb") as f:
            f.write(host_drop_file("wwiv", "door32.sys", theirs.fileno()))
        t = self.start(["door32.sys", "-N", "1"], mode="socket", caller_socket=ours,
                       extra_fds=(theirs.fileno(),))
        theirs.close()
        with t:
            t.send(b"\xff\xfb\x18")
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("ANSI yes, colour yes")
            t.wait_for("Caller [Test Caller] node 1 BBS [WWIV 5.9.0]")
            t.send("q\r")
            self.assertEqual(t.wait_exit(), 0)
            t.wait_for("Please wait while WWIV 5.9.0 reloads.")

    def test_fatal_report_does_not_write_through_a_linked_dframe_err(self):
        self.write("DOOR32.SYS", DOOR32_STDIO)
        victim = self.write("victim.txt", "kept\n")
        os.symlink(victim, os.path.join(self.dir, "DFRAME.ERR"))
        with self.start(["DOOR32.SYS"], mode="pipe") as t:
            t.wait_for("Run Zor Stats")
            t.send("y")
            t.wait_for("Type:")
            t.send("!\r")
            t.wait_for("Aborting")
            self.assertEqual(t.wait_exit(), 1)
        with open(victim) as f:
            self.assertEqual(f.read(), "kept\n")

    def test_node_from_the_hosts_folder_or_a_warning(self):
        # CHAIN.TXT has no node line: Envy's tmp/<node>/ gives it; a folder of no node gives a
        # warning on standard error, and node 1's files.
        chain = host_drop_file("envy", "chain.txt").decode("cp437")
        self.write("tmp/3/chain.txt", chain)
        self.write("bbs/chain.txt", chain)
        cases = [("tmp/3/chain.txt", "node 3", b""),
                 ("bbs/chain.txt", "node 0",
                  b"The node is unknown (bbs/chain.txt names none and -N is not given): "
                  b"node 1's report files are used\n")]
        for path, node, warning in cases:
            with self.subTest(path):
                t = self.start([path], mode="pipe")
                with t:
                    t.wait_for("Run Zor Stats")
                    t.send("y")
                    t.wait_for("Caller [Test Caller] %s BBS [Envy ZODOOR Test]" % node)
                    t.send("q\r")
                    self.assertEqual(t.wait_exit(), 0)
                r = subprocess.run([KITPROBE, path], cwd=self.dir, capture_output=True,
                                   stdin=subprocess.DEVNULL, timeout=10)
                self.assertEqual(r.stderr, warning + AS_ROOT + b"Carrier lost ...\n")

    def test_a_remote_visit_as_root_says_so(self):
        # A door run by root reads whatever a linked file names; the sysop's own visit is his.
        self.write("door32.sys", DOOR32_STDIO)
        for args, said in ((["door32.sys"], AS_ROOT), (["LOCAL"], b"")):
            with self.subTest(args):
                r = subprocess.run([KITPROBE] + args, cwd=self.dir, capture_output=True,
                                   stdin=subprocess.DEVNULL, timeout=10)
                self.assertEqual(r.stderr, said + b"Carrier lost ...\n")

    def test_tails_that_cannot_start(self):
        self.write("EMPTY.DEF", "")
        self.write("node9/DOOR32.SYS", door32_socket(99))
        # The lowest free number: the kit's own descriptors must not pass for the caller's.
        self.write("node3/DOOR32.SYS", door32_socket(3))
        # Standard input, a pipe here, read as a socket would never speak.
        self.write("node4/DOOR32.SYS", door32_socket(0))
        # A FIFO would block the open for ever, /dev/zero never ends, a huge file is no drop file.
        os.mkdir(os.path.join(self.dir, "fifo"))
        os.mkfifo(os.path.join(self.dir, "fifo", "door.sys"))
        os.mkdir(os.path.join(self.dir, "zero"))
        os.symlink("/dev/zero", os.path.join(self.dir, "zero", "door32.sys"))
        self.write("big/DOOR.SYS", "x\r\n" * 100000)
        cases = [
            (["fifo/door.sys"], "Cannot read the drop file fifo/door.sys: it is not a regular file"),
            (["zero/door32.sys"],
             "Cannot read the drop file zero/door32.sys: it is not a regular file"),
            (["big/DOOR.SYS"], "Cannot read the drop file big/DOOR.SYS: the file is too large"),
            (["node9/door32.sys"], "The caller's socket 99 is not open"),
            (["node3/door32.sys"], "The caller's socket 3 is not open"),
            (["node4/door32.sys"], "The caller's socket 0 is not a socket"),
            ([], "No Configuration file has been specified!"),
            (["MISSING.DEF"], "Cannot read the configuration file MISSING.DEF"),
            (["EMPTY.DEF"], "The configuration file EMPTY.DEF names no drop file"),
            (["door32.sys"], "Cannot read the drop file door32.sys"),
        ]
        for args, message in cases:
            with self.subTest(args):
                r = subprocess.run([KITPROBE] + args, cwd=self.dir, capture_output=True,
                                   stdin=subprocess.PIPE, timeout=10)
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(message.encode(), r.stderr)


class ZodoorOnTheKit(unittest.TestCase):
    """The whole door program over the kit's socket line and a remote caller's terminal."""

    def setUp(self):
        self.league = League()

    def tearDown(self):
        self.league.close()

    def zodoor(self, args, **kw):
        env = {"LANG": "C", "LC_ALL": "C", "ZODOOR_NO_PAUSE": "1"}
        return Terminal([program("zodoor")] + args, cwd=self.league.door, env=env, **kw)

    def test_socket_visit_with_telnet_commands_to_the_goodbye(self):
        ours, theirs = socket.socketpair()
        self.league.write_door("DOOR32.SYS", door32_socket(theirs.fileno()).encode())
        t = self.zodoor(["door32.sys"], mode="socket", caller_socket=ours,
                        extra_fds=(theirs.fileno(),))
        theirs.close()
        telnet_visit_to_goodbye(self, t)

    def test_connect_back_visit_until_the_host_hangs_up(self):
        self.league.write_door("DOOR.SYS", door_sys("GR").encode())
        with socket.create_server(("127.0.0.1", 0)) as listener:
            t = self.zodoor(["DOOR.SYS", "-N", "1", "-CONNECT", str(listener.getsockname()[1])],
                            mode="connect", listener=listener, encoding="utf-8")
        with t:
            t.wait_for("Run Zor Stats (The Door)? (Y/n)")
            t.send("y")
            t.wait_for(MAIN_PROMPT)
            t.send("s")
            t.wait_for("┌──────────────┐")
            t.hang_up()
            t.proc.wait(timeout=1.0)
            self.assertEqual(t.proc.returncode, 0)

    def test_hang_up_at_the_main_menu(self):
        ours, theirs = socket.socketpair()
        self.league.write_door("DOOR32.SYS", door32_socket(theirs.fileno()).encode())
        self.league.write_door("DOOR.SYS", door_sys("GR").encode())
        cases = [
            ("socket", ["DOOR32.SYS"],
             {"mode": "socket", "caller_socket": ours, "extra_fds": (theirs.fileno(),)}),
            ("remote caller on a terminal", ["DOOR.SYS"], {}),
        ]
        for label, args, kw in cases:
            with self.subTest(label), self.zodoor(args, **kw) as t:
                if label == "socket":
                    theirs.close()
                t.wait_for("Run Zor Stats (The Door)? (Y/n)")
                t.send("y")
                t.wait_for(MAIN_PROMPT)
                t.hang_up()
                t.proc.wait(timeout=1.0)
                self.assertEqual(t.proc.returncode, 0)


if __name__ == "__main__":
    unittest.main()
