"""Runs a built program as a caller or sysop would: over a pseudo-terminal, pipes or a socket
(inherited, or one the program connects back to), with the screen read back through the pyte
terminal emulator."""
import atexit
import codecs
import os
import pty
import select
import shlex
import shutil
import signal
import struct
import subprocess
import threading
import fcntl
import tempfile
import termios
import time

import pyte

BUILD_DIR = os.environ.get("BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SOURCE_DIR = os.environ.get("SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
# The command that runs programs built for another machine, e.g.
# "qemu-aarch64 -L /usr/aarch64-linux-gnu" or "/usr/lib/wine/wine64"; empty for programs of
# this machine.
EMULATOR = shlex.split(os.environ.get("ZODOOR_EMULATOR", ""))
_launchers = {}  # program path: its launcher script

# ZODOOR's bulletin modes, each with the files it writes into the door directory.
BATCH_MODES = {
    "BULL": ["ZODOOR.ASC", "ZODOOR.ANS"],
    "ROUTEINFO": ["ROUTES.ASC", "ROUTES.ANS"],
    "SPYDATA": ["SPYDATA.ASC", "SPYDATA.ANS", "SPYDATA.DAT"],
}


def launcher(path):
    """A command path that runs the program at path, through EMULATOR when one is set.

    Under an emulator this is a small script that execs it, so the process keeps its id and
    every test runs a foreign program exactly as it runs one of this machine. A program that
    does not exist keeps its own path, so tests can still see that it is missing."""
    path = os.path.abspath(path)
    if not EMULATOR or not os.path.exists(path):
        return path
    if path not in _launchers:
        folder = tempfile.mkdtemp(prefix="zodoor_emulated_")
        atexit.register(shutil.rmtree, folder, True)
        script = os.path.join(folder, os.path.basename(path))
        with open(script, "w") as f:
            f.write("#!/bin/sh\nexec %s \"$@\"\n" % " ".join(map(shlex.quote, EMULATOR + [path])))
        os.chmod(script, 0o755)
        _launchers[path] = script
    return _launchers[path]


def program(name):
    """Command path of a built program, e.g. program('zodoor')."""
    return launcher(os.path.join(BUILD_DIR, name))


def run(argv, cwd, env=None, input=None, timeout=60):
    """Runs a command to its end with the test's environment and env's settings over it, its
    output captured and input as its standard input (/dev/null without it); the
    CompletedProcess."""
    return subprocess.run(argv, cwd=cwd, env=dict(os.environ, **(env or {})), input=input,
                          stdin=None if input is not None else subprocess.DEVNULL,
                          capture_output=True, timeout=timeout)


def read(path):
    """The bytes of a file."""
    with open(path, "rb") as f:
        return f.read()


def read_or_none(path):
    """The bytes of a file, or None where there is none."""
    try:
        return read(path)
    except FileNotFoundError:
        return None


def sample_door(test, prefix):
    """A scratch folder, removed when the test ends, holding a copy of the sample league as the
    door directory door/ of a test: (folder, door directory)."""
    root = tempfile.mkdtemp(prefix=prefix)
    test.addCleanup(shutil.rmtree, root, True)
    door = os.path.join(root, "door")
    shutil.copytree(os.path.join(SOURCE_DIR, "sample", "league"), door)
    return root, door


def set_config_line(directory, number, text):
    """ZODOOR.CFG of directory with its line number (from 1) replaced by text."""
    path = os.path.join(directory, "ZODOOR.CFG")
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[number - 1] = text.encode()
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def files_below(root):
    """The path of every file below root, relative to it, sorted."""
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def tree(root, leave_out=()):
    """Every file below root but those named in leave_out: relative path to its bytes."""
    return {name: read(os.path.join(root, name)) for name in files_below(root)
            if name not in leave_out}


def read_while_rebuilt(test, directory, rebuild, names, runs=3):
    """Reads the files again and again while rebuild() runs runs times in directory, as callers
    on other nodes read bulletins while a rebuild replaces them: every read must find a file,
    whole: its bytes before the first run (old, given by name) or those of a complete run."""
    old = {name: read(os.path.join(directory, name)) for name in names}
    stop = threading.Event()
    seen = []

    def reader():
        while not stop.is_set():
            for name in names:
                seen.append((name, read_or_none(os.path.join(directory, name))))

    thread = threading.Thread(target=reader)
    thread.start()
    try:
        for _ in range(runs):
            rebuild()
    finally:
        stop.set()
        thread.join()
    new = {name: read(os.path.join(directory, name)) for name in names}
    for name in names:
        test.assertNotEqual(old[name], new[name], name)
    reads = {name: 0 for name in names}
    for name, data in seen:
        reads[name] += 1
        test.assertIsNotNone(data, "%s was missing" % name)
        test.assertIn(data, (old[name], new[name]), "%s was cut off or mixed" % name)
    return reads


def cpu_seconds(pid):
    """User and system CPU time used so far by the running process pid."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Terminal:
    """A program on the other end of an 80 by 25 terminal emulated by pyte.

    mode 'pty' gives the program a pseudo-terminal as its controlling terminal;
    mode 'pipe' gives it plain pipes for standard input and output.
    mode 'socket' talks over caller_socket, the caller's end of a socket whose other end the
    program inherits (pass its descriptor in extra_fds); its standard input is /dev/null.
    mode 'connect' is the same over the first connection the program makes to listener, a
    listening socket of the test's, as a host that waits for the door to connect back.
    encoding is how the program's bytes are read: 'cp437' or 'utf-8'.
    answer_probes makes the terminal answer cursor-position requests (ESC [6n).
    stderr is where the program's standard error goes in the modes other than 'pty' (a file, say,
    to read what the sysop is told); by default nowhere.
    keep_slave keeps the test's own handle on the pseudo-terminal, so tty_modes() can read
    the modes the program left behind (modes_at_start holds those it was given).
    """

    def __init__(self, argv, cwd=None, env=None, mode="pty", encoding="cp437",
                 answer_probes=True, rows=25, cols=80, extra_fds=(), caller_socket=None,
                 keep_slave=False, listener=None, stderr=subprocess.DEVNULL):
        self.screen = pyte.Screen(cols, rows)
        self.stream = pyte.Stream(self.screen)
        self.encoding = encoding
        # Incremental, so that a UTF-8 character split between two reads still decodes.
        self.decoder = codecs.getincrementaldecoder(encoding)(errors="replace")
        self.raw = bytearray()
        self.mode = mode
        self.slave_fd = -1
        full_env = dict(os.environ)
        full_env.setdefault("TERM", "xterm")
        if env:
            full_env.update(env)
        if mode == "pty":
            master, slave = pty.openpty()
            fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
            self.modes_at_start = termios.tcgetattr(slave)
            self.proc = subprocess.Popen(
                argv, cwd=cwd, env=full_env, stdin=slave, stdout=slave, stderr=slave,
                start_new_session=True, pass_fds=extra_fds,
                preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
            if keep_slave:
                self.slave_fd = slave
            else:
                os.close(slave)
            self.read_fd = master
            self.write_fd = master
        elif mode in ("socket", "connect"):
            self.proc = subprocess.Popen(
                argv, cwd=cwd, env=full_env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=stderr, start_new_session=True, pass_fds=extra_fds)
            if mode == "connect":
                listener.settimeout(5.0)
                try:
                    caller_socket, _ = listener.accept()
                except OSError:
                    self.proc.kill()
                    self.proc.wait()
                    raise
                self.mode = "socket"
            self.socket = caller_socket
            self.read_fd = self.write_fd = caller_socket.fileno()
        else:
            self.proc = subprocess.Popen(
                argv, cwd=cwd, env=full_env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                stderr=stderr, start_new_session=True, pass_fds=extra_fds)
            self.read_fd = self.proc.stdout.fileno()
            self.write_fd = self.proc.stdin.fileno()
        if answer_probes:
            self.screen.write_process_input = self._answer
        else:
            self.screen.write_process_input = lambda data: None

    def _answer(self, data):
        try:
            os.write(self.write_fd, data.encode("ascii"))
        except OSError:
            pass

    def pump(self, timeout=0.05):
        """Reads whatever the program wrote within timeout seconds. False once it has closed."""
        if self.read_fd is None or self.read_fd < 0:  # after hang_up()
            time.sleep(timeout)
            return False
        ready, _, _ = select.select([self.read_fd], [], [], timeout)
        if not ready:
            return True
        try:
            data = os.read(self.read_fd, 65536)
        except OSError:
            data = b""
        if not data:
            return False
        self.raw += data
        self.stream.feed(self.decoder.decode(data))
        return True

    def send(self, keys):
        if isinstance(keys, str):
            keys = keys.encode("latin-1")
        os.write(self.write_fd, keys)

    def wait_for(self, text, timeout=5.0):
        """Waits until text is on the screen; raises AssertionError with the screen if not."""
        deadline = time.monotonic() + timeout
        while True:
            if text in self.text():
                return
            if time.monotonic() > deadline:
                raise AssertionError("%r not on screen:\n%s" % (text, self.text()))
            if not self.pump(0.05) and text not in self.text():
                raise AssertionError("program closed before %r:\n%s" % (text, self.text()))

    def settle(self, quiet=0.3, timeout=5.0):
        """Reads until the program has been quiet for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        last = len(self.raw)
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            if not self.pump(0.05):
                return
            if len(self.raw) != last:
                last = len(self.raw)
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= quiet:
                return

    def text(self):
        return "\n".join(self.screen.display)

    def row(self, n):
        """Row n (1-based) as text."""
        return self.screen.display[n - 1]

    def at(self, row, col, length):
        """Text of `length` cells from (row, col), 1-based."""
        return self.screen.display[row - 1][col - 1:col - 1 + length]

    def cell(self, row, col):
        """pyte's cell at (row, col), 1-based: .data, .fg, .bg, .bold, .blink."""
        return self.screen.buffer[row - 1][col - 1]

    def tty_modes(self):
        """termios attributes of the pseudo-terminal (needs keep_slave=True)."""
        return termios.tcgetattr(self.slave_fd)

    def wait_exit(self, timeout=5.0):
        """Reads until the program ends; returns its exit code."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.05)
            code = self.proc.poll()
            if code is not None:
                while self.pump(0.02):
                    if not select.select([self.read_fd], [], [], 0)[0]:
                        break
                return code
        raise AssertionError("program still running after %.1fs:\n%s" % (timeout, self.text()))

    def hang_up(self):
        """Closes the caller's side of the line."""
        if self.mode == "pty":
            os.close(self.read_fd)
        elif self.mode == "socket":
            self.socket.close()
        else:
            self.proc.stdin.close()
            self.proc.stdout.close()
        self.read_fd = self.write_fd = -1

    def close(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait()
        if self.mode == "socket":
            self.socket.close()
            self.read_fd = self.write_fd = -1
        elif self.mode == "pipe":
            for f in (self.proc.stdin, self.proc.stdout):
                if f and not f.closed:
                    f.close()
            self.read_fd = self.write_fd = -1
        for fd in {self.read_fd, self.write_fd, self.slave_fd}:
            if fd is not None and fd >= 0:
                try:
                    os.close(fd)
                except OSError:
                    pass
        self.read_fd = self.write_fd = self.slave_fd = -1

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
