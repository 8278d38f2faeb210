"""Measures the real program on a virtual display: first picture, idle load and memory.

Usage: window_bench.py BUILD_FOLDER
"""

import os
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
STEPS_ONWARD = {"a1": 0, "a2": 1, "a3": 3, "a4": 1}  # How often `_next` may lead on from each entry.


def points(scene, names):
    answers = ask_scenetool(BUILD, f"open {scene}", *(f"point {name}" for name in names))
    return {name: answer["point"] for name, answer in zip(names, answers[1:])}


@contextmanager
def running(display):
    env = {**os.environ, "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy"}
    with subprocess.Popen([BUILD / "numberpond"], env=env, stderr=subprocess.DEVNULL) as app:
        yield app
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


def visit_every_scene(display, app):
    """Returns the most memory that was resident with a whole chain of games stacked."""
    entries = points("Menu4/lession1/caidan", list(STEPS_ONWARD))
    stacked = 0
    for page, tab in enumerate(TABS):
        display.click(tab)
        for button in points(f"menu{page + 1}", [f"a{page * 14 + n}" for n in range(1, 15)]).values():
            display.click(button)
            for entry, onward in STEPS_ONWARD.items():
                for point in [entries[entry]] + [NEXT] * onward:
                    display.click(point)
                    time.sleep(0.05)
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
