"""Installs the app into a fresh prefix and holds what a desktop reads against the validators.
Usage: install_test.py BUILD_FOLDER"""

import configparser
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
ICON_SIZES = (48, 64, 128, 256)
APP_ID = "org.numberpond.numberpond"


def png_size(file):
    width, height = struct.unpack(">II", file.read_bytes()[16:24])
    return width, height


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.prefix = Path(cls.folder.name) / "prefix with a space"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def validate(self, *command):
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_desktop_entry_names_an_installed_icon_and_program(self):
        entry = self.prefix / f"share/applications/{APP_ID}.desktop"
        self.validate("desktop-file-validate", entry)
        fields = configparser.ConfigParser(interpolation=None)
        fields.read(entry)
        desktop = fields["Desktop Entry"]
        self.assertEqual(desktop["Icon"], APP_ID)
        icons = self.prefix / "share/icons/hicolor"
        self.assertTrue((icons / f"scalable/apps/{desktop['Icon']}.svg").is_file())
        for size in ICON_SIZES:
            icon = icons / f"{size}x{size}/apps/{desktop['Icon']}.png"
            self.assertEqual(png_size(icon), (size, size), icon)
        self.assertEqual(desktop["Exec"], f'"{self.prefix}/bin/numberpond"')
        self.assertTrue((self.prefix / "bin/numberpond").is_file())

    def test_metainfo_launches_the_desktop_entry(self):
        metainfo = self.prefix / f"share/metainfo/{APP_ID}.metainfo.xml"
        self.validate("appstreamcli", "validate", "--no-net", metainfo)
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', metainfo.read_text())

    def test_licences_credit_the_pictures_and_the_voice(self):
        licences = self.prefix / "share/doc/numberpond/licences"
        self.assertIn("MIT", (licences / "voice.txt").read_text())
        self.assertTrue((licences / "picture-pack.txt").is_file())


if __name__ == "__main__":
    unittest.main()
