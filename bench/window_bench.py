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
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "tests"))
from virtual_display import VirtualDisplay, ask_scenetool  # noqa: E402

BUILD = Path(sys.argv[1]).resolve()
TABS = [(740, 96), (1180, 96)]
BACK, NEXT = (96, 96), (1824, 540)


def scenes_opened():
    """The scene that each button of each scene opens, from scenetool's route."""
    lines = subprocess.check_output([BUILD / "scenetool", "route"], text=True).splitlines()
    return {(opener, button): path for path, opener, button in (line.split("\t") for line in lines) if button}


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
    libc.inotify_add_watch(watch, bytes(BUILD / "app" / f"{scene}.xml"), opened)
    display.click(button)
    if not select.select([watch], [], [], 5)[0]:
        raise RuntimeError(f"{scene} was not reached")
    os.close(watch)
    time.sleep(0.05)


def visit_every_scene(display, app, opens):
    """Returns the most memory that was resident with a whole chain of scenes stacked."""

    def buttons(scene):
        return points(scene, [button for opener, button in opens if opener == scene])

    stacked = 0
    for page, tab in enumerate(TABS):
        picker = f"menu{page + 1}"
        go(display, tab, picker)
        for lesson_button, at in buttons(picker).items():
            menu = opens[picker, lesson_button]
            go(display, at, menu)
            for entry, at in buttons(menu).items():
                scene = opens[menu, entry]
                while scene:
                    go(display, at, scene)
                    at, scene = NEXT, opens.get((scene, "_next"))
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
            opens = scenes_opened()
            for visit in (1, 2, 3):
                stacked = visit_every_scene(display, app, opens)
                print(f"visit {visit} of every scene: at most {stacked:.1f} MB with a whole chain stacked, "
                      f"{megabytes(app, 'VmRSS'):.1f} MB afterwards, {megabytes(app, 'VmHWM'):.1f} MB at the peak")


if __name__ == "__main__":
    main()
