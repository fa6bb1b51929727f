"""The shell as a process: how it starts, what it logs and how it ends."""
import fcntl
import json
import os
import pty
import shutil
import socket
import subprocess
from pathlib import Path

from support.program import BUILD, BUNDLE, IDENTIFIER, PATIENCE_SECONDS, ProgramTest, eventually

PROBE = BUILD / "tests/probe/Norvane.app"
UNRENDERABLE = BUILD / "tests/unrenderable/Norvane.app"
HEALTH = "--desktop-update-health"
REPLACE = "--desktop-update-replace"
OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}
QUIT = ["call", "quit"]


class ProbeTest(ProgramTest):
    def answers(self):
        mark = "[core] info: answer "
        return [json.loads(line.removeprefix(mark)) for line in self.log() if line.startswith(mark)]

    def probe(self, *steps, bundle=PROBE, arguments=(REPLACE,), environment={}):
        """The answers to the steps, taken in a new process."""
        earlier = len(self.answers())
        status, console = self.finish(bundle, *arguments, json.dumps([*steps, QUIT]), environment=environment)
        self.assertEqual((status, console), (0, ""))
        return self.answers()[earlier:-1]


class StartUp(ProbeTest):
    def test_the_health_check_needs_no_display_and_leaves_no_trace(self):
        desktop = {"DISPLAY": "/nowhere:0", "QT_QPA_PLATFORM": "xcb", "QT_QPA_PLATFORMTHEME": "gtk3"}
        for arguments, environment in ([HEALTH], {}), (["--tuner", HEALTH], desktop):
            self.assertEqual(self.finish(BUNDLE, *arguments, environment=environment), (0, ""))
        self.assertFalse(self.support.exists())

    def test_a_pipe_or_a_device_as_the_tuning_file_holds_up_nothing(self):
        desktop = {"DISPLAY": "/nowhere:0", "QT_QPA_PLATFORM": "xcb", "QT_QPA_PLATFORMTHEME": "gtk3"}
        pipe = self.home / "pipe"
        os.mkfifo(pipe)
        for file in pipe, Path("/dev/zero"):
            with self.subTest(file=file):
                tuning = {"NORVANE_TUNING_FILE": str(file)}
                self.assertEqual(self.finish(BUNDLE, "--tuner", HEALTH, environment=desktop | tuning), (0, ""))

    def test_a_script_that_cannot_render_fails_the_health_check_with_its_cause_in_the_log(self):
        self.assertEqual(self.finish(UNRENDERABLE, HEALTH), (1, ""))
        self.assertRegex(self.log()[-1], r"^\[core\] error: .*the core failed to render")

    def test_an_ordinary_start_without_a_display_says_so(self):
        for environment in {}, {"DISPLAY": "/nowhere:0"}, {"WAYLAND_DISPLAY": "nowhere"}:
            status, console = self.finish(BUNDLE, environment=environment)
            self.assertEqual(status, 1)
            self.assertRegex(console, r"\ANorvane needs a display: [^\n]+\n\Z")

    def test_a_bundle_knows_itself_wherever_it_is_moved(self):
        moved = Path(shutil.copytree(PROBE, self.home / "my programs/Planète.app"))
        (self.home / "link.app").symlink_to(moved)
        answers = self.probe(["call", "appVersion"], ["call", "desktopUpdateInstalledPayload"],
                             ["call", "desktopUpdatePayload", {"unpacked": "/new"}], ["await", "cacheDir"],
                             bundle=Path("link.app"))
        self.assertEqual(answers, ["1.2.3.45", str(moved), "/new/Norvane.app", f"{self.home}/.cache/{IDENTIFIER}"])

    def test_a_path_that_is_not_utf8_is_no_answer(self):
        # Made valid text, it would name another folder, and an update would replace that one.
        moved = Path(shutil.copytree(PROBE, os.fsdecode(bytes(self.home) + b"/caf\xe9/Norvane.app")))
        answers = self.probe(["call", "desktopUpdateInstalledPayload"], ["call", "appVersion"], bundle=moved)
        self.assertEqual(answers, [None, "1.2.3.45"])

    def test_the_script_gets_every_argument_as_given(self):
        arguments = ["-platform", "none", "", "--style=windows", "-reverse", "é b"]
        [seen] = self.probe(["call", "bootArguments"], arguments=arguments, environment=OFFSCREEN)
        self.assertEqual(seen[:-1], arguments)

    def test_children_of_the_replace_step_inherit_only_the_tuning_file(self):
        record = ["await", "desktopUpdateRun", {"binary": shutil.which("cp"), "args": ["/proc/self/environ", "seen"]}]
        default = {"NORVANE_TUNING_FILE": str(self.support / "settings.json")}
        for given in {"DISPLAY": "/nowhere:0", "LANG": "C"}, {"NORVANE_TUNING_FILE": ""}:
            self.assertEqual(self.probe(record, environment=given), [0])
            seen = dict(entry.split("=", 1) for entry in (self.home / "seen").read_text().split("\0")[:-1])
            self.assertEqual(seen, default | self.environment | given)
            (self.home / "seen").unlink()

    def test_a_preference_is_there_for_other_processes_once_it_is_set(self):
        steps = [["call", "keyValueSet", {"key": "k", "value": "v"}]]
        self.start(PROBE, REPLACE, json.dumps(steps))
        eventually(self.answers, "the answer")
        self.assertEqual(self.probe(["call", "keyValueGet", {"key": "k"}]), ["v"])


class Logging(ProbeTest):
    STEPS = json.dumps([["console", "error", "e"], ["console", "warn", "w"], ["console", "log", "i"],
                        ["start", "fetchText", {"url": "none:"}], ["start", "nothing"], QUIT])

    def test_the_threshold_is_for_the_console_alone(self):
        fetch = "[shell] error: fetch of none: failed: the address is neither HTTP nor HTTPS"
        serious = {"[core] error: e", "[core] warn: w", fetch, "[shell] warn: unknown async capability nothing"}
        filed = serious | {"[core] info: i", "[core] info: answer null"}
        for level, printed in ("WARN", set()), ("warn", serious), ("debug", filed | {"[shell] debug: fetch none:"}):
            shutil.rmtree(self.support, ignore_errors=True)
            console = self.finish(PROBE, REPLACE, self.STEPS, environment={"OVREL_LOG_LEVEL": level})[1]
            self.assertEqual({line for line in console.splitlines() if "[core] debug" not in line}, printed)
            self.assertEqual(set(self.log()), filed)

    def test_a_terminal_gets_colours_unless_they_are_refused(self):
        coloured = b"\x1b[35m[core]\x1b[0m \x1b[31merror\x1b[0m: e\r\n"
        for environment, line in ({}, coloured), ({"NO_COLOR": ""}, b"[core] error: e\r\n"):
            screen, terminal = pty.openpty()
            with open(screen, "rb") as reader, open(terminal, "wb") as writer:
                process = self.start(PROBE, HEALTH, self.STEPS, stderr=writer,
                                     environment={"OVREL_LOG_LEVEL": "error", **environment})
                self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
                self.assertEqual(reader.readline(), line)

    def test_no_line_is_lost_at_the_end_or_to_a_closed_console(self):
        steps = json.dumps([["console", "log", number] for number in range(2000)])
        process = self.start(PROBE, HEALTH, steps, stderr=subprocess.PIPE, environment={"OVREL_LOG_LEVEL": "info"})
        process.stderr.close()
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(self.log(), [f"[core] info: {number}" for number in range(2000)])

    def test_a_log_that_another_instance_keeps_locked_holds_up_no_health_check(self):
        logs = self.support / "Logs"
        logs.mkdir(parents=True)
        folder = os.open(logs, os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, folder)
        fcntl.flock(folder, fcntl.LOCK_EX)  # as an instance that was stopped while it wrote would
        self.assertEqual(self.finish(PROBE, HEALTH, json.dumps([["console", "log", "i"]])), (0, ""))
        self.assertEqual(self.log(), ["[core] info: i"])


class Quitting(ProbeTest):
    def test_nothing_that_is_awaited_holds_it_up_and_a_spawned_process_lives_on(self):
        server = self.enterContext(socket.create_server(("127.0.0.1", 0)))
        server.settimeout(PATIENCE_SECONDS)
        url = f"http://127.0.0.1:{server.getsockname()[1]}/"
        for name in "spawned", "run":
            os.mkfifo(self.home / name)
        process = self.start(PROBE, json.dumps([
            ["start", "desktopUpdateSpawn", {"binary": shutil.which("cp"), "args": ["spawned", "outlived"]}],
            ["start", "desktopUpdateRun", {"binary": shutil.which("cat"), "args": ["run"]}],
            ["start", "desktopUpdateWaitForPid", {"pid": os.getpid()}],
            ["start", "delay", {"milliseconds": 1e9}],
            ["start", "notice"],
            ["start", "desktopUpdateDownload", {"url": url, "path": "downloads/file"}],
        ]), environment=OFFSCREEN)
        connection = self.enterContext(server.accept()[0])
        connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf")

        with open(self.home / "spawned", "w") as spawned, open(self.home / "run", "w"):
            process.terminate()
            self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
            self.assertFalse((self.home / "downloads").exists())
            spawned.write("still here")
        eventually(lambda: (self.home / "outlived").exists() and (self.home / "outlived").read_text(), "the copy")

    def test_it_ends_with_status_0_while_the_world_engine_is_at_work(self):
        process = self.start(BUNDLE, environment=OFFSCREEN)
        search = f"grep -qsx norvane-engine /proc/{process.pid}/task/*/comm"
        eventually(lambda: subprocess.call(search, shell=True) == 0, "the engine's thread")
        process.terminate()
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
