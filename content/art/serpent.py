"""Jiuying, the nine-headed serpent. It faces right and lies on the origin; half its heads spit fire, half water."""

from .heads import dragon
from .leather import GOLD, ORANGE, RED, SKY, TEAL, WHITE, piece, rivet, strip
from .pen import curve, line, place, polyline
from .puppet import Limb, Look

SERPENT_FRAME = (-170, -290, 340, 300)
SERPENT_FACE = (-22, -238, 96, 96)
HIDE = "#41406e"
# Where each neck ends, from the root of the necks; the farthest first.
NECK_ENDS = ((-98, -116), (-62, -168), (-4, -194), (62, -176), (106, -122), (-46, -92), (104, -56), (18, -132),
             (44, -72))


def _coil(dye, *points):
    spine = polyline(curve([point[:2] for point in points[:-1]]))
    return strip(dye, *points, punch="scales") + line(spine, GOLD, 2.5, stroke_dasharray="1 7")


def _loop(half):
    """One turn of the coiled body, seen from the side."""
    end = half - 18
    return (piece(f"M{-end} -18Q0 0 {end} -18C{half + 8} -18 {half + 8} 16 {end} 20Q0 38 {-end} 20"
                  f"C{-half - 8} 16 {-half - 8} -18 {-end} -18Z", HIDE, "scales", 1.8)
            + strip(GOLD, (-end - 8, 14, 0), (-end / 2, 22, 8), (end / 2, 22, 8), (end + 8, 14, 0))
            + rivet(-end, 0) + rivet(end, 0))


def serpent_limbs():
    tail = (piece("M-64-64C-90-76-78-100-60-116C-60-98-40-90-52-66Z", RED, "fur")
            + _coil(HIDE, (20, 4, 40), (-34, 0, 32), (-62, -28, 20), (-58, -62, 10), (-58, -78, 0)))
    parts = [Limb("body", "", ""), Limb("tail", "body", tail, -78, -26)]
    for index, (x, y) in enumerate(NECK_ENDS):
        skin, mane = (("#c8452e", ORANGE), (TEAL, SKY))[index % 2]
        neck = _coil(skin, (x * .2, 14, 28), (x * .5 + 8, y * .35, 23), (x * .8 - 26, y * .75, 19), (x - 10, y + 4, 17),
                     (x, y, 15))
        face = dragon(Look("dragon", "bare", skin, WHITE, skin=skin, hair=mane)) + rivet(-8, 6)
        parts += [Limb(f"neck{index}", "body", neck, 0, -56),
                  Limb(f"head{index}", f"neck{index}", place(face, scale=.92), x, y, 8)]
    coils = "".join(place(_loop(half), 0, y) for half, y in ((112, -26), (92, -50), (66, -72)))
    return [*parts, Limb("coils", "body", coils)]
