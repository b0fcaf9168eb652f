"""Batch runs that go wrong: killed half-way, a full disk, a read-only directory."""
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from termharness import BATCH_MODES as MODES, program, read_or_none, read_while_rebuilt

ENV = dict(os.environ, ZODOOR_NO_PAUSE="1", ZODOOR_NOW="2026-12-20 01:02:03")


def make_league(directory, planets):
    subprocess.run([program("mkleague"), directory, "--planets", str(planets), "--empires", "25",
                    "--spy-all", "--routes", "full", "--seed", "7"],
                   check=True, stdout=subprocess.DEVNULL)


def run(mode, cwd):
    return subprocess.run([program("zodoor"), mode], cwd=cwd, env=ENV, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=60)


class KilledRunTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zodoor_killed_")
        self.reference = os.path.join(self.dir, "reference")
        self.work = os.path.join(self.dir, "work")
        make_league(self.reference, 120)
        shutil.copytree(self.reference, self.work)
        for mode in MODES:
            self.assertEqual(run(mode, self.reference).returncode, 0)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_killed_runs_leave_prefixes_and_the_next_run_completes(self):
        for mode, files in MODES.items():
            for delay in (0.0, 0.003, 0.006, 0.01, 0.02, 0.04):
                proc = subprocess.Popen([program("zodoor"), mode], cwd=self.work, env=ENV,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
                time.sleep(delay)
                proc.send_signal(signal.SIGKILL)
                proc.wait()
                for name in files:
                    with self.subTest(mode=mode, delay=delay, file=name):
                        got = read_or_none(os.path.join(self.work, name))
                        want = read_or_none(os.path.join(self.reference, name))
                        if got is not None:
                            self.assertTrue(want.startswith(got), "not a prefix of a full run")
            self.assertEqual(run(mode, self.work).returncode, 0)
            for name in files:
                self.assertEqual(read_or_none(os.path.join(self.work, name)),
                                 read_or_none(os.path.join(self.reference, name)), name)

    def test_runs_at_the_same_time_leave_whole_bulletins(self):
        # A nightly event and callers pressing "update" on other nodes may rebuild together.
        for mode, files in MODES.items():
            procs = [subprocess.Popen([program("zodoor"), mode], cwd=self.work, env=ENV,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
                     for _ in range(4)]
            for proc in procs:
                self.assertEqual(proc.wait(timeout=60), 0)
            for name in files:
                self.assertEqual(read_or_none(os.path.join(self.work, name)),
                                 read_or_none(os.path.join(self.reference, name)), name)


class ReadersTest(unittest.TestCase):
    def test_readers_never_see_a_missing_or_cut_off_bulletin_while_it_is_rebuilt(self):
        directory = tempfile.mkdtemp(prefix="zodoor_readers_")
        self.addCleanup(shutil.rmtree, directory)
        make_league(directory, 120)
        for mode, files in MODES.items():
            with self.subTest(mode=mode):
                for name in files:
                    with open(os.path.join(directory, name), "wb") as f:
                        f.write(b"The old %s\r\n" % name.encode())
                reads = read_while_rebuilt(
                    self, directory, lambda: self.assertEqual(run(mode, directory).returncode, 0),
                    files)
                self.assertGreater(min(reads.values()), 0)


def can_mount():
    return os.geteuid() == 0 and shutil.which("mount") is not None


@unittest.skipUnless(can_mount(), "needs root to mount a small file system")
class FullAndReadOnlyDiskTest(unittest.TestCase):
    """The door directory on a tiny or read-only file system; the game files elsewhere."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="zodoor_disk_")
        self.addCleanup(shutil.rmtree, self.dir, True)
        self.league = os.path.join(self.dir, "league")
        make_league(self.league, 40)
        self.door = os.path.join(self.dir, "door")
        os.mkdir(self.door)
        inputs = sum(os.path.getsize(os.path.join(self.league, n)) for n in ("ZONODES.DAT", "ROUTES.LST"))
        size_kb = (inputs // 4096 + 1) * 4 + 24  # the inputs and a little room for the outputs
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dk" % size_kb, "tmpfs", self.door],
                                capture_output=True)
        if result.returncode != 0:
            self.skipTest("mount refused: %s" % result.stderr.decode(errors="replace"))
        self.addCleanup(subprocess.run, ["umount", "-l", self.door])
        with open(os.path.join(self.league, "ZODOOR.CFG"), "rb") as f:
            lines = f.read().split(b"\r\n")
        for i in (9, 10):  # the game directories, made absolute
            lines[i] = os.path.join(self.league, lines[i].decode().replace("\\", "/")).encode()
        with open(os.path.join(self.door, "ZODOOR.CFG"), "wb") as f:
            f.write(b"\r\n".join(lines))
        for name in ("ZONODES.DAT", "ROUTES.LST"):
            shutil.copy(os.path.join(self.league, name), self.door)

    def test_full_disk_ends_with_the_disk_full_report(self):
        for mode in MODES:
            with self.subTest(mode=mode):
                result = run(mode, self.door)
                self.assertEqual(result.returncode, 1, result.stdout[-400:])
                self.assertIn(b"Disk Full  Aborting.......", result.stdout)
                asc = read_or_none(os.path.join(self.door, "ZODOOR.ASC")) or b""
                self.assertNotIn(b"Concept by", asc)  # no bulletin claims to be complete
                for name in MODES[mode]:
                    try:
                        os.remove(os.path.join(self.door, name))
                    except FileNotFoundError:
                        pass

    def test_read_only_directory_ends_with_permission_denied(self):
        subprocess.run(["mount", "-o", "remount,ro", self.door], check=True)
        for mode in ("BULL", "SPYDATA"):
            with self.subTest(mode=mode):
                result = run(mode, self.door)
                self.assertEqual(result.returncode, 1, result.stdout[-400:])
                self.assertIn(b"Permission denied  Aborting.......", result.stdout)


if __name__ == "__main__":
    unittest.main()
