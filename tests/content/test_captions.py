"""Holds the built layouts to a level written as one word, "lv.60", where a caption stands before its number."""

import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "build/assets"
CAPTION = "lv."


def captions():
    """Each "lv." label that a layout places, with the label that follows it."""
    for layout in sorted(ASSETS.glob("*.csb")):
        for parent in ET.parse(layout).iter():
            children = list(parent)
            for place, child in enumerate(children):
                # One at the parent's origin is placed by the game, beside whatever it names.
                placed_by_game = float(child.get("x", 0)) == 0 and float(child.get("y", 0)) == 0
                if child.tag == "label" and child.get("text") == CAPTION and not placed_by_game:
                    following = children[place + 1] if place + 1 < len(children) else None
                    yield layout.name, child, following


class LevelCaptionTest(unittest.TestCase):
    def test_a_caption_ends_where_its_number_begins(self):
        found = 0
        for where, caption, number in captions():
            found += 1
            with self.subTest(where=where, number=number is not None and number.get("name")):
                self.assertIsNotNone(number)
                self.assertEqual(number.tag, "label")
                self.assertEqual(caption.get("y"), number.get("y"), "on one line")
                self.assertEqual((caption.get("anchorX"), number.get("anchorX")), ("1", "0"),
                                 "the caption's right edge against the number's left")
                self.assertLessEqual(abs(float(caption.get("x")) - float(number.get("x"))), 2)
        self.assertGreater(found, 0)


if __name__ == "__main__":
    unittest.main()
