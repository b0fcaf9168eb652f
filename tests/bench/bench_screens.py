"""Benchmark of the door's screens on big leagues (not a test): for each screen, the time from
the key that asks for it to its last byte, beside the kit probe's key-to-echo in the same run;
per visit the peak memory, the bytes read against the size of the lists and bulletins shown, and
the writes to the caller per screen; the growth from the smallest league to the largest; and
with many callers at once, each on a node of its own running every screen, the throughput
against one caller's and the league bulletin rebuild's times. Usage (after a build and
scripts/mkbench.sh):

    /usr/bin/python3 tests/bench/bench_screens.py [--planets 32,255] [--tours N] [--callers 64]
        [--changed-lists]

ZODOOR_PROGRAM=path measures that program instead of the build's (an older build, say)."""
import argparse
import os
import re
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from termharness import Terminal, program, BUILD_DIR  # noqa: E402

import bench_door  # noqa: E402

MAIN = "(V)iew, (S)tats, (R)eports, (C)alculations, (H)elp, E(x)it"
VIEW = "Spy (D)atabase, (L)eague Stats, E(x)it"
STATS = "(M)ilitary, (P)layer, Planet(B)bs, E(x)it"
CALCS = "(E)nter Opponents Name, (L)ist Players, (C)alculator, E(x)it"
PAGE = "Press (ENTER) to Continue or (E) to Exit"
PLAYER = "(L)ist Players, (V)iew Report, (K)ill Report, E(x)it"
PLANET = "(L)ist Planets, (V)iew Report, (K)ill Report, E(x)it"
ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b[78]")

# The tour of one visit: (screen name or None for a step not measured, keys, text that ends
# the step). Every screen starts from the main menu and comes back to it.
TOUR = [
    ("View menu", "v", VIEW), (None, "x", MAIN),
    (None, "v", VIEW), ("Spy Database, page 1", "d", PAGE), ("Spy Database, page 2", "\r", PAGE),
    (None, "e", "Press (ENTER) to Continue"), (None, "\r", MAIN),
    (None, "v", VIEW), (None, "l", "Update Bulletin? (Y/n)"),
    ("League Stats", "n", PAGE), (None, "e", "Press (ENTER) to Continue"), (None, "\r", MAIN),
    (None, "v", VIEW), (None, "l", "Update Bulletin? (Y/n)"),
    ("League Stats with its rebuild", "y", PAGE), (None, "e", "Press (ENTER) to Continue"),
    (None, "\r", MAIN),
    (None, "s", STATS), ("Player comparison", "p", PLAYER), (None, "t", "Enter Their Empire Name:"),
    ("Player look-up", "{empire}\r", "Add to Report? (y/N)"), (None, "n", PLAYER),
    (None, "x", MAIN),
    (None, "s", STATS), ("Planet comparison", "b", PLANET),
    (None, "t", "Enter Their Planet(BBS) Name:"),
    ("Planet look-up", "{planet}\r", "Add to Report? (y/N)"), (None, "n", PLANET),
    (None, "x", MAIN),
    (None, "c", CALCS), (None, "e", "Enter Opponents Name:"),
    (None, "{empire}\r", "Enter Opponents Planet Number:"),
    (None, "1\r", "Enter Opponents Empire Letter:"),
    ("Spy comparison", "a\r", "Your Jets:"), (None, "1\r", "Your Tanks:"),
    (None, "1\r", "Your Troopers:"), (None, "1\r", "Compare another Empire? (Y/n)"),
    (None, "n\r", MAIN),
]


def league_names(d):
    """An empire of planet 1 and the planet's name, as the league has them."""
    with open(os.path.join(d, "ZONODES.DAT"), "rb") as f:
        planet = f.read().split(b"\r\n")[1].decode("cp437").strip()
    with open(os.path.join(d, "ZOR", "PLYSCORE.TXT"), "rb") as f:
        for line in f.read().split(b"\r\n")[2:]:
            if line[51:].decode("cp437").strip() == planet:
                return line[6:36].decode("cp437").strip(), planet
    raise SystemExit("no empire of %s" % planet)


def prepared_league(planets):
    """A copy of the benchmark league with its bulletins built, and its lists' and
    bulletins' sizes."""
    source = os.path.join(BUILD_DIR, "bench", "planets-%d" % planets)
    if not os.path.isdir(source):
        raise SystemExit("%s is missing: run scripts/mkbench.sh" % source)
    d = tempfile.mkdtemp(prefix="benchscreens")
    shutil.copytree(source, d, dirs_exist_ok=True)
    for mode in ("BULL", "SPYDATA"):
        subprocess.run(zodoor() + [mode], cwd=d, stdout=subprocess.DEVNULL, check=True,
                       env=dict(os.environ, ZODOOR_NO_PAUSE="1"))
    shown = sum(os.path.getsize(os.path.join(d, n)) for n in ("SPYDATA.ANS", "ZODOOR.ANS"))
    shown += sum(os.path.getsize(os.path.join(d, "ZOR", n)) for n in os.listdir(os.path.join(d, "ZOR"))
                 if n.endswith(".TXT"))
    return d, shown


def zodoor():
    path = os.environ.get("ZODOOR_PROGRAM")
    return [os.path.abspath(path)] if path else program("zodoor").split()


def drop_file(d, node):
    """The node's DOOR32.SYS, in a folder of its own as hosts make them."""
    name = os.path.join("node%d" % node, "DOOR32.SYS")
    os.makedirs(os.path.join(d, "node%d" % node), exist_ok=True)
    with open(os.path.join(d, name), "w", newline="") as f:
        f.write(bench_door.DOOR32.replace("\r\n1\r\n1\r\n", "\r\n1\r\n%d\r\n" % node))
    return name


def proc_figures(pid):
    """Peak memory (kB), bytes read and write calls of a running process."""
    figures = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                figures["peak_kb"] = int(line.split()[1])
    with open("/proc/%d/io" % pid) as f:
        for line in f:
            key, value = line.split(":")
            figures[key] = int(value)
    return figures


class Caller:
    """A visit over a pseudo-terminal, read as raw bytes once the start is over."""

    def __init__(self, d, node):
        self.term = Terminal(zodoor() + [drop_file(d, node)], cwd=d,
                             env={"ZODOOR_NO_PAUSE": "1", "LANG": "C"})
        self.term.wait_for("Run Zor Stats (The Door)? (Y/n)", timeout=20)
        # The terminal answers the door's probes after the answer, as a caller's does.
        self.term.send("y")
        self.term.wait_for(MAIN, timeout=20)
        self.term.settle(quiet=0.05)
        self.fd = self.term.read_fd

    def step(self, keys, until, timeout=30.0, instead=()):
        """Seconds from sending keys to the last byte of what they bring, the writes the door
        made meanwhile, and what came: until, or the first of instead that came in its place."""
        before = proc_figures(self.term.proc.pid)["syscw"]
        seen = bytearray()
        wanted = [t.encode("cp437") for t in (until,) + tuple(instead)]
        start = time.perf_counter()
        os.write(self.fd, keys.encode("cp437"))
        last = start
        deadline = start + timeout
        while True:
            ready, _, _ = select.select([self.fd], [], [], max(0.0, deadline - time.perf_counter()))
            if not ready:
                raise SystemExit("%r did not come after %r: %r" % (until, keys, bytes(seen[-300:])))
            try:
                data = os.read(self.fd, 1 << 16)
            except OSError:
                data = b""
            last = time.perf_counter()
            if not data:
                raise SystemExit("the door ended before %r: %r" % (until, bytes(seen[-600:])))
            seen += data
            if any(w in ESCAPES.sub(b"", bytes(seen)) for w in wanted):
                # The rest of the burst still belongs to the screen.
                while select.select([self.fd], [], [], 0.02)[0]:
                    try:
                        data = os.read(self.fd, 1 << 16)
                    except OSError:
                        data = b""
                    if not data:
                        break
                    seen += data
                    last = time.perf_counter()
                writes = proc_figures(self.term.proc.pid)["syscw"] - before
                shown = ESCAPES.sub(b"", bytes(seen))
                came = next(t for t, w in zip((until,) + tuple(instead), wanted) if w in shown)
                return last - start, writes, came

    def close(self):
        figures = proc_figures(self.term.proc.pid)
        os.write(self.fd, b"x")
        self.term.proc.wait(timeout=20)
        os.close(self.fd)
        return figures


# What a bulletin view shows in place of its first page when the bulletin is missing or cut
# off (the last pause of a file shorter than a page), and the keys that go back to the main menu.
MISSING = {"File not found!": "", "Press (ENTER) to Continue": "\r"}


# Set by --changed-lists: the game writes a player list before every rebuild a caller asks for.
CHANGED_LISTS = False


def tour(d, node, empire, planet, results, faults):
    """One whole visit; results gets (screen, seconds, writes), faults a line for each bulletin
    that was missing or cut off, and the visit's figures are returned."""
    caller = Caller(d, node)
    back_at_main = False
    for name, keys, until in TOUR:
        if back_at_main:
            # The bulletin was not whole: the visit went back to the main menu.
            back_at_main = until != MAIN
            continue
        if CHANGED_LISTS and name == "League Stats with its rebuild":
            os.utime(os.path.join(d, "ZOR", "PLYSCORE.TXT"))
        instead = tuple(MISSING) if until == PAGE else ()
        seconds, writes, came = caller.step(keys.format(empire=empire, planet=planet), until,
                                            instead=instead)
        if came != until:
            faults.append("%s: %s" % (name or keys, came))
            caller.step(MISSING[came], MAIN)
            back_at_main = True
            continue
        if name:
            results.append((name, seconds, writes))
    return caller.close()


def summary(values):
    ordered = sorted(values)
    p99 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
    return statistics.median(values) * 1000, p99 * 1000


def probe_echoes(keys):
    d = bench_door.door_dir(False)
    try:
        args = argparse.Namespace(zodoor=False)
        return bench_door.one_run(args, d, keys)[2]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def one_caller(planets, tours):
    d, shown = prepared_league(planets)
    empire, planet = league_names(d)
    results, visits = [], []
    try:
        for _ in range(tours):
            visits.append(tour(d, 1, empire, planet, results, []))
    finally:
        shutil.rmtree(d, ignore_errors=True)
    return results, visits, shown


def many_callers(planets, callers, tours):
    d, _ = prepared_league(planets)
    empire, planet = league_names(d)
    results, errors, faults = [], [], []

    def run(node):
        try:
            for _ in range(tours):
                tour(d, node, empire, planet, results, faults)
        except BaseException as e:  # noqa: BLE001 - reported after the run
            errors.append(e)

    threads = [threading.Thread(target=run, args=(node,)) for node in range(1, callers + 1)]
    start = time.perf_counter()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    elapsed = time.perf_counter() - start
    shutil.rmtree(d, ignore_errors=True)
    if errors:
        raise SystemExit("a caller failed: %s" % errors[0])
    return results, callers * tours / elapsed, faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--planets", default="32,255")
    parser.add_argument("--tours", type=int, default=10)
    parser.add_argument("--callers", type=int, default=64)
    parser.add_argument("--load-tours", type=int, default=3)
    parser.add_argument("--load-only", action="store_true")
    parser.add_argument("--changed-lists", action="store_true",
                        help="a player list is written before each rebuild, so none is skipped")
    args = parser.parse_args()
    global CHANGED_LISTS
    CHANGED_LISTS = args.changed_lists
    sizes = [int(p) for p in args.planets.split(",")]

    echoes = probe_echoes(200)
    echo_median, echo_p99 = summary(echoes)
    print("kit probe, key to echo: median %.2f ms, p99 %.2f ms" % (echo_median, echo_p99))
    medians = {}
    for planets in [] if args.load_only else sizes:
        results, visits, shown = one_caller(planets, args.tours)
        print("\n%d planets, one caller, %d visits (goal: median <= 5 ms, p99 <= 15 ms)" %
              (planets, args.tours))
        print("%-32s %9s %9s %8s" % ("screen", "median_ms", "p99_ms", "writes"))
        order = []
        for name, _, _ in results:
            if name not in order:
                order.append(name)
        for name in order:
            times = [s for n, s, _ in results if n == name]
            writes = [w for n, _, w in results if n == name]
            med, p99 = summary(times)
            medians[(planets, name)] = med
            print("%-32s %9.2f %9.2f %8d" % (name, med, p99, statistics.median(writes)))
        peak = max(v["peak_kb"] for v in visits)
        read = statistics.median(v["rchar"] for v in visits)
        print("visit: peak memory %d kB (goal 8192), read %.1f MB = %.2fx the %.1f MB of lists "
              "and bulletins shown (goal 1.5x)" % (peak, read / 1e6, read / shown, shown / 1e6))
    if len(sizes) > 1 and not args.load_only:
        small, large = sizes[0], sizes[-1]
        print("\ngrowth from %d to %d planets (the league x%.2f):" % (small, large, large / small))
        for (planets, name), med in medians.items():
            if planets == small:
                print("  %-32s x%.2f" % (name, medians[(large, name)] / med))
    if args.callers > 1:
        planets = sizes[-1]
        _, one, _ = many_callers(planets, 1, args.load_tours)
        results, many, faults = many_callers(planets, args.callers, args.load_tours)
        rebuild = [s for n, s, _ in results if n == "League Stats with its rebuild"]
        med, p99 = summary(rebuild)
        print("\n%d planets, %d callers on %d nodes: %.2f visits/s against one caller's %.2f = "
              "x%.1f (goal x8); the rebuild median %.1f ms, p99 %.1f ms (goal 100 ms)" %
              (planets, args.callers, args.callers, many, one, many / one, med, p99))
        everything = [s for _, s, _ in results]
        med, p99 = summary(everything)
        print("every screen under that load: median %.2f ms, p99 %.2f ms" % (med, p99))
        missing = sum(1 for f in faults if f.endswith("File not found!"))
        print("bulletins missing for a caller: %d, cut off: %d, in %d visits" %
              (missing, len(faults) - missing, args.callers * args.load_tours))


if __name__ == "__main__":
    main()
