"""Holds the texts of the built layouts and tables to one way of writing an item's count and a level."""

import re
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "build/assets"
#: A count follows its name straight after the sign, "Iron Sword×3"; a level is "lv.12".
OTHER_FORMS = {"count": re.compile(r"[Xx] ?%d|X ?\d| ×(%d|\d)"), "level": re.compile(r"\bL[vV]\b|\bLv\.")}


def texts():
    for layout in ASSETS.glob("*.csb"):
        for element in ET.parse(layout).iter():
            if element.get("text"):
                yield layout.name, element.get("text")
    for row in ET.parse(ASSETS / "config/language.xml").getroot():
        yield f"language text {row.get('id')}", row.get("chinese", "")


class TextFormTest(unittest.TestCase):
    def test_counts_and_levels_are_written_one_way(self):
        for where, text in texts():
            for form, pattern in OTHER_FORMS.items():
                with self.subTest(where=where, form=form):
                    self.assertIsNone(pattern.search(text), text)


if __name__ == "__main__":
    unittest.main()
