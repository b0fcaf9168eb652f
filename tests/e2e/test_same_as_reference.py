"""Programs built for another machine (ARM under qemu-user) write the very bytes that the
reference build of this machine writes: the three batch modes on the bundled and synthetic
leagues, ZOSPY's CSV, JSON and web page of the spy databases they write, and HXNETAPP's letter
from the same keys. ZODOOR_REFERENCE_BUILD_DIR names the
reference build; without it there is nothing to compare with."""
import os
import shutil
import subprocess
import tempfile
import unittest

from termharness import BATCH_MODES, SOURCE_DIR, program, run, tree
from test_hxnetapp import DARK_STAR, scripted_input, with_answers

REFERENCE = os.environ.get("ZODOOR_REFERENCE_BUILD_DIR", "")
BATCH_ENV = {"ZODOOR_NO_PAUSE": "1", "LANG": "C", "LC_ALL": "C"}
LETTER_ENV = {"HXNETAPP_TODAY": "2026-12-20", "LANG": "C", "LC_ALL": "C"}

# Leagues of the synthetic-league tool: the largest one, every awkward case in the older layout,
# and a small one without routes.
SYNTHETIC = {
    "planets-255": ["--planets", "255", "--empires", "25", "--version", "960", "--seed", "3",
                    "--spy-all", "--routes", "full"],
    "awkward-950": ["--planets", "40", "--empires", "25,0,13,1", "--version", "950", "--seed",
                    "11", "--awkward", "--spy-all", "--routes", "full"],
    "small-960": ["--planets", "12", "--empires", "3", "--version", "960", "--seed", "5",
                  "--routes", "none"],
}
BUNDLED = ["sample/league", "tests/fixtures/league950-awkward"]

# Keys for HXNETAPP: plain answers, code page 437 letters above 127 (as a DOS keyboard types
# them), and a sysop name whose last word cannot name a file.
LETTERS = {
    "plain": scripted_input(DARK_STAR),
    "cp437": scripted_input(with_answers(**{"Enter your BBS name": "Caf\x82 \x8e\x99\xe1",
                                            "Enter your real name": "j\x81rgen m\xa4ller",
                                            "Enter your city": "m\x81nchen"})),
    "odd-name": scripted_input(with_answers(**{"Enter your real name": "ann o.k."})),
}


def outcome(argv, cwd, env, keys=None):
    """The exit code and standard output of a run."""
    result = run(argv, cwd, env=env, input=keys, timeout=300)
    return result.returncode, result.stdout


@unittest.skipUnless(REFERENCE, "no reference build to compare with (ZODOOR_REFERENCE_BUILD_DIR)")
class SameAsReference(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="zodoor_reference_")
        cls.leagues = {}
        for name in BUNDLED:
            cls.leagues[name] = os.path.join(SOURCE_DIR, name)
        # The reference build's tool writes the inputs, so both builds read the same files.
        for name, options in SYNTHETIC.items():
            directory = os.path.join(cls.work, "input", name)
            subprocess.run([os.path.join(REFERENCE, "mkleague"), directory, *options], check=True,
                           stdout=subprocess.DEVNULL, timeout=120)
            cls.leagues[name] = directory

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def scratch(self, build, case, source=None):
        directory = os.path.join(self.work, build, case)
        if source:
            shutil.copytree(source, directory)
        else:
            os.makedirs(directory)
        return directory

    def test_batch_modes_write_the_same_files(self):
        for name, league in self.leagues.items():
            with self.subTest(league=name):
                outcomes = []
                for build, zodoor in (("reference", os.path.join(REFERENCE, "zodoor")),
                                      ("this", program("zodoor"))):
                    door = self.scratch(build, name, league)
                    runs = [outcome([zodoor, mode], door, BATCH_ENV)
                            for mode in BATCH_MODES]
                    # The rebuild record holds the inputs' times, which differ between copies.
                    outcomes.append((runs, tree(door, leave_out=("ZODOOR.STP",))))
                (reference_runs, reference_files), (runs, files) = outcomes
                # Without a route list ROUTEINFO writes nothing and says so with exit code 3.
                expected = [3 if mode == "ROUTEINFO" and "none" in SYNTHETIC.get(name, []) else 0
                            for mode in BATCH_MODES]
                self.assertEqual([code for code, _ in reference_runs], expected)
                self.assertEqual(runs, reference_runs)
                self.assertEqual(sorted(files), sorted(reference_files))
                for path, data in reference_files.items():
                    self.assertTrue(files[path] == data, "%s differs" % path)
                if "SPYDATA.DAT" in reference_files:
                    self.assert_zospy_writes_the_same(os.path.join(door, "SPYDATA.DAT"))

    def assert_zospy_writes_the_same(self, database):
        """ZOSPY's exports of a spy database, by both builds."""
        for option in ("--csv", "--json", "--html"):
            exports = [outcome([zospy, option, database], os.path.dirname(database), BATCH_ENV)
                       for zospy in (os.path.join(REFERENCE, "zospy"), program("zospy"))]
            self.assertEqual(exports[0][0], 0, option)
            self.assertTrue(exports[1] == exports[0], "zospy %s differs" % option)

    def test_hxnetapp_writes_the_same_letter(self):
        for name, keys in LETTERS.items():
            with self.subTest(keys=name):
                letters = []
                for build, hxnetapp in (("reference", os.path.join(REFERENCE, "hxnetapp")),
                                        ("this", program("hxnetapp"))):
                    directory = self.scratch(build, "letter-" + name)
                    code, _ = outcome([hxnetapp], directory, LETTER_ENV, keys.encode("latin-1"))
                    letters.append((code, tree(directory)))
                self.assertEqual(letters[0][0], 0)
                self.assertEqual(len(letters[0][1]), 1)
                self.assertEqual(letters[1], letters[0])


if __name__ == "__main__":
    unittest.main()
