"""Runs the real program on a virtual display. Usage: window_test.py BUILD_FOLDER [TEST...]"""

import array
import ctypes
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
WIDTH, HEIGHT = 1920, 1080
BAR = 60  # The display is taller than 16:9, by this much at the top and at the bottom.
PATIENCE = 60  # Seconds. Only a failing test waits so long.


def sample(pixels):
    """The colours at a few thousand places of a stage-sized picture."""
    return [pixel & 0xFFFFFF for pixel in array.array("I", pixels)[::499]]


def alike(a, b):
    """Leaves room for whatever is moving, such as Pip."""
    return sum(x == y for x, y in zip(a, b)) > 0.93 * len(a)


def read_png(file):
    cairo = ctypes.CDLL("libcairo.so.2")
    cairo.cairo_image_surface_create_from_png.restype = ctypes.c_void_p
    cairo.cairo_image_surface_get_data.restype = ctypes.c_void_p
    surface = ctypes.c_void_p(cairo.cairo_image_surface_create_from_png(bytes(file)))
    return sample(ctypes.string_at(cairo.cairo_image_surface_get_data(surface), WIDTH * HEIGHT * 4))


def loud_seconds(audio):
    """How much of a 48 kHz stereo recording is more than a whisper."""
    samples = array.array("h", audio[: len(audio) // 2 * 2])
    tenth = 9600
    return sum(max(samples[i : i + tenth]) > 1000 for i in range(0, len(samples), tenth)) / 10


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.home = self.folder / "home"
        self.home.mkdir()
        self.env = {name: value for name, value in os.environ.items() if name == "PATH" or "SAN_" in name}
        self.env["HOME"] = str(self.home)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        screen = ["-screen", "0", f"{WIDTH}x{HEIGHT + 2 * BAR}x24", "-fbdir", self.folder]
        server = self.start(["Xvfb", "-displayfd", "1", "-noreset", *screen], stdout=subprocess.PIPE, text=True)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_app(self, **env):
        self.env.update(env)
        self.app = self.start([BUILD / "numberpond"], cwd=self.home)

    def screen(self):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">20I", dump)
        start = header[0] + 12 * header[19] + BAR * WIDTH * 4  # After the header, the colours and the bar.
        return sample(dump[start : start + WIDTH * HEIGHT * 4])

    def rehearse(self, scene, *names):
        """What scenetool says the scene looks like, and where its elements can be clicked."""
        shot = self.folder / "shot.png"
        script = [f"open {scene}", "wait 500", f"shot {shot}", *(f"point {name}" for name in names)]
        command = [BUILD / "scenetool", "play", "--app", BUILD / "app"]
        answers = subprocess.check_output(command, input="\n".join(script) + "\n", text=True).splitlines()
        return read_png(shot), *(json.loads(answer)["point"] for answer in answers[3:])

    def click(self, point):
        place = [str(round(point[0])), str(round(point[1]) + BAR)]
        subprocess.run(["xdotool", "mousemove", *place, "click", "1"], env=self.env, check=True)

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertIsNone(self.app.poll(), f"the app ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"still waiting for {what}")
            time.sleep(0.1)

    def visit_a_lesson(self, in_menu=lambda: None):
        picker, lesson_button, exit_button = self.rehearse("menu1", "a1", "back")
        menu, back_button = self.rehearse("Menu4/lession1/caidan", "back")
        self.assertFalse(alike(picker, menu))
        self.wait_for("the picker", lambda: alike(self.screen(), picker))
        self.click(lesson_button)
        self.wait_for("the lesson menu", lambda: alike(self.screen(), menu))
        in_menu()
        self.click(back_button)
        self.wait_for("the picker again", lambda: alike(self.screen(), picker))
        self.click(exit_button)
        self.assertEqual(self.app.wait(PATIENCE), 0)
        self.assertEqual(list(self.home.iterdir()), [], "the app wrote files")

    def assert_refuses(self, program, reason):
        result = subprocess.run([program], env=self.env, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\A.*{reason}.*\n\Z")

    def test_lesson_menu_speaks(self):
        output = self.folder / "audio.raw"
        self.start_display()
        self.start_app(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(output))

        def hear_speech():
            # A click is over in a fraction of this time, and nothing before the menu makes any other sound.
            self.wait_for("speech", lambda: loud_seconds(output.read_bytes()) > 1.5)

        self.visit_a_lesson(hear_speech)

    def test_no_sound_device(self):
        self.start_display()
        self.start_app(SDL_AUDIODRIVER="none")
        self.visit_a_lesson()

    def test_no_display(self):
        self.assert_refuses(BUILD / "numberpond", "no display")
        for driver in ("offscreen", "dummy"):
            with self.subTest(driver):
                self.env["SDL_VIDEODRIVER"] = driver
                self.assert_refuses(BUILD / "numberpond", "no display")

    def test_no_folder(self):
        self.assert_refuses(shutil.copy(BUILD / "numberpond", self.home), "no application folder")


if __name__ == "__main__":
    unittest.main()
