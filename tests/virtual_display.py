"""An Xvfb display to run the real program on, for the window tests and the window benchmark."""

import array
import json
import struct
import subprocess


def sample(pixels):
    """The colours at a few thousand places of a picture."""
    return [pixel & 0xFFFFFF for pixel in array.array("I", pixels)[::499]]


def ask_scenetool(build, *commands):
    """scenetool's answer to each command."""
    answers = subprocess.check_output([build / "scenetool", "play"], input="\n".join(commands) + "\n", text=True)
    return [json.loads(answer) for answer in answers.splitlines()]


class VirtualDisplay:
    """The stage at full size, with `bar` more pixels above and below it. Its picture is kept in `folder`."""

    WIDTH, HEIGHT = 1920, 1080

    def __init__(self, folder, bar=0):
        self.picture = folder / "Xvfb_screen0"
        self.bar = bar
        screen = ["-screen", "0", f"{self.WIDTH}x{self.HEIGHT + 2 * bar}x24", "-fbdir", folder]
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", *screen], stdout=subprocess.PIPE)
        self.name = ":" + self.server.stdout.readline().decode().strip()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.communicate()

    def pixels(self, first_row=0, rows=HEIGHT):
        with self.picture.open("rb") as dump:
            header = struct.unpack(">20I", dump.read(80))
            dump.seek(header[0] + 12 * header[19] + (self.bar + first_row) * self.WIDTH * 4)  # Past the colours.
            return dump.read(rows * self.WIDTH * 4)

    def click(self, point):
        place = [str(round(point[0])), str(round(point[1]) + self.bar)]
        subprocess.run(["env", f"DISPLAY={self.name}", "xdotool", "mousemove", *place, "click", "1"], check=True)
