"""The furnace of the eight trigrams."""

from builder import recipe

from .palette import darker, lighter
from .strokes import GILT, OUTLINE, disc, oval, path, placed, polar, shadowed, stretched

BRONZE = [darker("bronze", 0.65), "bronze", lighter("bronze", 0.2), darker("bronze", 0.3), darker("bronze", 0.7)]
EDGE = dict(stroke=OUTLINE, line=0.7)


def _cast(outline):
    return path(outline, BRONZE, direction="right", **EDGE)


def _trigram(number, degrees):
    """Three lines, whole or broken by the bits of `number`."""
    lines = "".join(f"M-3 {y}H3" if number >> bit & 1 else f"M-3 {y}H-.7M.7 {y}H3" for bit, y in enumerate((-1.4, 0, 1.4)))
    return placed(path(lines, stroke="gold", line=0.9), *polar(50, 55, 20.5, degrees), rotate=degrees)


@recipe
def furnace(w, h):
    """A bronze vessel on three legs, with a round mouth in its belly for the fire."""
    side = _cast("M22 44C6 46 4 30 6 18L12 19C11 29 12 37 24 36Z") + _cast("M24 72C16 80 22 88 13 96H27C31 90 32 85 38 81Z")
    body = (_cast("M44 80H56L54 93H46Z") + side + placed(side, 100, flip=True)
            + _cast("M28 27C8 40 10 84 50 85C90 84 92 40 72 27Z")
            + _cast("M27 24C32 14 42 15 44 9H56C58 15 68 14 73 24Z") + oval(50, 7, 5, 4, GILT, **EDGE)
            + path("M20 21Q24 24 28 23H72Q76 24 80 21Q79 29 72 29H28Q21 29 20 21Z", GILT, **EDGE))
    mouth = (disc(50, 55, 24.5, darker("bronze", 0.7), stroke=GILT, line=0.9)
             + "".join(_trigram(number, 45 * number) for number in range(8))
             + disc(50, 55, 16.5, ["#1c0a06", "#7a1f0c", "#e8701c"], stroke=GILT, line=1.2))
    return shadowed(stretched(body + mouth, w, h), 3, 3)
