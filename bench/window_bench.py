"""Measures the real program on a virtual display: first picture, idle load and memory.

Usage: window_bench.py BUILD_FOLDER
"""

import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from itertools import takewhile
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "tests"))
from virtual_display import VirtualDisplay, ask_scenetool  # noqa: E402

BUILD = Path(sys.argv[1]).resolve()
TABS = [(740, 96), (1180, 96)]
BACK, NEXT = (96, 96), (1824, 540)
# What each entry of a lesson menu opens, and then each tap on `_next`, as far as the lesson has such scenes.
CHAINS = {"a1": ["qingjing"], "a2": ["renzhi1", "renzhi2"], "a3": ["game1", "game2", "game3", "game4"],
          "a4": ["baobao", "baobao2"]}


def points(scene, names):
    answers = ask_scenetool(BUILD, f"open {scene}", *(f"point {name}" for name in names))
    return {name: answer["point"] for name, answer in zip(names, answers[1:])}


@contextmanager
def running(display):
    env = {**os.environ, "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy"}
    with subprocess.Popen([BUILD / "numberpond"], env=env, stderr=subprocess.DEVNULL) as app:
        try:
            yield app
        finally:
            app.terminate()


def first_picture_ms(display):
    def blank():
        return not any(display.pixels(first_row=display.HEIGHT - 1, rows=1))

    while not blank():
        time.sleep(0.01)
    start = time.monotonic()
    with running(display):
        while blank():
            time.sleep(0.001)
        return (time.monotonic() - start) * 1000


def idle_percent(app, seconds=10):
    def busy_ns():
        return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{app.pid}/task").glob("*/schedstat"))

    before = busy_ns()
    time.sleep(seconds)
    return (busy_ns() - before) / (seconds * 1e7)


def megabytes(app, field):
    line = next(line for line in Path(f"/proc/{app.pid}/status").open() if line.startswith(field))
    return int(line.split()[1]) / 1024


def go(display, button, scene):
    """Clicks the button, and makes sure that the app reads the scene's file in answer."""
    libc, opened = ctypes.CDLL(None), 0x20
    watch = libc.inotify_init()
    libc.inotify_add_watch(watch, bytes(scene), opened)
    display.click(button)
    if not select.select([watch], [], [], 5)[0]:
        raise RuntimeError(f"{scene} was not reached")
    os.close(watch)
    time.sleep(0.05)


def visit_every_scene(display, app):
    """Returns the most memory that was resident with a whole chain of games stacked."""
    entries = points("Menu4/lession1/caidan", list(CHAINS))
    stacked = 0
    for page, tab in enumerate(TABS):
        go(display, tab, BUILD / f"app/menu{page + 1}.xml")
        for name, button in points(f"menu{page + 1}", [f"a{page * 14 + n}" for n in range(1, 15)]).items():
            lesson = BUILD / f"app/Menu4/lession{name[1:]}"
            go(display, button, lesson / "caidan.xml")
            for entry, chain in CHAINS.items():
                scenes = takewhile(Path.exists, (lesson / f"{scene}.xml" for scene in chain))
                for point, scene in zip([entries[entry], NEXT, NEXT, NEXT], scenes):
                    go(display, point, scene)
                if entry == "a3":
                    stacked = max(stacked, megabytes(app, "VmRSS"))
                display.click(BACK)
            display.click(BACK)
    return stacked


def main():
    with tempfile.TemporaryDirectory() as folder, VirtualDisplay(Path(folder)) as display:
        starts = [first_picture_ms(display) for _ in range(9)]
        print(f"first picture: {statistics.median(starts):.0f} ms at the median, {max(starts):.0f} ms at worst")
        with running(display) as app:
            time.sleep(4)
            print(f"still scene: {idle_percent(app):.2f}% of a core")
            for visit in (1, 2, 3):
                stacked = visit_every_scene(display, app)
                print(f"visit {visit} of every scene: at most {stacked:.1f} MB with four games stacked, "
                      f"{megabytes(app, 'VmRSS'):.1f} MB afterwards, {megabytes(app, 'VmHWM'):.1f} MB at the peak")


if __name__ == "__main__":
    main()
