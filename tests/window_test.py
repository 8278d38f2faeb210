"""Runs the real program on a virtual display. Usage: window_test.py BUILD_FOLDER [TEST...]"""

import array
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from virtual_display import VirtualDisplay, ask_scenetool, sample

BUILD = Path(sys.argv.pop(1)).resolve()
BAR = 60  # The display is taller than 16:9, by this much at the top and at the bottom.
PATIENCE = 60  # Seconds. Only a failing test waits so long.


def alike(a, b):
    """Leaves room for whatever is moving, such as Pip."""
    return sum(x == y for x, y in zip(a, b)) > 0.93 * len(a)


def read_png(file):
    cairo = ctypes.CDLL("libcairo.so.2")
    cairo.cairo_image_surface_create_from_png.restype = ctypes.c_void_p
    cairo.cairo_image_surface_get_data.restype = ctypes.c_void_p
    surface = ctypes.c_void_p(cairo.cairo_image_surface_create_from_png(bytes(file)))
    return sample(ctypes.string_at(cairo.cairo_image_surface_get_data(surface), 1920 * 1080 * 4))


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

    def start_app(self, *wrapper, program=BUILD / "numberpond", **env):
        self.display = self.enterContext(VirtualDisplay(self.folder, BAR))
        self.env.update(env, DISPLAY=self.display.name)
        self.said = self.folder / "stderr.txt"
        with self.said.open("w") as said:
            self.app = self.enterContext(
                subprocess.Popen([*wrapper, program], env=self.env, cwd=self.home, stderr=said))
        self.addCleanup(self.app.terminate)

    def damaged_app(self, file, damage):
        """A copy of the program beside an application folder of links, in which `file` is damaged."""
        app = self.home / "app"
        shutil.copytree(BUILD / "app", app, symlinks=True, copy_function=os.symlink)
        (app / file).unlink()
        (app / file).write_bytes(damage((BUILD / "app" / file).read_bytes()))
        return shutil.copy(BUILD / "numberpond", self.home)

    def rehearse(self, scene, *names):
        """What scenetool says the scene looks like, and where its elements can be clicked."""
        shot = self.folder / "shot.png"
        answers = ask_scenetool(BUILD, f"open {scene}", "wait 500", f"shot {shot}", *(f"point {n}" for n in names))
        return read_png(shot), *(answer["point"] for answer in answers[3:])

    def click_through(self, point, what, picture):
        self.display.click(point)
        self.wait_to_see(what, picture)

    def wait_to_see(self, what, picture):
        self.wait_for(what, lambda: alike(sample(self.display.pixels()), picture))

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertIsNone(self.app.poll(), f"the app ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"still waiting for {what}")
            time.sleep(0.1)

    def visit_a_lesson(self, in_menu=lambda: None, lesson=1):
        picker, lesson_button, exit_button = self.rehearse("menu1", f"a{lesson}", "back")
        menu, back_button = self.rehearse(f"Menu4/lession{lesson}/caidan", "back")
        self.assertFalse(alike(picker, menu))
        self.wait_to_see("the picker", picker)
        self.click_through(lesson_button, "the lesson menu", menu)
        in_menu()
        self.click_through(back_button, "the picker again", picker)
        self.display.click(exit_button)
        self.assertEqual(self.app.wait(PATIENCE), 0)
        self.assertEqual([path.name for path in self.home.iterdir()], [], "the app wrote files")

    def assert_refuses(self, program, reason):
        result = subprocess.run([program], env=self.env, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\A.*{reason}.*\n\Z")

    def test_lesson_menu_speaks(self):
        output = self.folder / "audio.raw"
        self.start_app(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(output))

        def hear_speech():
            # A click is over in a fraction of this time, and nothing before the menu makes any other sound.
            self.wait_for("speech", lambda: loud_seconds(output.read_bytes()) > 1.5)

        self.visit_a_lesson(hear_speech)

    def test_no_sound_device(self):
        self.start_app(SDL_AUDIODRIVER="none")
        self.visit_a_lesson()

    def test_trace_only_when_asked(self):
        def judge_an_empty_board():
            menu, entry = self.rehearse("Menu4/lession5/caidan", "a3")
            board, check, back_button = self.rehearse("Menu4/lession5/game1", "jiangli", "back")
            self.click_through(entry, "the game", board)
            self.display.click(check)
            time.sleep(4)  # The feedback plays and goes.
            self.click_through(back_button, "the lesson menu again", menu)

        for asked, said in ({}, ""), ({"POND_TRACE": "1"}, "cuo\n"):
            with self.subTest(asked=asked):
                self.start_app(SDL_AUDIODRIVER="none", **asked)
                self.visit_a_lesson(judge_an_empty_board, lesson=5)
                self.assertEqual(self.said.read_text(), said)

    def test_no_file_written_no_process_no_network(self):
        self.play_under_strace()

    def test_no_file_written_no_process_no_network_in_a_desktop_session(self):
        runtime = self.folder / "runtime"
        runtime.mkdir(mode=0o700)
        self.play_under_strace(XDG_RUNTIME_DIR=str(runtime))
        self.assertEqual(list(runtime.iterdir()), [])

    def play_under_strace(self, **env):
        """With no sound server, the sound library looks for one everywhere it knows."""

        def play_the_games():
            menu, entry, back_button = self.rehearse("Menu4/lession1/caidan", "a3", "back")
            for game in (1, 2, 3, 4):
                board, guide, onward = self.rehearse(f"Menu4/lession1/game{game}", "yindao", "_next")
                self.click_through(entry, f"game {game}", board)
                self.display.click(guide)
                entry = onward
            self.click_through(back_button, "the lesson menu again", menu)

        log = self.folder / "calls.log"
        strace = ["strace", "--follow-forks", "--trace=%file,%process,socket", "--output", log]
        self.start_app(*strace, ASAN_OPTIONS="detect_leaks=0", **env)
        self.visit_a_lesson(play_the_games)
        calls = log.read_text()
        self.assertIn("lession1/game4.xml", calls)
        forbidden = r".*(?:O_WRONLY|O_RDWR|O_CREAT|AF_INET|\b(?:creat|mkdir|rename|unlink|link|symlink)(?:at2?)?\().*"
        self.assertEqual(re.findall(forbidden, calls), [])
        started = r".*\b(?:v?fork\(|clone3?\((?!.*CLONE_THREAD)).*"
        self.assertEqual(re.findall(started, calls), [], "the app started a process")
        self.assertEqual(len(re.findall(r"\bexecve\(", calls)), 1, "the app ran a program")

    def test_damaged_start_file(self):
        for file in "kit/frame.xml", "qidong.xml", "main.xml":
            with self.subTest(file):
                program = self.damaged_app(file, lambda text: text[: len(text) // 2])
                self.start_app(program=program, SDL_AUDIODRIVER="none")
                self.assertEqual(self.app.wait(PATIENCE), 1)
                self.assertRegex(self.said.read_text(), rf"\ANumber Pond cannot run: {file}:\d+: .*\n\Z")
                shutil.rmtree(self.home / "app")

    def test_a_scene_that_does_not_load_is_named_once(self):
        program = self.damaged_app("Menu4/lession1/caidan.xml", lambda text: text.replace(b"s_bt", b"s_b"))
        picker, lesson_button, exit_button = self.rehearse("menu1", "a1", "back")
        self.start_app(program=program, SDL_AUDIODRIVER="none")
        self.wait_to_see("the picker", picker)
        for _ in range(2):
            self.click_through(lesson_button, "the picker still", picker)
        self.display.click(exit_button)
        self.assertEqual(self.app.wait(PATIENCE), 0)
        self.assertRegex(self.said.read_text(), r'\AMenu4/lession1/caidan.xml:\d+: there is no sound "s_bt".*\n\Z')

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
