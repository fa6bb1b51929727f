"""Runs built bundles as a user who has a new home and no desktop."""
import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["NORVANE_BUILD_FOLDER"])
BUNDLE = BUILD / "tests/unpublished/Norvane.app"  # the product's, but tied to no publisher
IDENTIFIER = "app.norvane.staging"
TITLE = "Norvane Staging"

PATIENCE_SECONDS = 90  # only ends a test that has already failed


def program_in(bundle):
    return bundle / "Contents/MacOS/Norvane"


def eventually(condition, what):
    """Waits until the condition gives something true, and returns that."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (outcome := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.01)
    return outcome


class ProgramTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="norvane-")
        self.addCleanup(scratch.cleanup)
        self.home = Path(scratch.name).resolve()
        self.support = self.home / ".local/share" / IDENTIFIER
        self.environment = {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
        self.environment.update(PATH=os.defpath, LANG="C.UTF-8", HOME=str(self.home), XDG_RUNTIME_DIR=str(self.home))

    def start(self, bundle, *arguments, environment={}, **options):
        """The process is killed if it outlasts the test. `options` are those of `subprocess.Popen`."""
        process = subprocess.Popen([program_in(bundle), *arguments], env=self.environment | environment, cwd=self.home,
                                   stdin=subprocess.DEVNULL, text=True, **options)
        self.enterContext(process)
        self.addCleanup(process.kill)
        return process

    def finish(self, bundle, *arguments, environment={}):
        """Runs the program to its end. Returns its exit status and what it wrote to standard error."""
        process = self.start(bundle, *arguments, environment=environment, stderr=subprocess.PIPE)
        console = process.communicate(timeout=PATIENCE_SECONDS)[1]
        return process.returncode, console

    def settings(self):
        file = self.support / "settings.json"
        return json.loads(file.read_text()) if file.exists() else {}

    def write_settings(self, settings):
        """In one step, since an engine may be watching."""
        self.support.mkdir(parents=True, exist_ok=True)
        (self.home / "draft").write_text(json.dumps(settings))
        (self.home / "draft").replace(self.support / "settings.json")

    def log(self):
        """The lines of the log file, without their stamps."""
        file = self.support / "Logs/ovrel.log"
        return [line.partition(" ")[2] for line in file.read_text().splitlines()] if file.exists() else []
