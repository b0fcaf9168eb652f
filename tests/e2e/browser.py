"""Debian's chromium for the e2e tests, driven by node scripts of tests/browser through
playwright-core: where the browser and the npm packages (installed by scripts/deps.sh) are, and
one call that runs such a script and reads the JSON it prints."""
import hashlib
import json
import os
import shutil
import subprocess
import tempfile

from termharness import SOURCE_DIR

SCRIPTS = os.path.join(SOURCE_DIR, "tests", "browser")


def node_modules():
    """The folder of the browser tests' npm packages, as scripts/deps.sh installs them."""
    with open(os.path.join(SCRIPTS, "package-lock.json"), "rb") as f:
        lock = hashlib.sha256(f.read()).hexdigest()[:16]
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.environ.get("HOME", "/tmp"),
                                                              ".cache")
    return os.path.join(cache, "zodoor", "npm-" + lock, "node_modules")


def chromium():
    """The chromium program: $CHROMIUM, or chromium on PATH."""
    return os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which(
        "chromium-browser")


def missing():
    """What the browser tests lack, as a sentence; None when all is there."""
    if not chromium():
        return "no chromium on PATH (scripts/deps.sh installs Debian's)"
    if not shutil.which("node"):
        return "no node on PATH (scripts/deps.sh installs Debian's nodejs)"
    if not os.path.isdir(node_modules()):
        return "no npm packages in %s (scripts/deps.sh installs them)" % node_modules()
    return None


def require():
    """Fails, saying what to install, when the browser tests lack anything: CI installs it all
    (scripts/deps.sh), so a browser test never passes by being skipped."""
    lack = missing()
    if lack:
        raise AssertionError("the browser tests cannot run: " + lack)


def sample_league_for_browser(prefix):
    """A scratch folder holding a copy of the sample league (league/) for a browser test:
    (folder, league). Fails at once, saying what to install, when the browser tests lack
    anything."""
    require()
    work = tempfile.mkdtemp(prefix=prefix)
    league = os.path.join(work, "league")
    shutil.copytree(os.path.join(SOURCE_DIR, "sample", "league"), league)
    return work, league


def run_script(name, *args, timeout=60, input=None):
    """Runs tests/browser/NAME with args and returns the JSON it prints."""
    require()
    env = dict(os.environ, NODE_PATH=node_modules(), CHROMIUM=chromium())
    done = subprocess.run(["node", os.path.join(SCRIPTS, name), *args], env=env,
                          capture_output=True, timeout=timeout, input=input)
    if done.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s" % (name, done.returncode,
                                                     done.stderr.decode(errors="replace")))
    return json.loads(done.stdout)
