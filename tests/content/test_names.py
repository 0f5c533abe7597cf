"""Holds a thing to one name, whether the player reads it in a text of the tables or drawn in a picture."""

import importlib.util
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# By its file: the builder's package would bring in what draws the pictures.
_spec = importlib.util.spec_from_file_location("manifest", ROOT / "tools/content/builder/manifest.py")
manifest = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(manifest)

#: A picture's lettering and the text of the language table that names the same thing.
SAME_NAME = {
    "common/tag_life.png": 15, "common/tag_atk.png": 16, "common/tag_fangyu.png": 17, "common/tag_baoji.png": 18,
    "common/tag_renxing.png": 19, "common/tag_mingzhong.png": 20, "common/tag_shanbi.png": 21,
    "common/tag_gedang.png": 22,
    "common/tag_lingquchenggong.png": 123,
}


def language(number):
    table = ET.parse(ROOT / "build/assets/config/language.xml").getroot()
    return next(row.get("chinese") for row in table if row.get("id") == str(number))


def letterings():
    """The text drawn in each picture of the manifests, by the picture's path."""
    drawn = {}
    for source in (ROOT / "content/pictures").glob("*.txt"):
        for line in source.read_text("utf-8").splitlines():
            for path, *description in manifest.expand(line):
                drawn[path] = dict(word.split("=", 1) for word in description if "=" in word).get("text")
    return drawn


class NameTest(unittest.TestCase):
    def test_a_picture_names_a_thing_as_the_texts_do(self):
        drawn = letterings()
        for picture, text in SAME_NAME.items():
            with self.subTest(picture=picture):
                self.assertEqual(drawn[picture], language(text))

    def test_a_line_from_the_general_tab_is_tagged_as_its_hearers_see_it(self):
        # What the player says on the general tab goes out as world chat, and comes to everyone else so.
        self.assertEqual(language(102), language(99))


if __name__ == "__main__":
    unittest.main()
