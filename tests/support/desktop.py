"""A private X display with a window manager, worked with the mouse and the keyboard as a user would."""
import os
import struct
import subprocess
from dataclasses import dataclass

from support.program import PATIENCE_SECONDS, ProgramTest, eventually


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    pixels: bytes  # row after row, each pixel as blue, green, red and a spare byte

    def colour(self, x, y):
        """Red, green and blue."""
        start = 4 * (y * self.width + x)
        return tuple(reversed(self.pixels[start:start + 3]))

    def crop(self, left, top, width, height):
        starts = (4 * (y * self.width + left) for y in range(top, top + height))
        return Picture(width, height, b"".join(self.pixels[start:start + 4 * width] for start in starts))


class Window:
    """Positions are pixels from the top left corner of the window, inside its frame."""

    def __init__(self, desktop, number):
        self.desktop = desktop
        self.number = number

    def size(self):
        geometry = self.desktop.values("getwindowgeometry", "--shell", self.number)
        return geometry["WIDTH"], geometry["HEIGHT"]

    def point_at(self, x, y):
        self.desktop.xdotool("mousemove", "--window", self.number, x, y)

    def click(self, x, y):
        self.point_at(x, y)
        self.desktop.xdotool("click", 1)

    def drag(self, start, end):
        self.point_at(*start)
        self.desktop.xdotool("mousedown", 1)
        self.point_at(*end)
        self.desktop.xdotool("mouseup", 1)

    def press(self, *keys):
        self.desktop.xdotool("windowactivate", "--sync", self.number)
        self.desktop.xdotool("key", *keys)

    def corner(self):
        """Where the window's top left corner lies on the screen."""
        # The position that xdotool gives for a window counts its frame twice; the pointer's can be trusted.
        pointer = self.desktop.values("mousemove", "--window", self.number, 0, 0, "getmouselocation", "--shell")
        return pointer["X"], pointer["Y"]

    def picture(self):
        """What the screen shows where the window is."""
        return self.desktop.screenshot().crop(*self.corner(), *self.size())

    def outline(self):
        """The left, top, right and bottom edges of the window with the frame around it; None until it has a frame."""
        extents = self.desktop.output("xprop", "-id", self.number, "_NET_FRAME_EXTENTS").partition(" = ")[2]
        if not extents:
            return None
        left, right, top, bottom = map(int, extents.split(","))
        (x, y), (width, height) = self.corner(), self.size()
        return x - left, y - top, x + width + right, y + height + bottom


class DesktopTest(ProgramTest):
    """Programs that the test starts open their windows on its own display."""

    SCREEN = 1280, 900

    def setUp(self):
        super().setUp()
        number, announcement = os.pipe()
        screen = "{}x{}x24".format(*self.SCREEN)
        self.serve("Xvfb", "-displayfd", str(announcement), "-screen", "0", screen, "-fbdir", self.home,
                   "-nolisten", "tcp", "-noreset", pass_fds=[announcement])
        os.close(announcement)
        self.screen_file = self.home / "Xvfb_screen0"
        with open(number) as reader:
            self.environment["DISPLAY"] = f":{int(reader.readline())}"

        ready = self.home / "window-manager-ready"
        self.serve("openbox", "--startup", f"touch '{ready}'")
        eventually(ready.exists, "the window manager")

    def serve(self, *command, **options):
        process = subprocess.Popen(command, env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **options)
        self.enterContext(process)
        self.addCleanup(process.terminate)

    def output(self, *command):
        """What the command prints."""
        return subprocess.run([*map(str, command)], env=self.environment, capture_output=True, text=True,
                              timeout=PATIENCE_SECONDS).stdout

    def xdotool(self, *words):
        """The lines that it prints; none when it finds nothing."""
        return self.output("xdotool", *words).splitlines()

    def values(self, *words):
        """The numbers that xdotool prints as NAME=value."""
        return {name: int(value) for name, value in (line.split("=") for line in self.xdotool(*words))}

    def find_window(self, pid, title):
        # Under the C locale Qt leaves empty the name that xdotool searches.
        numbers = self.xdotool("search", "--onlyvisible", "--pid", pid)
        return next((Window(self, each) for each in numbers if self.xdotool("getwindowname", each) == [title]), None)

    def window(self, pid, title):
        return eventually(lambda: self.find_window(pid, title), f"the window {title}")

    def screenshot(self):
        dump = self.screen_file.read_bytes()  # in the format of xwd, with the pixels at its end
        width, height = struct.unpack_from(">II", dump, 16)
        return Picture(width, height, dump[-4 * width * height:])
