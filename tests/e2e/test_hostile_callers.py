"""Callers and drop files that try to break a visit: a line flooded with bytes that are no keys
keeps neither the time limit nor the door busy for ever, a caller without time left is sent back
at once, and a BBS name full of escape sequences and colour markup is shown as plain text."""
import os
import select
import socket
import time
import unittest

from doorvisit import Caller, MAIN_PROMPT, door_sys, dos_text
from termharness import Terminal, program, sample_door

ENV = {"LANG": "C", "LC_ALL": "C", "TERM": "ansi", "ZODOOR_NO_PAUSE": "1"}
EXPIRED = "Sorry, but your time has expired!"

# Floods of bytes that are no keys, each with the line it comes over: telnet No Operations over
# a telnet socket, NULs and a control sequence whose parameters never end over pipes.
FLOODS = [
    ("telnet NOP", b"\xff\xf1" * 32768, True),
    ("NUL", b"\x00" * 65536, False),
    ("endless CSI", b"\x1b[" + b"1;" * 32768, False),
]


def flood_door_sys(minutes_left, seconds_left):
    """A DOOR.SYS of node 1's remote caller with ANSI colour and that much time left."""
    return door_sys(1, "Flood Caller", seconds_left, minutes_left)


class HostileCallers(unittest.TestCase):
    def setUp(self):
        self.root, self.door = sample_door(self, "zodoor-hostile-")

    def visit(self, drop_name, drop_bytes, socket_line=False):
        """Node 1's caller with that drop file, over pipes or over a telnet socket."""
        drop = os.path.join(self.root, "node1", drop_name)
        os.makedirs(os.path.dirname(drop), exist_ok=True)
        with open(drop, "wb") as f:
            f.write(drop_bytes)
        argv = [program("zodoor"), drop]
        options = {"mode": "pipe"}
        if socket_line:
            ours, theirs = socket.socketpair()
            self.addCleanup(theirs.close)
            argv += ["-SOCKET", str(theirs.fileno())]
            options = {"mode": "socket", "caller_socket": ours, "extra_fds": (theirs.fileno(),)}
        caller = Caller(Terminal(argv, cwd=self.door, env=ENV, **options))
        self.addCleanup(caller.close)
        return caller

    def flood_until_the_end(self, caller, flood, seconds):
        """Sends the flood as fast as the line takes it (the door never finds it empty), reading
        what the door writes, until the door ends the visit; fails if it is still on after that
        many seconds."""
        fd = caller.term.write_fd
        os.set_blocking(fd, False)
        deadline = time.monotonic() + seconds
        while caller.term.proc.poll() is None:
            if time.monotonic() > deadline:
                self.fail("still on after %ds of flood:\n%s" % (seconds, caller.term.text()))
            _, writable, _ = select.select([], [fd], [], 0.001)
            if writable:
                try:
                    os.write(fd, flood)
                except (BlockingIOError, BrokenPipeError, ConnectionResetError):
                    pass
            caller.term.pump(0)
        return caller.term.wait_exit()

    def test_a_flood_of_bytes_that_are_no_keys_leaves_the_time_limit_working(self):
        # Three seconds left; the flood starts at the main menu and never pauses.
        for name, flood, socket_line in FLOODS:
            with self.subTest(flood=name):
                caller = self.visit("DOOR.SYS", flood_door_sys("", "3"), socket_line)
                caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
                caller.send("y")
                caller.wait_for(MAIN_PROMPT)
                self.assertEqual(self.flood_until_the_end(caller, flood, 20), 0)
                caller.wait_for(EXPIRED)

    def test_no_time_left_ends_the_visit_at_once(self):
        # A drop file that says 0 minutes: the caller has no time left, which is no licence for
        # unlimited time.
        caller = self.visit("DOOR.SYS", flood_door_sys("0", "0"))
        self.assertEqual(caller.term.wait_exit(10), 0)
        caller.wait_for(EXPIRED)
        # Sent back before the door asks anything.
        self.assertNotIn("Run Zor Stats", caller.term.text())

    def test_the_bbs_name_is_shown_as_plain_text(self):
        # A BBS name that would clear the screen, set the window title and colour itself: the
        # goodbye line shows its control bytes as "?" and its markup characters as typed.
        name = "Evil\x1b[2J\x1b]0;owned\x07 |BBS| @x@"
        door32 = ["0", "0", "38400", name, "7", "Ann Lee", "AL", "20", "45", "1", "1"]
        caller = self.visit("DOOR32.SYS", dos_text(door32))
        caller.wait_for("Run Zor Stats (The Door)? (Y/n)")
        caller.send("y")
        caller.wait_for(MAIN_PROMPT)
        caller.send("x")
        self.assertEqual(caller.term.wait_exit(10), 0)
        caller.wait_for("Please wait while Evil?[2J?]0;owned? |BBS| @x@ reloads.")
        self.assertNotIn(b"\x1b]0;", bytes(caller.term.raw))


if __name__ == "__main__":
    unittest.main()
