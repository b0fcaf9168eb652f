"""Benchmark of the door over a pseudo-terminal that answers the ANSI probe (not a test):
time from the start to the start question, from the answer to the next screen, and from a key
to its echo. Usage (after a build):

    /usr/bin/python3 tests/bench/bench_door.py [--runs N] [--keys N] [--zodoor]

By default it drives build/kitprobe (the door kit alone); with --zodoor it drives build/zodoor
on a copy of sample/league and waits for the main menu after the answer."""
import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from termharness import Terminal, program, SOURCE_DIR  # noqa: E402

DOOR32 = "0\r\n0\r\n38400\r\nBench BBS\r\n1\r\nBen Chmark\r\nBC\r\n20\r\n60\r\n1\r\n1\r\n"


def wait_until(t, text, timeout=10.0):
    """Seconds until text is on the screen."""
    start = time.perf_counter()
    deadline = start + timeout
    while text not in t.text():
        if time.perf_counter() > deadline:
            raise SystemExit("%r not on screen:\n%s" % (text, t.text()))
        t.pump(0.0005)
    return time.perf_counter() - start


def echo_time(t, ch):
    """Seconds from sending a key until its echo has come back from the door."""
    seen = len(t.raw)
    start = time.perf_counter()
    t.send(ch)
    while ch.encode() not in bytes(t.raw[seen:]):
        if time.perf_counter() - start > 10:
            raise SystemExit("no echo of %r" % ch)
        t.pump(0.0005)
    return time.perf_counter() - start


def door_dir(zodoor):
    d = tempfile.mkdtemp(prefix="benchdoor")
    if zodoor:
        shutil.copytree(os.path.join(SOURCE_DIR, "sample", "league"), d, dirs_exist_ok=True)
    with open(os.path.join(d, "DOOR32.SYS"), "w", newline="") as f:
        f.write(DOOR32)
    return d


def one_run(args, d, keys):
    argv = [program("zodoor" if args.zodoor else "kitprobe"), "DOOR32.SYS"]
    env = {"ZODOOR_NO_PAUSE": "1", "LANG": "C"}
    started = time.perf_counter()
    with Terminal(argv, cwd=d, env=env) as t:
        wait_until(t, "Run Zor Stats (The Door)? (Y/n)")
        question = time.perf_counter() - started
        t.send("y")
        menu = wait_until(t, "E(x)it" if args.zodoor else "Type:")
        echoes = []
        if not args.zodoor:
            typed = ""
            for i in range(keys):
                ch = "abcdefghijklmnopqrstuvwxyz"[i % 26]
                typed += ch
                if len(typed) > 28:
                    t.send("\r")
                    wait_until(t, "You typed [" + typed[:-1] + "]")
                    typed = ch
                echoes.append(echo_time(t, ch))
                wait_until(t, "Type: " + typed)
        return question, menu, echoes


def ms(values):
    ordered = sorted(values)
    p99 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
    return "median %.2f ms, p99 %.2f ms, max %.2f ms" % (
        statistics.median(values) * 1000, p99 * 1000, max(values) * 1000)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--keys", type=int, default=100)
    parser.add_argument("--zodoor", action="store_true")
    args = parser.parse_args()
    d = door_dir(args.zodoor)
    questions, menus, echoes = [], [], []
    try:
        for _ in range(args.runs):
            q, m, e = one_run(args, d, args.keys)
            questions.append(q)
            menus.append(m)
            echoes += e
    finally:
        shutil.rmtree(d, ignore_errors=True)
    print("start to start question:      " + ms(questions) + "  (goal 50 ms)")
    print("answer to next screen:        " + ms(menus) + "  (goal 500 ms)")
    if echoes:
        print("key to echo (%d keys):       " % len(echoes) + ms(echoes) + "  (goal 5 ms)")


if __name__ == "__main__":
    main()
