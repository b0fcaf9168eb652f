"""The Debian package of a build, unpacked with dpkg -x into a scratch root as dpkg -i would
install it: its fields, its files (those of `cmake --install`), the sample nightly job and the
help text run from there, the version named alike by the package, the manual pages and the
program, and no lintian error. ZODOOR_DEB names a package made beforehand (scripts/package.sh);
without it the test makes one from the build with scripts/deb.sh."""
import filecmp
import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

from termharness import (BATCH_MODES, BUILD_DIR, EMULATOR, SOURCE_DIR, files_below, launcher,
                         program, run, tree)
from test_modes import HELP

DOC = "usr/share/doc/zodoor"
FILES = ["usr/bin/hxnetapp", "usr/bin/zodoor", "usr/bin/zospy",
         "usr/share/man/man1/hxnetapp.1.gz", "usr/share/man/man1/zodoor.1.gz",
         "usr/share/man/man1/zospy.1.gz", DOC + "/README.md", DOC + "/SYSOP.md",
         DOC + "/changelog.gz", DOC + "/copyright", DOC + "/examples/ZODOOR.CFG",
         DOC + "/examples/HELP.ANS"] + [
             DOC + "/docs/images/" + name
             for name in sorted(os.listdir(os.path.join(SOURCE_DIR, "docs", "images")))]
SAMPLE = os.path.join(SOURCE_DIR, "sample", "league")
NO_PAUSE = {"ZODOOR_NO_PAUSE": "1"}
# Debian's name for the machine of an ELF program: (class, e_machine) to architecture.
ELF_ARCH = {(2, 62): "amd64", (2, 183): "arm64", (1, 40): "armhf"}


def install_tree(work):
    """What `cmake --install` of the build puts under /usr, in a scratch root below work."""
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", os.path.join(prefix, "usr")],
                   check=True, stdout=subprocess.DEVNULL)
    return prefix


def cmake_version():
    with open(os.path.join(BUILD_DIR, "CMakeCache.txt")) as f:
        return re.search(r"^CMAKE_PROJECT_VERSION:\w+=(.*)$", f.read(), re.M).group(1)


def elf_arch(path):
    with open(path, "rb") as f:
        header = f.read(20)
    return ELF_ARCH.get((header[4], struct.unpack_from("<H", header, 18)[0]))


def assert_holds_the_package_files(test, root):
    """root holds the package's files, the documents in /usr/share/doc/zodoor, and the sample
    league as it is in the source."""
    listed = files_below(root)
    examples = [name for name in listed if name.startswith(DOC + "/examples/league/")]
    test.assertEqual(sorted(set(listed) - set(examples)), sorted(FILES))
    test.assertEqual([name[len(DOC + "/examples/league/"):] for name in examples],
                     files_below(SAMPLE))
    for name in files_below(SAMPLE):
        test.assertTrue(filecmp.cmp(os.path.join(SAMPLE, name),
                                    os.path.join(root, DOC, "examples", "league", name),
                                    shallow=False), name)
    # Every file the installed README and SYSOP.md link to is installed beside them.
    for guide in ("README.md", "SYSOP.md"):
        with open(os.path.join(root, DOC, guide), encoding="utf-8") as f:
            for target in re.findall(r"\]\(([^)#:]+)\)", f.read()):
                test.assertTrue(os.path.exists(os.path.join(root, DOC, target)), (guide, target))


class InstallTreeTest(unittest.TestCase):
    """The install tree of every build, the ARM ones included, which CI cannot package: the
    cross builds' GoogleTest once moved the documents to a folder named after the project."""

    def test_install_puts_the_package_files_in_place(self):
        work = tempfile.mkdtemp(prefix="zodoor_install_")
        try:
            assert_holds_the_package_files(self, install_tree(work))
        finally:
            shutil.rmtree(work)


@unittest.skipIf(EMULATOR and not os.environ.get("ZODOOR_DEB"),
                 "the ARM packages are made and checked by scripts/package.sh, since "
                 "dpkg-shlibdeps needs the target's own libraries installed")
class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="zodoor_package_")
        cls.deb = os.environ.get("ZODOOR_DEB")
        if not cls.deb:
            made = subprocess.run([os.path.join(SOURCE_DIR, "scripts", "deb.sh"), BUILD_DIR,
                                   os.path.join(cls.work, "dist")],
                                  capture_output=True, text=True, timeout=300, check=True)
            cls.deb = made.stdout.strip()
        cls.root = os.path.join(cls.work, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)
        cls.version = cmake_version()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], capture_output=True, text=True,
                              check=True).stdout.strip()

    def installed(self, path):
        return os.path.join(self.root, path)

    def test_fields(self):
        self.assertEqual(self.field("Package"), "zodoor")
        self.assertEqual(self.field("Version"), self.version)
        self.assertEqual(os.path.basename(self.deb),
                         "zodoor_%s_%s.deb" % (self.version, self.field("Architecture")))
        self.assertEqual(self.field("Architecture"), elf_arch(self.installed("usr/bin/zodoor")))
        depends = self.field("Depends")
        for library in ("libc6 (>= ", "libstdc++6"):
            self.assertIn(library, depends)
        # The names of the target's own packages, not of the cross toolchain's.
        self.assertNotIn("cross", depends)
        self.assertNotIn(":", depends)

    def test_files_are_those_of_cmake_install(self):
        listed = files_below(self.root)
        assert_holds_the_package_files(self, self.root)
        prefix = install_tree(self.work)
        self.assertEqual(files_below(prefix), listed)
        for name in listed:
            if not name.startswith("usr/bin/"):  # the package's programs are stripped
                self.assertTrue(filecmp.cmp(os.path.join(prefix, name), self.installed(name),
                                            shallow=False), name)

    def test_sample_nightly_job_and_help_run_from_the_package(self):
        installed = launcher(self.installed("usr/bin/zodoor"))
        help_text = run([installed, "/?"], self.work, env=NO_PAUSE, timeout=120)
        self.assertEqual(help_text.returncode, 0)
        self.assertEqual(help_text.stdout.decode("cp437").split("\n"), HELP + [""])
        outputs = []
        for name, zodoor in (("packaged", installed), ("built", program("zodoor"))):
            league = os.path.join(self.work, "league-" + name)
            shutil.copytree(self.installed(DOC + "/examples/league"), league)
            for mode in BATCH_MODES:
                self.assertEqual(run([zodoor, mode], league, env=NO_PAUSE, timeout=120).returncode,
                                 0, (name, mode))
            # The league bulletin's build record holds the times of the files, which differ.
            outputs.append(tree(league, leave_out=("ZODOOR.STP",)))
        self.assertIn("ZODOOR.ASC", outputs[0])
        self.assertIn("SPYDATA.DAT", outputs[0])
        self.assertEqual(outputs[0], outputs[1])
        # The version the program shows is the package's and the manual pages'.
        title = "Zor Stats (The Door) v%s" % self.version
        self.assertIn(title.encode(), outputs[0]["ZODOOR.ASC"])
        for page in ("zodoor", "hxnetapp", "zospy"):
            with gzip.open(self.installed("usr/share/man/man1/%s.1.gz" % page), "rt") as f:
                text = f.read()
            self.assertIn('"zodoor %s"' % self.version, text.split("\n.TH ", 1)[1].split("\n")[0])
            for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES",
                            "EXIT STATUS", "EXAMPLES"):
                self.assertIn("\n.SH %s\n" % section, text, (page, section))
        # The players' viewer reads the database of the packaged nightly job.
        zospy = launcher(self.installed("usr/bin/zospy"))
        league = os.path.join(self.work, "league-packaged")
        exported = run([zospy, "--csv", "SPYDATA.DAT"], league, timeout=120)
        self.assertEqual((exported.returncode, exported.stderr), (0, b""))
        self.assertEqual(exported.stdout.count(b"\r\n"), len(outputs[0]["SPYDATA.DAT"]) // 154 + 1)
        self.assertEqual(run([zospy, "--version"], league, timeout=120).stdout,
                         b"zospy %s\n" % self.version.encode())
        with gzip.open(self.installed(DOC + "/changelog.gz"), "rt") as f:
            self.assertTrue(f.readline().startswith("zodoor (%s) " % self.version))

    @unittest.skipUnless(shutil.which("lintian"), "lintian is not installed")
    def test_lintian_finds_no_error(self):
        result = subprocess.run(["lintian", self.deb], capture_output=True, text=True, timeout=300)
        errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [])


if __name__ == "__main__":
    unittest.main()
