"""Benchmark of ZOSPY's list over a pseudo-terminal (not a test): the time from the start to the
first whole screen, from a sort key to the sorted screen (and the reverse), from a filter's
letter to the filtered screen, and the peak memory of the process, each the median of its runs.
Usage (after a build):

    /usr/bin/python3 tests/bench/bench_zospy.py SPYDATA.DAT [--runs N] [--zospy PATH]"""
import argparse
import os
import pty
import select
import statistics
import struct
import fcntl
import subprocess
import sys
import termios
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.environ.get("BUILD_DIR", os.path.join(HERE, "..", "..", "build"))
# The last thing of every screen of the list: its line of keys (or, while a filter is typed, the
# filter's line), the rest of the row cleared.
SCREEN_END = b"Q quit\x1b[0;37;40m\x1b[K"
FILTER_END = b"takes it away)"


class List:
    def __init__(self, zospy, database):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.start = time.perf_counter()
        self.proc = subprocess.Popen([zospy, database], stdin=slave, stdout=slave, stderr=slave,
                                     env=dict(os.environ, LANG="C", LC_ALL="C"),
                                     start_new_session=True)
        os.close(slave)
        self.fd = master
        self.raw = bytearray()

    def until(self, marks, since):
        """Seconds from since until every one of marks has come after the bytes seen so far."""
        seen = len(self.raw)
        while not all(m in bytes(self.raw[seen:]) for m in marks):
            ready, _, _ = select.select([self.fd], [], [], 10)
            if not ready:
                raise SystemExit("no screen within 10 s")
            self.raw += os.read(self.fd, 1 << 16)
            if len(self.raw) - seen > 1 << 22:
                seen = len(self.raw) - (1 << 20)
        return time.perf_counter() - since

    def key(self, key, marks, end=SCREEN_END):
        start = time.perf_counter()
        os.write(self.fd, key)
        return self.until(marks + [end], start)

    def peak_kb(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            return int(next(line for line in f if line.startswith("VmHWM:")).split()[1])

    def close(self):
        """Ends the filter's typing and quits, reading the screens meanwhile."""
        os.write(self.fd, b"\rq")
        deadline = time.monotonic() + 10
        while self.proc.poll() is None and time.monotonic() < deadline:
            if select.select([self.fd], [], [], 0.1)[0]:
                try:
                    os.read(self.fd, 1 << 16)
                except OSError:
                    break
        self.proc.wait(10)
        os.close(self.fd)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("database")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--zospy", default=os.path.join(BUILD, "zospy"))
    options = parser.parse_args()
    figures = {name: [] for name in ("first_screen", "sort", "reverse", "filter", "peak_kb")}
    for _ in range(options.runs):
        t = List(options.zospy, options.database)
        figures["first_screen"].append(t.until([SCREEN_END], t.start))
        figures["sort"].append(t.key(b"n", [b"largest first"]))
        figures["reverse"].append(t.key(b"n", [b"smallest first"]))
        t.key(b"/", [b"Filter: _"], FILTER_END)
        figures["filter"].append(t.key(b"a", [b"Filter: a_"], FILTER_END))
        figures["peak_kb"].append(t.peak_kb())
        t.close()
    size_kb = os.path.getsize(options.database) / 1024
    for name in ("first_screen", "sort", "reverse", "filter"):
        print("%-13s %8.1f ms" % (name, statistics.median(figures[name]) * 1000))
    peak = statistics.median(figures["peak_kb"])
    print("%-13s %8d kB  (%.2f x the file's %d kB)" % ("peak_memory", peak, peak / size_kb,
                                                      size_kb))


if __name__ == "__main__":
    sys.exit(main())
