"""The application as a user meets it: the planet, the settings panel, the tuner and the other windows."""
import os
import subprocess

from support.desktop import DesktopTest
from support.program import BUNDLE, PATIENCE_SECONDS, TITLE, eventually

VIEW_WIDTH, VIEW_HEIGHT = 679, 600  # the window's content, less the panel and the divider
CLOUDS_TAB_STOP = 3

# Without night and snow, the colours don't depend on when a test runs, and only clouds are white.
PLAIN_LIGHT = {"show/day and night": 0, "show/snow and ice": 0}
# Halves the wait for a planet, which is long under a sanitizer.
SIMPLE_WEATHER = {"rain/upwind steps": 4, "rain/weather paths": 1, "clouds/streak samples": 1}


def is_space(red, green, blue):
    return red + green + blue < 20


def is_sea(red, green, blue):
    return blue > green > red and blue > red + 30


def is_land(red, green, blue):
    return min(red, green) > blue + 5


def is_cloud(red, green, blue):
    return min(red, green, blue) > 175


def is_north_mark(red, green, blue):
    return red > 200 and max(green, blue) < 130


def is_groove(red, green, blue):
    """A slider's track: the accent colour up to the handle, and grey after it."""
    return blue > red + 100 or (200 <= red <= 206 and red == green == blue)


def is_white(red, green, blue):
    return min(red, green, blue) > 250


class View:
    """What the engine view shows at one moment."""

    def __init__(self, window):
        self.picture = window.picture()
        self.top = self.picture.height - VIEW_HEIGHT

    def colour(self, x, y):
        return self.picture.colour(x, self.top + y)

    def places(self, kind):
        """Where the colour is of that kind, among some 1,400 places well inside the globe."""
        return {(x, y) for x in range(190, 490, 8) for y in range(150, 450, 8) if kind(*self.colour(x, y))}

    def globe_width(self):
        return sum(not is_space(*self.colour(x, VIEW_HEIGHT // 2)) for x in range(VIEW_WIDTH))

    def north_is_up(self):
        return is_north_mark(*self.colour(VIEW_WIDTH // 2, 10))


class WindowTest(DesktopTest):
    def show_plainly(self, clouds):
        self.write_settings(self.settings() | PLAIN_LIGHT | SIMPLE_WEATHER | {"show/clouds": clouds})

    def open(self, **options):
        self.process = self.start(BUNDLE, **options)
        self.main = self.window(self.process.pid, TITLE)

    def see(self, condition, what):
        """Waits for a view that meets the condition, and returns it."""
        return eventually(lambda: condition(view := View(self.main)) and view, what)

    def see_land_and_sea(self):
        return self.see(lambda view: len(view.places(is_land)) > 100 and len(view.places(is_sea)) > 100, "the planet")

    def toggle_clouds(self):
        self.main.click(20, 300)  # the view takes the focus, and the panel's controls come after it
        self.main.press(*["Tab"] * CLOUDS_TAB_STOP, "space")

    def await_closing(self, title):
        eventually(lambda: not self.find_window(self.process.pid, title), f"{title} to close")

    def assert_exits(self, process):
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)


class Steering(WindowTest):
    def test_wheel_drag_and_r_move_the_planet(self):
        self.show_plainly(clouds=0)
        self.open()
        self.see_land_and_sea()
        width = self.see(lambda view: view.north_is_up() and 540 < view.globe_width() < 580, "the globe").globe_width()

        self.main.press("Tab")  # the wheel takes the focus back from the panel
        self.main.point_at(340, 300)
        self.xdotool("click", "--repeat", 3, 5)
        self.see(lambda view: view.globe_width() < 0.85 * width, "the wheel to zoom out")
        self.main.press("r")
        self.see(lambda view: abs(view.globe_width() - width) < 10, "R to zoom back")

        self.main.drag((340, 200), (340, 400))
        self.see(lambda view: not view.north_is_up(), "the drag to tilt the planet")
        self.main.press("r")
        self.see(View.north_is_up, "R to right the planet")

        self.main.press("ctrl+q")
        self.assert_exits(self.process)


class Settings(WindowTest):
    def test_unticking_clouds_clears_the_sky_and_survives_a_restart(self):
        self.show_plainly(clouds=1)
        self.open()
        self.see(lambda view: len(view.places(is_cloud)) > 40, "clouds")
        self.toggle_clouds()
        self.see(lambda view: len(view.places(is_cloud)) < 5, "a clear sky")
        self.assertEqual(self.settings()["show/clouds"], 0)
        self.main.press("alt+F4")
        self.assert_exits(self.process)

        self.open()
        self.assertLess(len(self.see_land_and_sea().places(is_cloud)), 5)
        self.toggle_clouds()
        eventually(lambda: self.settings()["show/clouds"] == 1, "the box, which came up unticked, to be ticked")

    def test_without_opengl_the_panel_still_works(self):
        console = self.home / "console"
        with console.open("w") as file:
            self.open(environment={"__EGL_VENDOR_LIBRARY_FILENAMES": "/dev/null", "OVREL_LOG_LEVEL": "error"},
                      stdout=file, stderr=subprocess.STDOUT)
        eventually(lambda: "the engine has no gpu to draw with: " in console.read_text(), "the engine's complaint")
        self.toggle_clouds()
        eventually(lambda: self.settings().get("show/clouds") == 0, "the setting")
        self.main.press("ctrl+q")
        self.assert_exits(self.process)


class Tuner(WindowTest):
    def test_a_preset_changes_the_planet_of_another_process(self):
        self.show_plainly(clouds=0)
        self.open()
        former_land = self.see_land_and_sea().places(is_land)

        tuner = self.start(BUNDLE, "--tuner", environment={"GTK_THEME": "Any:dark"})
        window = self.window(tuner.pid, f"{TITLE} Tuner")
        eventually(lambda: 0 < max(window.picture().colour(5, 300)) < 80, "a dark panel, as the desktop prefers")
        window.press("a")  # the pop-up button has the focus
        eventually(lambda: self.settings() == {"preset": "Archipelago"}, "the preset")
        window.press("ctrl+w")
        self.assert_exits(tuner)

        self.show_plainly(clouds=0)  # the preset has brought back night and clouds, which would hide the change
        self.see(lambda view: len(view.places(is_sea) & former_land) > len(former_land) / 3, "sea where land was")

    def test_a_pipe_or_a_device_as_the_tuning_file_leaves_the_defaults(self):
        pipe = self.home / "pipe"
        os.mkfifo(pipe)
        for file in pipe, "/dev/zero":
            with self.subTest(file=file):
                self.open(environment={"NORVANE_TUNING_FILE": str(file)})
                self.see_land_and_sea()
                self.main.press("ctrl+q")
                self.assert_exits(self.process)

                tuner = self.start(BUNDLE, "--tuner", environment={"NORVANE_TUNING_FILE": str(file)})
                window = self.window(tuner.pid, f"{TITLE} Tuner")
                window.press("ctrl+w")
                self.assert_exits(tuner)


class OtherWindows(WindowTest):
    def test_acknowledgements_and_about_open_and_close_again_and_again(self):
        self.show_plainly(clouds=0)
        self.open()
        for _ in range(2):
            self.main.click(20, 300)
            self.main.press("shift+Tab", "space")
            self.window(self.process.pid, "Acknowledgements").press("Return")
            self.await_closing("Acknowledgements")

            self.main.click(40, 10)
            self.xdotool("key", "Down", "Return")
            self.window(self.process.pid, f"About {TITLE}").press("ctrl+w")
            self.await_closing(f"About {TITLE}")

        self.main.click(20, 300)
        self.main.press("shift+Tab", "space")
        self.window(self.process.pid, "Acknowledgements").press("ctrl+q")
        self.assert_exits(self.process)


class FittingTheScreen:
    """Windows that ask for more room than the screen has. The tuner's last knob is the last slider of its panel."""
    SCALE = "1"
    LAST_KNOB = "paint/show wind"  # a whole number from 0 to 1

    def test_the_windows_lie_on_the_screen_and_the_tuners_last_knob_can_be_reached(self):
        scaled = {"QT_SCALE_FACTOR": self.SCALE}
        self.open(environment=scaled)
        self.assert_on_screen(self.main)
        tuner = self.start(BUNDLE, "--tuner", environment=scaled)
        window = self.window(tuner.pid, f"{TITLE} Tuner")
        self.assert_on_screen(window)

        self.scroll_to_the_end(window)
        picture = window.picture()
        groove = next(y for y in reversed(range(picture.height))
                      if sum(is_groove(*picture.colour(x, y)) for x in range(picture.width)) > picture.width / 2)
        track = [x for x in range(picture.width) if is_groove(*picture.colour(x, groove))]
        handle = [x for x in range(picture.width) if is_white(*picture.colour(x, groove))]  # it may hide an end
        window.drag((sum(handle) // len(handle), groove), (track[-1] + 20, groove))
        eventually(lambda: self.settings().get(self.LAST_KNOB) == 1, "the last knob to move to its end")

        window.press("ctrl+q")
        self.assert_exits(tuner)
        self.main.press("ctrl+q")
        self.assert_exits(self.process)

    def assert_on_screen(self, window):
        width, height = self.SCREEN
        eventually(lambda: (outline := window.outline()) and outline[0] >= 0 and outline[1] >= 0
                   and outline[2] <= width and outline[3] <= height, "the window and its frame to lie on the screen")

    def scroll_to_the_end(self, window):
        """Turns the wheel over the middle of the window until the picture stays as it was, twice over."""
        width, height = window.size()
        now, unchanged = self.settled_picture(window), 0
        while unchanged < 2:
            window.point_at(width // 2, height // 2)
            self.xdotool("click", "--repeat", 20, 5)
            former, now = now, self.settled_picture(window)
            unchanged = unchanged + 1 if now == former else 0

    @staticmethod
    def settled_picture(window):
        """The first picture that is the same as the one before it."""
        pictures = [window.picture()]

        def same_again():
            pictures.append(window.picture())
            return pictures[-2] == pictures[-1] and pictures[-1]

        return eventually(same_again, "the picture to settle")


class ScaledSmallScreen(FittingTheScreen, WindowTest):
    SCREEN = 1280, 800
    SCALE = "1.5"


class LaptopScreen(FittingTheScreen, WindowTest):
    SCREEN = 1366, 768
