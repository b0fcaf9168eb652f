"""A small tmpfs mounted over a test's directory, to fill up or turn read-only (needs root)."""
import os
import shutil
import subprocess


def can_mount():
    return os.geteuid() == 0 and shutil.which("mount") is not None


def mount(test, directory, size_kb):
    """Mounts a tmpfs of size_kb over directory until the test ends; skips the test if refused."""
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dk" % size_kb, "tmpfs",
                             directory], capture_output=True)
    if result.returncode != 0:
        test.skipTest("mount refused: %s" % result.stderr.decode(errors="replace"))
    test.addCleanup(subprocess.run, ["umount", "-l", directory])


def fill(directory):
    """Takes the last free byte with the file FILLER."""
    with open(os.path.join(directory, "FILLER"), "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"\0" * 4096)
        except OSError:
            pass


def read_only(directory):
    subprocess.run(["mount", "-o", "remount,ro", directory], check=True)


def writable(directory):
    subprocess.run(["mount", "-o", "remount,rw", directory], check=True)
