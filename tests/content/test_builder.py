"""Runs the content builder on small source folders."""

import json
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
KIT = "from content.kit import *\n"


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = self.folder / "content", self.folder / "assets"
        shutil.copytree(ROOT / "content/kit", self.source / "kit")
        for name in ("palette", "strokes", "surfaces"):
            self.write(f"recipes/{name}.py", (ROOT / f"content/recipes/{name}.py").read_text())

    def write(self, path, text):
        (self.source / path).parent.mkdir(parents=True, exist_ok=True)
        (self.source / path).write_text(text)

    def build(self, succeeds=True):
        result = subprocess.run(
            [sys.executable, ROOT / "tools/content/build.py", "--source", self.source, "--out", self.out],
            env={**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")}, capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def pictures(self):
        return {path.name: path.stat().st_mtime_ns for path in self.out.glob("*.png")}

    def test_makes_only_what_changed_or_is_missing_and_removes_what_is_stale(self):
        self.write("pictures/a.txt", "{kept,changed,dropped}.png flat 4 tone={red,blue,green}")
        self.build()
        before = self.pictures()
        self.write("pictures/a.txt", "{kept,changed}.png flat 4 tone={red,#010203}  # a comment")
        self.build()
        after = self.pictures()
        self.assertEqual(set(after), {"kept.png", "changed.png"})
        self.assertEqual(after["kept.png"], before["kept.png"])
        self.assertNotEqual(after["changed.png"], before["changed.png"])
        (self.out / "kept.png").unlink()
        self.build()
        self.assertEqual(set(self.pictures()), set(after))

    def test_a_broken_source_keeps_its_outputs_and_fails_every_run(self):
        self.write("pictures/a.txt", "a.png flat 4")
        self.build()
        self.write("pictures/a.txt", "a.png flat")
        self.build(succeeds=False)
        self.build(succeeds=False)
        self.assertIn("a.png", self.pictures())

    def test_errors_name_file_and_line(self):
        cases = {
            "pictures/recipe.txt": ("\na.png nothing 4", "unknown recipe"),
            "pictures/twice.txt": ("b.png flat 4\nb.png flat 5", "already defined"),
            "pictures/series.txt": ("\nc{1..3}.png flat {4,5}", "equally long"),
            "pictures/outside.txt": ("\n../d.png flat 4", "outside"),
            "pictures/svg.py": ("from builder import *\npicture('e.png', Picture(4, 4, '<g>'))", "rsvg-convert"),
            "tables/bad.xml": ("<root>\n<row></root>", "mismatched"),
            "layouts/missing.py": (KIT + "layout('a.csb', image('a', 'gone.png'))", "gone.png"),
            "layouts/typo.py": (KIT + "label('a', 'text', colour='red')", "colour"),
            "layouts/syntax.py": ("\nlayout(]", "parenthesis"),
            "animations/bone.py": (KIT + "armature('a.json', (4, 4), [], movement('m', 1, arm=spin(1)))", "no bone arm"),
        }
        for path, (text, _) in cases.items():
            self.write(path, text)
        errors = self.build(succeeds=False)
        for path, (_, complaint) in cases.items():
            with self.subTest(path):
                self.assertRegex(errors, f"{path}:2: error: .*{complaint}")

    def test_a_failed_fetch_of_the_icons_is_tried_once(self):
        self.write("recipes/controls.py", (ROOT / "content/recipes/controls.py").read_text())
        self.write("pictures/a.txt", "a.png icon 8 name=broadsword\nb.png icon 8 name=lamellar")
        tools = self.folder / "tools"
        tools.mkdir()
        (tools / "npm").write_text(f"#!/bin/sh\necho tried >> {tools}/tries\necho offline >&2\nexit 1\n")
        (tools / "npm").chmod(0o755)
        os.environ["PATH"], path = f"{tools}:{os.environ['PATH']}", os.environ["PATH"]
        self.addCleanup(os.environ.__setitem__, "PATH", path)
        errors = self.build(succeeds=False)
        self.assertRegex(errors, "a.txt:1: .*could not fetch the icon set .* offline")
        self.assertRegex(errors, "a.txt:2: .*could not fetch the icon set")
        self.assertEqual((tools / "tries").read_text(), "tried\n")

    def test_a_folder_of_tables_is_joined_in_name_order(self):
        self.write("tables/items/b.xml", '<items><item id="2"/></items>')
        self.write("tables/items/a.xml", '<items><item id="1"/></items>')
        self.build()
        root = ET.parse(self.out / "config/items.xml").getroot()
        self.assertEqual((root.tag, [row.get("id") for row in root]), ("items", ["1", "2"]))

    def test_an_armature_packs_each_picture_once_and_apart(self):
        self.write("animations/a.py", KIT + (
            "armature('fx/a.json', (8, 8), [bone('a', 'flat 6x9', 'flat 20x3'), bone('b', 'flat 6x9')])"))
        self.build()
        document = json.loads((self.out / "fx/a.json").read_text())
        sheet = plistlib.loads((self.out / document["sheet"]).read_bytes())
        first, second = (bone["pictures"] for bone in document["armatures"][0]["bones"])
        tall, wide = (sheet["frames"][name] for name in first)
        self.assertEqual(second, first[:1])
        self.assertEqual((tall["w"], tall["h"], wide["w"], wide["h"]), (6, 9, 20, 3))
        self.assertTrue(wide["x"] > tall["x"] + tall["w"] or wide["y"] > tall["y"] + tall["h"])
        self.assertTrue((self.out / sheet["texture"]).exists())


if __name__ == "__main__":
    unittest.main()
