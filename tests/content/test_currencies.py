"""Holds each currency to one picture: beside every amount of it that a layout shows, among rewards, in the mail and
as the price of the treasure house's goods."""

import importlib.util
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "build/assets"
# By its file: the builder's package would bring in what draws the pictures.
_spec = importlib.util.spec_from_file_location("manifest", ROOT / "tools/content/builder/manifest.py")
manifest = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(manifest)

PRESTIGE, COINS = "prestige", "prestige coins"
#: The one picture of each currency in the layouts.
PICTURES = {PRESTIGE: "common/shengwang_coin.png", COINS: "common/shengwangbi.png"}
#: Pictures that the game shows for a currency, which draw the same at another size.
COPIES = {"item/prestige.png": PRESTIGE, "mystery/shengwang.png": PRESTIGE}
#: What the amount beside a currency's picture counts, by the picture's own name or else by the label beside it.
COUNTS = {
    "myShengmangNum": PRESTIGE, "shengwang_Label": PRESTIGE, "shengwangNum": PRESTIGE, "jiangliLabel_2": PRESTIGE,
    "shengwang_label": PRESTIGE, "iv_swicon": PRESTIGE,
    "coin_label": COINS, "goodsPrice": COINS,
}


def drawings():
    """What each picture of the manifests draws, its size left out, by the picture's path."""
    drawn = {}
    for source in (ROOT / "content/pictures").glob("*.txt"):
        for line in source.read_text("utf-8").splitlines():
            for path, kind, *words in manifest.expand(line):
                drawn[path] = (kind, tuple(sorted(word for word in words if "=" in word)))
    return drawn


def currency_pictures():
    """Every picture that draws what a currency's picture draws, with that currency."""
    drawn = drawings()
    looks = {drawn[picture]: currency for currency, picture in PICTURES.items()}
    return {path: looks[look] for path, look in drawn.items() if look in looks}


def amounts():
    """Each picture of a currency that a layout places, with the name of what it stands for."""
    pictures = currency_pictures()
    for layout in sorted(ASSETS.glob("*.csb")):
        for parent in ET.parse(layout).iter():
            for child in parent:
                if child.get("image") not in pictures:
                    continue
                labels = [other.get("name") for other in parent if other.tag == "label"]
                counted = child.get("name") if child.get("name") in COUNTS else (labels[0] if len(labels) == 1 else None)
                yield layout.name, counted, child.get("image")


class CurrencyPictureTest(unittest.TestCase):
    def test_the_currencies_look_apart_and_their_copies_alike(self):
        drawn = drawings()
        self.assertNotEqual(drawn[PICTURES[PRESTIGE]], drawn[PICTURES[COINS]])
        for copy, currency in COPIES.items():
            with self.subTest(copy=copy):
                self.assertEqual(drawn[copy], drawn[PICTURES[currency]])

    def test_every_amount_stands_beside_the_picture_of_its_currency(self):
        seen = set()
        for layout, counted, picture in amounts():
            with self.subTest(layout=layout, amount=counted):
                self.assertIn(counted, COUNTS, f"{picture} stands beside an amount that COUNTS does not name")
                self.assertEqual(picture, PICTURES[COUNTS[counted]])
                seen.add(COUNTS[counted])
        self.assertEqual(seen, {PRESTIGE, COINS})

    def test_the_treasure_house_prices_its_goods_in_prestige_coins(self):
        goods = [row for row in ET.parse(ASSETS / "config/prestigeExchange.xml").getroot() if row.get("prestigeCoin")]
        self.assertTrue(goods)
        for row in goods:
            with self.subTest(row=row.get("id")):
                self.assertEqual(f"common/{row.get('img')}.png", PICTURES[COINS])


if __name__ == "__main__":
    unittest.main()
