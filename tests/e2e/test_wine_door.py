"""The Windows build's door under wine, started as a Windows BBS starts a socket door (bbshost):
a visit over the inherited socket with telnet commands, 0xFF doubled, a hang-up, no CPU while
waiting, a drop file naming a handle that is no socket, and the connect-back line; and a local
visit in wine's console on a pseudo-terminal."""
import re
import socket
import unittest

import test_doorkit as kit
from doorvisit import League, MAIN_PROMPT
from termharness import Terminal, cpu_seconds, program
from wineharness import door_process, run, socket_visit

ENV = {"ZODOOR_NO_PAUSE": "1", "LANG": "C", "LC_ALL": "C"}


class WineDoorTest(unittest.TestCase):
    def setUp(self):
        self.league = League()
        self.addCleanup(self.league.close)

    def visit(self, door="zodoor", args=("DOOR32.SYS",), drop_template=None, **kw):
        template = drop_template or kit.door32_socket("{socket}")
        return socket_visit(self.league.door, template, list(args), env=ENV,
                            work_dir=self.league.root, door=door, **kw)

    def test_socket_visit_with_telnet_commands_to_the_goodbye(self):
        kit.telnet_visit_to_goodbye(self, self.visit(), start_seconds=20, exit_seconds=10)

    def test_iac_doubled_and_typed_text_without_telnet_commands(self):
        with self.visit(door="kitprobe") as t:
            t.wait_for("Run Zor Stats", timeout=20)
            t.send("y")
            t.wait_for("Type:")
            t.settle(0.2)
            self.assertIn(b"Box \xb0\xb1\xb2\xdb\xff\xff end", bytes(t.raw))
            t.send(b"he\xff\xfb\x01l\xff\xf1lo\r")
            t.wait_for("You typed [hello]")
            t.send("q\r")
            self.assertEqual(t.wait_exit(10), 0)

    def test_waiting_at_the_main_menu_takes_no_cpu_and_a_hang_up_ends_the_visit(self):
        with self.visit() as t:
            t.wait_for("Run Zor Stats (The Door)? (Y/n)", timeout=20)
            t.send("y")
            t.wait_for(MAIN_PROMPT)
            door = door_process(self.league.door)
            self.assertIsNotNone(door)
            before = cpu_seconds(door)
            t.settle(quiet=2.0, timeout=3.0)
            self.assertLess(cpu_seconds(door) - before, 0.2)
            t.hang_up()
            # Gone within a second of the hang-up (wine's own end of the process aside).
            t.proc.wait(timeout=3.0)
            self.assertEqual(t.proc.returncode, 0)

    def test_sockets_with_and_without_the_overlapped_flag(self):
        # Some hosts make their sockets with WSASocket and no flags; the line works with either
        # kind: keys come, the time limit holds and a hang-up ends the visit.
        for plain in (False, True):
            with self.subTest(plain_socket=plain):
                kit.telnet_visit_to_goodbye(self, self.visit(plain_socket=plain),
                                            start_seconds=20, exit_seconds=10)
                # DOOR.SYS gives seconds left: a caller with three of them is sent away.
                lines = ["x"] * 52
                lines[0], lines[3], lines[9], lines[17], lines[18], lines[19] = (
                    "COM0:", "1", "Sue Short", "3", "", "GR")
                t = self.visit(args=("DOOR.SYS", "-SOCKET", "{socket}"), plain_socket=plain,
                               drop_template="\r\n".join(lines) + "\r\n", drop_name="DOOR.SYS")
                with t:
                    t.wait_for("Run Zor Stats (The Door)? (Y/n)", timeout=20)
                    t.wait_for("Sorry, but your time has expired!", timeout=10)
                    self.assertEqual(t.wait_exit(10), 0)
                with self.visit(plain_socket=plain) as t:
                    t.wait_for("Run Zor Stats (The Door)? (Y/n)", timeout=20)
                    t.send("y")
                    t.wait_for(MAIN_PROMPT)
                    t.hang_up()
                    t.proc.wait(timeout=5.0)
                    self.assertEqual(t.proc.returncode, 0)

    def test_drop_file_naming_no_socket_ends_with_a_message(self):
        for handle in ("65532", "-SOCKET"):
            with self.subTest(handle=handle):
                if handle == "-SOCKET":
                    self.league.write_door("DOOR32.SYS", kit.door32_socket(-1).encode())
                    args = ["DOOR32.SYS", "-SOCKET", "7777"]
                    number = "7777"
                else:
                    self.league.write_door("DOOR32.SYS", kit.door32_socket(handle).encode())
                    args, number = ["DOOR32.SYS"], handle
                result = run("zodoor", args, cwd=self.league.door, env=ENV, timeout=30)
                self.assertEqual(result.returncode, 1)
                self.assertIn(b"The caller's socket %s is not open" % number.encode(),
                              result.stderr)

    def test_connect_back_to_the_host(self):
        self.league.write_door("DOOR32.SYS", kit.DOOR32_STDIO.encode())
        with socket.create_server(("127.0.0.1", 0)) as listener:
            port = str(listener.getsockname()[1])
            t = Terminal([program("kitprobe.exe"), "DOOR32.SYS", "-N", "2", "-CONNECT",
                          port],
                         cwd=self.league.door, env=ENV, mode="connect", listener=listener)
        kit.connect_back_visit(self, t, exit_seconds=3.0)

    def test_connect_back_that_fails(self):
        self.league.write_door("DOOR32.SYS", kit.DOOR32_STDIO.encode())
        with socket.create_server(("127.0.0.1", 0)) as closed:
            port = closed.getsockname()[1]
        result = run("kitprobe", ["DOOR32.SYS", "-CONNECT", str(port)], cwd=self.league.door,
                     env=ENV, timeout=30)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"Cannot connect to 127.0.0.1:%d: " % port, result.stderr)

    def test_local_visit_in_the_console_ends_by_its_exit_and_by_ctrl_c(self):
        # Wine's console draws the door's screen on the pseudo-terminal in its own way, in
        # UTF-8 and a character at a time; the keys and the ends of the visit are the door's.
        # Ctrl-C ends the visit through the door's console handler, as a hang-up.
        for label, keys in (("exit", [b"y", b"x"]), ("Ctrl-C", [b"\x03"])):
            with self.subTest(label), \
                    Terminal([program("zodoor.exe"), "LOCAL"], cwd=self.league.door, env=ENV,
                             encoding="utf-8") as t:
                t.wait_for("Run Zor Stats", timeout=20)
                for key in keys:
                    t.send(key)
                    t.settle(0.5)
                self.assertEqual(t.wait_exit(10), 0)
                if label == "exit":
                    t.wait_for("Returning you to DOS")
                else:
                    plain = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b[78]|[\r\n]", b"", bytes(t.raw))
                    self.assertRegex(plain, rb"Carrier ?lost ?\.\.\.")

if __name__ == "__main__":
    unittest.main()
