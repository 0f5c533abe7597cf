"""The money tree."""

import math
import random

from builder import recipe

from .strokes import OUTLINE, disc, halo, oval, path, placed, shape

#: The middles and half widths of its cloud-pruned crowns, on a drawing of 420 by 420.
CROWNS = ((210, 62, 92), (112, 128, 84), (312, 122, 86), (206, 158, 70), (76, 214, 66), (342, 208, 68))
_BOUGHS = (("M208 410C186 350 238 310 210 250S196 140 210 70", 30), ("M214 300C170 270 110 280 80 220", 14),
           ("M212 268C260 250 320 270 342 214", 14), ("M204 220C170 190 130 180 114 134", 12),
           ("M204 200C250 180 296 172 312 128", 12))


def _coin(x, y):
    return (disc(x, y, 11, ["#ffe9a0", "gold", "amber"], stroke=OUTLINE, line=1.2)
            + shape("rect", "#4a2c12", x=x - 3.2, y=y - 3.2, width=6.4, height=6.4))


def _crown(x, y, reach, chance):
    tufts = [(x + reach * 0.72 * math.cos(turn), y + reach * 0.24 * math.sin(turn), reach * chance.uniform(0.3, 0.38))
             for turn in (math.tau * step / 9 - math.pi / 2 for step in (0, 8, 1, 7, 2, 6, 3, 5, 4))]
    leaves = "".join(oval(left, top, size, size * 0.72, ["#7cc06a", "#2c7a4a", "#174a34"], stroke=OUTLINE, line=1.2)
                     for left, top, size in tufts)
    strings = "".join(path(f"M{left} {top}v{drop}", stroke="vermilion", line=2) + _coin(left, top + drop)
                      for left, top, size in tufts[5:] for drop in [size * 0.7 + chance.uniform(10, 26)])
    return strings + leaves + "".join(_coin(left, top - 3) for left, top, _ in tufts[:5:2] + tufts[5:7])


@recipe
def moneytree(w, h):
    """A tree hung with coins on red strings."""
    chance = random.Random(len(CROWNS))
    wood = "".join(path(line, stroke=tone, line=width + rim) for tone, rim in ((OUTLINE, 3), ("wood", 0)) for line, width in _BOUGHS)
    roots = path("M150 416Q192 404 192 366H222Q226 404 270 416Z", "wood")
    hoard = "".join(_coin(210 + side * (22 + 15 * step), 406 - step % 2 * 9) for side in (-1, 1) for step in range(5))
    drawing = halo(210, 170, 205, 165, "gold", 0.5) + wood + roots + hoard + "".join(_crown(*each, chance) for each in CROWNS)
    return placed(drawing, 0, 0, min(w, h) / 420)
