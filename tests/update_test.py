"""The application replaces itself: real builds, signatures, HTTPS, processes and clicks."""
import ctypes
import hashlib
import json
import os
import shutil
import signal
import subprocess
from contextlib import suppress
from dataclasses import replace
from pathlib import Path

from support.desktop import DesktopTest
from support.program import BUILD, IDENTIFIER, PATIENCE_SECONDS, ProgramTest, eventually, program_in
from support.publisher import MANIFEST_PATH, RELEASE_SCRIPT, SIGNING_KEY, Release, artifact_host

OLDER = BUILD / "tests/older/Norvane.app"
NEWER = BUILD / "tests/newer/Norvane.app"
UNRENDERABLE = BUILD / "tests/unrenderable/Norvane.app"

TITLE = "Norvane Staging"
PENDING_KEY = "norvane-update-pending-v1"
UNHEALTHY_KEY = "norvane-update-unhealthy-v1"
SETTINGS = '{"show/clouds": 0}'


def contents(folder):
    files = (path for path in folder.rglob("*") if path.is_file())
    return {file.relative_to(folder): hashlib.sha256(file.read_bytes()).hexdigest() for file in files}


def with_a_byte_changed(archive):
    """The last entry's date, which no unpacker would mind."""
    place = archive.rindex(b"PK\x01\x02") + 14
    return archive[:place] + bytes([archive[place] ^ 1]) + archive[place + 1:]


def bind_children_to_permissions():
    """Root could write anywhere; the programs that it starts from here on cannot."""
    pr_capbset_drop, cap_dac_override = 24, 1
    if os.geteuid() == 0 and ctypes.CDLL(None, use_errno=True).prctl(pr_capbset_drop, cap_dac_override, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "root's right to write anywhere could not be dropped")


def make_key(file, algorithm):
    subprocess.run(["openssl", "genpkey", "-quiet", "-algorithm", algorithm, "-out", file], check=True)
    return file


class SelfUpdate(DesktopTest):
    @classmethod
    def setUpClass(cls):
        cls.release = Release.of(NEWER)
        cls.server = cls.enterClassContext(artifact_host())

    def setUp(self):
        super().setUp()
        self.installed = Path(shutil.copytree(OLDER, self.home / "My Programs/Norvane.app"))
        self.downloads = self.home / ".cache" / IDENTIFIER / "desktop-update"
        self.support.mkdir(parents=True)
        (self.support / "settings.json").write_text(SETTINGS)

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
        window = self.window(process.pid, TITLE)
        width, height = window.size()
        window.click(width // 2 + 75, height - 45)

    def quit(self, process):
        self.window(process.pid, TITLE).press("ctrl+q")
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)

    def assert_hands_over(self, process, bundle, *arguments):
        """The process quits, and in the end one other runs: the installed application, which is a copy of the bundle."""
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        # Only a start that has found no update pending asks for the manifest, so no further restart is on its way.
        eventually(lambda: MANIFEST_PATH in self.server.requests, "the installed application to start")
        eventually(lambda: len(self.processes()) == 1, "the replace step to quit")
        [(pid, command)] = self.processes().items()
        self.window(pid, TITLE)

        self.assertEqual(command, [str(program_in(self.installed)), *arguments])
        self.assertTrue(program_in(self.installed).samefile(f"/proc/{pid}/exe"))
        self.assertEqual(contents(self.installed), contents(bundle))
        self.assertEqual(os.listdir(self.installed.parent), ["Norvane.app"])
        self.assertEqual(self.preference(PENDING_KEY), "")
        self.assertEqual((self.support / "settings.json").read_text(), SETTINGS)

    def assert_updates(self, process):
        self.assert_hands_over(process, NEWER, "--desktop-update-cleanup", str(self.downloads / "0.0.0.10"))
        self.assertEqual(os.listdir(self.downloads), [])

    def test_a_click_on_the_toast_installs_the_update(self):
        process = self.download_update()
        self.click_restart_to_update(process)
        self.assert_updates(process)

    def test_an_offer_that_was_ignored_is_taken_up_at_the_next_start(self):
        self.quit(self.download_update())
        self.assert_updates(self.start(self.installed))

    def test_an_archive_that_was_changed_on_the_disk_is_not_installed(self):
        process = self.download_update()
        self.server.offer = None
        [archive] = self.downloads.glob("*/*.zip")
        archive.write_bytes(with_a_byte_changed(self.release.archive))

        self.click_restart_to_update(process)
        self.assert_hands_over(process, OLDER)
        self.assertFalse((archive.parent / "verified").exists())

    def test_an_application_in_a_folder_that_cannot_be_written_starts_again(self):
        self.quit(self.download_update())
        self.server.offer = None
        self.installed.parent.chmod(0o555)
        bind_children_to_permissions()
        self.assert_hands_over(self.start(self.installed), OLDER)

    def test_a_bad_download_is_discarded_and_the_application_runs_on(self):
        good = self.release
        cases = {
            "a changed byte": replace(good, archive=with_a_byte_changed(good.archive)),
            "another key": Release.of(NEWER, make_key(self.home / "another.pem", "ed25519")),
            "a cut download": replace(good, archive=good.archive[:-1000]),
            "a build that cannot render": Release.of(UNRENDERABLE),
        }
        for name, self.server.offer in cases.items():
            with self.subTest(name), open(self.home / "console", "w") as console:
                process = self.start(self.installed, environment={"OVREL_LOG_LEVEL": "debug"}, stderr=console)
                ends = ("[shell] debug: downloaded ", "[shell] error: download of ")
                eventually(lambda: any(end in Path(console.name).read_text() for end in ends), "the download to end")
                eventually(lambda: not any(files for _, _, files in os.walk(self.downloads)), "it to be discarded")
                self.quit(process)
                self.assertEqual(contents(self.installed), contents(OLDER))
                self.assertEqual(self.preference(PENDING_KEY), "")
        self.assertEqual(json.loads(self.preference(UNHEALTHY_KEY)), [self.server.offer.version])


class Releasing(ProgramTest):
    def test_what_no_installation_could_use_is_refused_and_the_last_release_stays(self):
        def bundle(name, short_version):
            folder = self.home / short_version / name
            program_in(folder).parent.mkdir(parents=True)
            program_in(folder).touch()
            info = (NEWER / "Contents/Info.plist").read_text().replace(">0.0.0<", f">{short_version}<")
            (folder / "Contents/Info.plist").write_text(info)
            return folder

        def release(bundle=bundle("Norvane.app", "1.2.3"), key=SIGNING_KEY, address="https://files.example/a.zip"):
            return subprocess.run([RELEASE_SCRIPT, bundle, key, address, folder], capture_output=True, text=True)

        folder = self.home / "published"
        release().check_returncode()
        published = contents(folder)

        for mistake, message in [
            ({"bundle": bundle("Renamed.app", "1.2.4")}, "is not a built Norvane.app"),
            ({"bundle": bundle("Norvane.app", "1.2")}, "is not four whole numbers: 1.2.10"),
            ({"bundle": bundle("Norvane.app", "<")}, "cannot be read"),
            ({"key": self.home / "missing.pem"}, "is not a readable Ed25519 private key"),
            ({"key": make_key(self.home / "other.pem", "ed448")}, "is not a readable Ed25519 private key"),
            ({"address": "files.example/a.zip"}, "is not an https address"),
        ]:
            with self.subTest(mistake):
                outcome = release(**mistake)
                self.assertEqual(outcome.returncode, 1)
                self.assertIn(message, outcome.stderr)
                self.assertEqual(contents(folder), published)
