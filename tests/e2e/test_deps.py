"""scripts/deps.sh on a machine whose Node.js is too old for the browser tests: it says what to
install and fails at once, where the browser tests would fail later without saying why; a build
alone does not ask for it."""
import os
import shutil
import subprocess
import tempfile
import unittest

from termharness import SOURCE_DIR

DEPS = os.path.join(SOURCE_DIR, "scripts", "deps.sh")


def run_deps(path, *args):
    return subprocess.run(["bash", DEPS, *args], capture_output=True, stdin=subprocess.DEVNULL,
                          timeout=300, env=dict(os.environ, PATH=path))


class NodeVersionTest(unittest.TestCase):
    def test_node_older_than_20_is_refused_with_what_to_do(self):
        if run_deps(os.environ["PATH"]).returncode != 0:
            self.skipTest("scripts/deps.sh does not pass on this machine as it is")
        fake = tempfile.mkdtemp(prefix="zodoor_deps_")
        self.addCleanup(shutil.rmtree, fake, True)
        node = os.path.join(fake, "node")
        for version, code in (("v18.20.4", 1), ("v9.11.2", 1), ("v20.0.0", 0), ("v22.12.0", 0)):
            with open(node, "w") as f:
                f.write("#!/bin/sh\necho %s\n" % version)
            os.chmod(node, 0o755)
            with self.subTest(version=version):
                done = run_deps(fake + os.pathsep + os.environ["PATH"])
                self.assertEqual(done.returncode, code, done.stdout[-300:])
                if code:
                    self.assertTrue(done.stdout.startswith(
                        b"Node.js %s is too old: the browser tests' playwright-core needs 20 or "
                        b"later.\n" % version.encode()), done.stdout)
                    self.assertIn(b"NodeSource's node_20.x", done.stdout)
                    # A build alone (scripts/sample.sh, and with its toolchain a cross build)
                    # needs no Node.js.
                    for build in (["--build"], ["--build", "make"]):
                        built = run_deps(fake + os.pathsep + os.environ["PATH"], *build)
                        self.assertEqual(built.returncode, 0, built.stdout[-300:])


if __name__ == "__main__":
    unittest.main()
