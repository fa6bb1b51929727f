"""The application replaces itself: real builds, signatures, HTTPS, processes and clicks."""
import ctypes
import json
import os
import shutil
import subprocess
from dataclasses import replace
from pathlib import Path

from support.installation import NEWER, OLDER, PENDING_KEY, UNHEALTHY_KEY, InstallationTest, contents
from support.program import BUILD, BUNDLE, TITLE, ProgramTest, eventually, program_in
from support.publisher import HOST, MANIFEST_PATH, PUBLIC_KEY, RELEASE_SCRIPT, SIGNING_KEY, Release

UNRENDERABLE = BUILD / "tests/unrenderable/Norvane.app"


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


class Updating(InstallationTest):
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

    def test_a_tuner_leaves_the_update_to_the_main_window(self):
        process = self.download_update()
        tuner = self.start(self.installed, "--tuner")
        self.window(tuner.pid, f"{TITLE} Tuner")
        self.assertNotEqual(self.preference(PENDING_KEY), "")

        self.click_restart_to_update(process)
        self.assert_hands_over(process, NEWER, "--desktop-update-cleanup", str(self.downloads / "0.0.0.10"),
                               beside=[tuner.pid])
        self.assertIsNone(tuner.poll())
        self.assertEqual(self.server.requests.count(MANIFEST_PATH), 1)  # the new main window's, not the tuner's


class FailedReplacing(InstallationTest):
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


class BadDownloads(InstallationTest):
    def test_a_bad_download_is_discarded_and_the_application_runs_on(self):
        good = self.release
        cases = {
            "a changed byte": replace(good, archive=with_a_byte_changed(good.archive)),
            "another key": good.signed_with(make_key(self.home / "another.pem", "ed25519")),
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
        def bundle(name, short_version, key=PUBLIC_KEY, host=HOST):
            folder = self.home / short_version / name
            program_in(folder).parent.mkdir(parents=True)
            program_in(folder).write_bytes(b"\x7fELF" + settings_record(key, host) + b"\0")
            info = (NEWER / "Contents/Info.plist").read_text().replace(">0.0.0<", f">{short_version}<")
            (folder / "Contents/Info.plist").write_text(info)
            return folder

        def release(bundle=bundle("Norvane.app", "1.2.3"), key=SIGNING_KEY, address="https://files.example/a.zip"):
            return subprocess.run([RELEASE_SCRIPT, bundle, key, address, folder], capture_output=True, text=True)

        folder = self.home / "published"
        release().check_returncode()
        published = contents(folder)
        other_key = make_key(self.home / "other.pem", "ed25519")

        for mistake, message in [
            ({"bundle": bundle("Renamed.app", "1.2.4")}, "is not a built Norvane.app"),
            ({"bundle": bundle("Norvane.app", "1.2")}, "is not four whole numbers: 1.2.10"),
            ({"bundle": bundle("Norvane.app", "<")}, "cannot be read"),
            ({"key": self.home / "missing.pem"}, "is not a readable Ed25519 private key"),
            ({"key": make_key(self.home / "ed448.pem", "ed448")}, "is not a readable Ed25519 private key"),
            ({"address": "files.example/a.zip"}, "is not an https address"),
            ({"bundle": bundle("Norvane.app", "1.2.5", key="")}, "carries no public key"),
            ({"bundle": bundle("Norvane.app", "1.2.6", host="")}, "carries no artifact host"),
            ({"key": other_key}, "is not the key whose public half"),
            ({"bundle": bundle("Norvane.app", "1.2.7", key="not Base64")}, "is not the key whose public half"),
        ]:
            with self.subTest(mistake):
                outcome = release(**mistake)
                self.assertEqual(outcome.returncode, 1)
                self.assertIn(message, outcome.stderr)
                self.assertEqual(contents(folder), published)

    def test_a_build_without_a_record_of_its_settings_is_refused(self):
        bundle = Path(shutil.copytree(NEWER, self.home / "Norvane.app"))
        program_in(bundle).write_bytes(b"\x7fELF")
        outcome = subprocess.run([RELEASE_SCRIPT, bundle, SIGNING_KEY, "https://files.example/a.zip", self.home / "out"],
                                 capture_output=True, text=True)
        self.assertEqual(outcome.returncode, 1)
        self.assertIn("carries no build settings", outcome.stderr)
        self.assertFalse((self.home / "out").exists())

    def test_the_settings_that_a_bundle_carries_can_be_seen(self):
        for bundle, shown in [
            (NEWER, f"public key: {PUBLIC_KEY}\nartifact host: {HOST}\ntrusted certificates: 1\n"),
            (BUNDLE, "public key: (none)\nartifact host: (none)\ntrusted certificates: 0\n"),
        ]:
            with self.subTest(bundle):
                outcome = subprocess.run([RELEASE_SCRIPT, "--show", bundle], capture_output=True, text=True, check=True)
                self.assertEqual(outcome.stdout, shown)


def settings_record(key, host, certificate=""):
    """As a build links it into the program."""
    return b"norvane-build-settings\x1f" + f"{key}\x1f{host}\x1f{certificate}\x1f".encode()
