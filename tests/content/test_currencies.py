"""Holds each currency and item to one picture: beside every amount of a currency that a layout shows, among rewards,
in the mail and as the price of the treasure house's goods, and wherever the game shows an item by a picture of its
own."""

import importlib.util
import itertools
import math
import struct
import unittest
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "build/assets"
# By its file: the builder's package would bring in what draws the pictures.
_spec = importlib.util.spec_from_file_location("manifest", ROOT / "tools/content/builder/manifest.py")
manifest = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(manifest)

PRESTIGE, COINS, GOLD, YUANBAO = "prestige", "prestige coins", "gold", "yuanbao"
#: The one picture of each currency in the layouts.
PICTURES = {PRESTIGE: "common/shengwang_coin.png", COINS: "common/shengwangbi.png"}
#: The same for the currencies that the amounts below leave out.
OTHER_PICTURES = {GOLD: "common/main_jingbi.png", YUANBAO: "common/main_yuanbao_icon.png"}
STONE, BOOST_SCROLL, SPIRIT_STONE, SHARD, SMALL_PILL = 411005, 411006, 411007, 411008, 411023
#: Other pictures that the game shows for a currency, which draw the same at another size.
COPIES = {
    "item/prestige.png": PRESTIGE, "mystery/shengwang.png": PRESTIGE, "common/common_shengwang.png": PRESTIGE,
    "item/gold.png": GOLD, "common/common_jingbi_icon.png": GOLD, "common/common_duijinbi.png": GOLD,
    "item/yuanbao.png": YUANBAO,
}
#: Pictures that the game shows for an item, by the item's id, in place of the picture of its row.
ITEM_COPIES = {
    "common/qianghua_stone.png": STONE, "qianghua/qianghua_stone.png": STONE, "qianghua/zengfuhsu.png": BOOST_SCROLL,
    "common/shenglingshi_tag.png": SPIRIT_STONE, "common/fabaosuipian.png": SHARD, "lianhua/fabaosuipian.png": SHARD,
    "common/xiaohuandan_icon.png": SMALL_PILL,
    **{f"common/hun_{quality}.png": 411000 + quality for quality in range(1, 5)},
}
#: What the amount beside a currency's picture counts, by the picture's own name or else by the label beside it.
COUNTS = {
    "myShengmangNum": PRESTIGE, "shengwang_Label": PRESTIGE, "shengwangNum": PRESTIGE, "jiangliLabel_2": PRESTIGE,
    "shengwang_label": PRESTIGE, "iv_swicon": PRESTIGE,
    "coin_label": COINS, "goodsPrice": COINS,
}
#: The items' pictures are drawn from the tables, not by manifest lines, so they are compared as the player would see
#: them small: as so many squares a side, each of one colour.
SQUARES = 16
#: How far apart, out of 1, two pictures may look and still be the same drawing at two sizes. The same item comes to
#: at most 0.011 apart, and no two items come closer than 0.04.
ALIKE = 0.025


def _rows(path):
    """The width and height of a PNG of 8-bit RGBA, as the builder writes them, and its rows of bytes."""
    data, chunks, at = path.read_bytes(), {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert (depth, colour, interlace) == (8, 6, 0), f"{path} is not a PNG of 8-bit RGBA"
    raw, stride, rows = zlib.decompress(chunks[b"IDAT"]), width * 4, []
    above = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left, up, corner = (row[x - 4] if x >= 4 else 0), above[x], (above[x - 4] if x >= 4 else 0)
            nearest = min((left, up, corner), key=lambda near: abs(left + up - corner - near))
            row[x] = (row[x] + (0, left, up, (left + up) // 2, nearest)[kind]) & 255
        rows.append(row)
        above = row
    return width, height, rows


def _shares(length):
    """For each pixel along a side, the share of it that falls into each square."""
    shares = []
    for pixel in range(length):
        low, high = pixel * SQUARES / length, (pixel + 1) * SQUARES / length
        shares.append({square: min(high, square + 1) - max(low, square)
                       for square in range(int(low), min(SQUARES, math.ceil(high)))})
    return shares


def seen_small(path):
    """The picture as SQUARES x SQUARES colours, each the mean of what falls into it, transparency weighed in."""
    width, height, rows = _rows(ASSETS / path)
    across, down = _shares(width), _shares(height)
    squares = [[0.0] * 4 for _ in range(SQUARES * SQUARES)]
    for y, row in enumerate(rows):
        for x in range(width):
            red, green, blue, alpha = row[4 * x:4 * x + 4]
            colour = (red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha)
            for square_y, share_y in down[y].items():
                for square_x, share_x in across[x].items():
                    square = squares[square_y * SQUARES + square_x]
                    for channel, value in enumerate(colour):
                        square[channel] += value * share_x * share_y
    return squares


def unlikeness(first, second):
    """How far apart two pictures look, from 0 for the same to 1."""
    pairs = zip(itertools.chain(*seen_small(first)), itertools.chain(*seen_small(second)))
    return sum(abs(one - other) for one, other in pairs) / (SQUARES * SQUARES * 4 * 255)


def item_pictures():
    """The picture of each item's row, by the item's id."""
    rows = ET.parse(ASSETS / "config/item.xml").getroot()
    return {int(row.get("id")): f"item/{row.get('img')}.png" for row in rows}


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
        drawn, pictures = drawings(), {**PICTURES, **OTHER_PICTURES}
        for first, second in itertools.combinations(pictures, 2):
            with self.subTest(currencies=(first, second)):
                self.assertNotEqual(drawn[pictures[first]], drawn[pictures[second]])
        for copy, currency in COPIES.items():
            with self.subTest(copy=copy):
                self.assertEqual(drawn[copy], drawn[pictures[currency]])

    def test_an_item_looks_as_its_row_wherever_the_game_shows_it(self):
        own = item_pictures()
        for copy, item in ITEM_COPIES.items():
            with self.subTest(copy=copy):
                self.assertLess(unlikeness(copy, own[item]), ALIKE, f"{copy} draws otherwise than {own[item]}")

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
