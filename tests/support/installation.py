"""An older build, installed in the test's home, whose publisher has a newer one."""
import hashlib
import json
import os
import shutil
import signal
from contextlib import suppress
from pathlib import Path

from support.desktop import DesktopTest
from support.program import BUILD, IDENTIFIER, PATIENCE_SECONDS, TITLE, eventually, program_in
from support.publisher import MANIFEST_PATH, Release, artifact_host

OLDER = BUILD / "tests/older/Norvane.app"
NEWER = BUILD / "tests/newer/Norvane.app"

PENDING_KEY = "norvane-update-pending-v1"
UNHEALTHY_KEY = "norvane-update-unhealthy-v1"
SETTINGS = {"show/clouds": 0}


def contents(folder):
    files = (path for path in folder.rglob("*") if path.is_file())
    return {file.relative_to(folder): hashlib.sha256(file.read_bytes()).hexdigest() for file in files}


class InstallationTest(DesktopTest):
    @classmethod
    def setUpClass(cls):
        cls.release = Release.of(NEWER)
        cls.server = cls.enterClassContext(artifact_host())

    def setUp(self):
        super().setUp()
        self.installed = Path(shutil.copytree(OLDER, self.home / "My Programs/Norvane.app"))
        self.downloads = self.home / ".cache" / IDENTIFIER / "desktop-update"
        self.write_settings(SETTINGS)


        # Most of the processes are not our children, and nobody hears their standard error.
        for sanitizer in "ASAN", "UBSAN", "TSAN":
            options = self.environment.get(f"{sanitizer}_OPTIONS", "")
            self.environment[f"{sanitizer}_OPTIONS"] = f"{options}:log_path={self.home}/sanitizer"
        self.addCleanup(lambda: self.assertEqual([file.read_text() for file in self.home.glob("sanitizer.*")], []))
        self.addCleanup(self.end_processes)

    def processes(self):
        """The command lines, by process id, of all that runs from the test's home."""
        found = {}
        for process in Path("/proc").glob("[0-9]*"):
            with suppress(OSError):
                words = os.fsdecode((process / "cmdline").read_bytes()).split("\0")[:-1]
                if words and Path(words[0]).is_relative_to(self.home):
                    found[int(process.name)] = words
        return found

    def end_processes(self):
        def all_ended():
            processes = self.processes()
            for pid in processes:
                with suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGKILL)
            return not processes

        eventually(all_ended, "the processes to end")

    def preference(self, key):
        file = self.home / ".config" / IDENTIFIER / "preferences.json"
        return json.loads(file.read_text()).get(key, "") if file.exists() else ""

    def download_update(self):
        """Starts the installed application, and returns its process once it offers the update."""
        self.server.offer = self.release
        offers = lambda: self.log().count("[core] info: Norvane 0.0.0.10 is ready.")
        earlier = offers()
        process = self.start(self.installed)
        eventually(lambda: offers() > earlier, "the offer")
        self.assertEqual(contents(self.installed), contents(OLDER))
        self.server.requests.clear()
        return process

    def click_restart_to_update(self, process):
        """The toast is centred at the foot of the window, with its button to the right of the middle."""
        window = self.window(process.pid, TITLE)
        self.xdotool("windowactivate", "--sync", window.number)  # above any other window
        width, height = window.size()
        window.click(width // 2 + 75, height - 45)

    def quit(self, process):
        self.window(process.pid, TITLE).press("ctrl+q")
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)

    def assert_hands_over(self, process, bundle, *arguments, beside=()):
        """The process quits, and in the end only the installed application runs, as a copy of the bundle; and the
        processes `beside`, which run on."""
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        # Only a start that has found no update pending asks for the manifest, so no further restart is on its way.
        eventually(lambda: MANIFEST_PATH in self.server.requests, "the installed application to start")
        others = lambda: {pid: command for pid, command in self.processes().items() if pid not in beside}
        eventually(lambda: len(others()) == 1, "the replace step to quit")
        [(pid, command)] = others().items()
        self.window(pid, TITLE)

        self.assertEqual(command, [str(program_in(self.installed)), *arguments])
        self.assertTrue(program_in(self.installed).samefile(f"/proc/{pid}/exe"))
        self.assertEqual(contents(self.installed), contents(bundle))
        self.assertEqual(os.listdir(self.installed.parent), ["Norvane.app"])
        self.assertEqual(self.preference(PENDING_KEY), "")
        self.assertEqual(self.settings(), SETTINGS)
