#!/usr/bin/env python3
"""Fetches the pinned picture pack and writes it out as one SVG file for each picture."""

import argparse
import hashlib
import io
import json
import re
import subprocess
import sys
import tarfile
import tempfile
from pathlib import Path

PACK = "@iconify-json/fluent-emoji-flat@1.2.6"
PACK_SHA256 = "7d064769dee690815f823bc5bcc511d957198caf9f5edd8dd9c1aa48a6aeb175"
SKIN_TONE = re.compile(r"-(medium-light|medium-dark|light|medium|dark)$")

# The pack declares the MIT licence but does not carry its text.
LICENCE = """\
The pictures in this folder are {name} ({author[url]}).

MIT License

Copyright (c) {author[name]}

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
"""


def fetch_tarball():
    with tempfile.TemporaryDirectory() as folder:
        command = ["npm", "pack", PACK, "--prefer-offline", "--loglevel=error"]
        subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL, check=True)
        tarball = next(Path(folder).glob("*.tgz")).read_bytes()
    if hashlib.sha256(tarball).hexdigest() != PACK_SHA256:
        sys.exit(f"unpack_pictures: {PACK} does not have the pinned checksum")
    return tarball


def read_json(tarball, name):
    with tarfile.open(fileobj=io.BytesIO(tarball)) as archive:
        return json.load(archive.extractfile(f"package/{name}"))


def pictures_in(pack):
    """Every picture by name. An alias inherits from its parent, and both from the pack's size."""
    size = {"width": pack["width"], "height": pack["height"]}
    icons = {name: size | icon for name, icon in pack["icons"].items()}
    aliases = {name: icons[alias["parent"]] | alias for name, alias in pack["aliases"].items()}
    return icons | aliases


def is_skin_tone_variant(name, names):
    """The ending alone does not tell: "police-car-light" is a lamp."""
    base = SKIN_TONE.sub("", name)
    return base != name and f"{base}-medium-dark" in names


def as_svg(picture):
    width, height, body = picture["width"], picture["height"], picture["body"]
    if picture.get("hFlip"):
        body = f'<g transform="translate({width} 0) scale(-1 1)">{body}</g>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>\n'


def unpack(tarball, folder):
    folder.mkdir(parents=True, exist_ok=True)
    pictures = pictures_in(read_json(tarball, "icons.json"))
    for name, picture in pictures.items():
        if not is_skin_tone_variant(name, pictures):
            (folder / f"{name}.svg").write_text(as_svg(picture), encoding="utf-8")
    # Written last: the build takes this file to mean that the folder is complete.
    licence = LICENCE.format_map(read_json(tarball, "info.json"))
    (folder / "LICENSE.txt").write_text(licence, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    folder = parser.parse_args().out_dir
    try:
        unpack(fetch_tarball(), folder)
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"unpack_pictures: {error}")


if __name__ == "__main__":
    main()
