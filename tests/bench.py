"""The figures of scripts/bench: those of the libraries' benchmarks, and those that take whole processes to measure."""
import json
import mmap
import os
import statistics
import subprocess
import time
from pathlib import Path

from support.desktop import DesktopTest
from support.program import BUILD, BUNDLE, TITLE

PRESETS = "Ice age", "Hothouse", "Pangaea", "Archipelago"
BUSY_CORES = 0.2
WATCH_SECONDS = 0.25


def report(work, figure, aim=""):
    print(f"{work:<58}{figure:>22}   {aim}", flush=True)


def benchmarks(program, pattern=".", **environment):
    """The median milliseconds of each benchmark that matches, by its name without the options that follow it."""
    command = [BUILD / "crates" / program, f"--benchmark_filter={pattern}", "--benchmark_repetitions=3",
               "--benchmark_format=json"]
    runs = json.loads(subprocess.check_output(command, env=os.environ | environment, stderr=subprocess.DEVNULL))
    options = "process_time", "real_time", "manual_time", "iterations"
    name = lambda run: "/".join(part for part in run["run_name"].split("/") if not part.startswith(options))
    return {name(run): run["real_time"] for run in runs["benchmarks"] if run.get("aggregate_name") == "median"}


def measure_libraries():
    world = "norvane-engine/norvane_world_bench"
    whole_planet = lambda times: f"{times['tiles/whole_planet']:.0f} + {times['cells/whole_planet']:.0f} ms"
    times = benchmarks(world, "tiles|cells")
    report("first view: 259 tiles", f"{times['tiles/first_view']:.0f} ms", "490 ms")
    report("first view: 29,305 cloud cells", f"{times['cells/first_view']:.0f} ms", "410 ms")
    report("whole planet: 512 tiles, 64,800 cells", whole_planet(times), "910 + 825 ms")
    report("  with AVX2 alone", whole_planet(benchmarks(world, "whole", NORVANE_BENCH_AVX2="1")), "1825 + 1650 ms")

    times = benchmarks("ovrel/ovrel_bench")
    report("the script boots the tuner", f"{times['tuner_boot']:.0f} ms", "150 ms")
    report("the script handles one knob change", f"{times['knob_change']:.1f} ms", "10 ms")


class Bench(DesktopTest):
    """The application in its default window, watched from outside: its pictures on the screen, its use of the machine."""

    def open(self):
        self.process = self.start(BUNDLE)
        self.main = self.window(self.process.pid, TITLE)
        self.screen = mmap.mmap(os.open(self.screen_file, os.O_RDONLY), 0, access=mmap.ACCESS_READ)
        self.settle()

    def tune(self, settings):
        self.write_settings(settings)
        return self.settle()

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def resident_megabytes(self):
        return int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 1e6

    def watch(self, seconds):
        """The moments at which the screen changed, and the cores that the application used meanwhile."""
        sample = lambda: self.screen[len(self.screen) // 4:len(self.screen) * 3 // 4:1021]
        changes, seen = [], sample()
        start, used = time.monotonic(), self.processor_seconds()
        while (now := time.monotonic()) < start + seconds:
            if seen != (seen := sample()) and not (changes and now < changes[-1] + 0.005):  # one frame, half copied
                changes.append(now)
            time.sleep(0.001)
        return changes, (self.processor_seconds() - used) / seconds

    def settle(self):
        """Waits until the application is idle. Gives the seconds until the last picture."""
        start = last = time.monotonic()
        cores = 1
        while cores > BUSY_CORES:
            changes, cores = self.watch(0.5)
            last = max([last, *changes])
        return last - start

    def flat_map_seconds(self):
        start = time.monotonic()
        command = [BUILD / "tools/norvane-frame", "--out", self.home / "frames", "--projection", "1"]
        subprocess.run(command, env=self.environment, check=True)
        return time.monotonic() - start

    def frames_a_second(self):
        """While the planet is dragged to and fro, with the mouse reporting at about 200 Hz."""
        self.main.point_at(200, 40)  # above the rows that are watched, since the pointer is part of the screen
        steps = ([1] * 200 + [-1] * 200) * 3
        moves = [word for step in steps for word in ("mousemove_relative", "--", str(step), "0", "sleep", "0.004")]
        with subprocess.Popen(["xdotool", "mousedown", "1", *moves, "mouseup", "1"], env=self.environment):
            changes, _ = self.watch(4.5)
        return (len(changes) - 1) / (changes[-1] - changes[0])

    def measure(self):
        seconds = [self.flat_map_seconds() for _ in range(4)]  # the first fills the shader cache
        report("norvane-frame --projection 1, whole process", f"{statistics.median(seconds[1:]):.2f} s", "2.1 s")

        self.open()
        report("processor use at rest, of one core", f"{100 * self.watch(12)[1]:.1f} %", "15 %")
        report("resident memory, settled", f"{self.resident_megabytes():.0f} MB", "450 MB")
        self.xdotool("windowminimize", "--sync", self.main.number)
        report("processor use when minimised, of one core", f"{100 * self.watch(6)[1]:.1f} %", "2 %")
        self.xdotool("windowactivate", "--sync", self.main.number)

        standing = {"time/speed": 0}  # so that the last picture is the finished one
        seconds = []
        for preset in PRESETS:
            time.sleep(WATCH_SECONDS / len(PRESETS))  # each meets the engine's look at the file at another moment
            seconds.append(self.tune(standing | {"preset": preset}))
        report("from a preset to finished ground and clouds, at worst", f"{max(seconds):.2f} s", "2 s")
        report("frames a second while dragging", f"{self.frames_a_second():.0f}", "55")

        megabytes = []
        for seed in range(2, 32):
            self.tune(standing | {"world/seed": seed})
            megabytes.append(self.resident_megabytes())
        peaks = (f"{max(megabytes[first:first + 10]):.0f}" for first in (0, 10, 20))
        report("resident memory, peak in each ten of 30 tunings", ", ".join(peaks) + " MB", "800 MB and level")


if __name__ == "__main__":
    report("work", "measured", "aim")
    measure_libraries()
    bench = Bench()
    try:
        bench.setUp()
        bench.measure()
    finally:
        bench.doCleanups()
