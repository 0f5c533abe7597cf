"""The shapes of battle effects. Those that fly point right; those that rise stand on the picture's foot."""

import math

from builder import ContentError, recipe
from content.art.landscape import flame
from content.art.pen import around, circle_path, disc, fill, glow, line, place, polyline, taper

from .palette import color, darker, lighter
from .strokes import star_points, stretched


def _inked(outline, tone, core=""):
    """A bright shape with a dark edge, so that it shows on paper skies as well as at night."""
    return (line(outline, tone, 6, opacity=.25) + fill(outline, tone, stroke=darker(tone, .5), stroke_width=1)
            + (fill(core, lighter(tone, .85)) if core else ""))


def _slash(tone):
    return _inked("M22 5C100 10 108 78 34 95C80 70 78 28 22 5Z", tone, "M34 8C96 18 100 74 44 90C86 68 84 28 34 8Z")


def _claws(tone):
    return "".join(_inked(taper((x, 8, 0), (x + 22, 44, 9), (x + 28, 92, 0)), tone,
                          taper((x + 3, 14, 0), (x + 22, 44, 4), (x + 28, 84, 0))) for x in (14, 35, 56))


def _burst(tone):
    def star(reach):
        points = star_points(0, 0, reach, reach * .3, 10)
        return polyline([(50 + x * (1 - index % 4 * .16), 50 + y * (1 - index % 4 * .16))
                         for index, (x, y) in enumerate(points)], True)

    return glow(50, 50, 46, 46, tone, .8) + _inked(star(45), tone, star(30))


def _ring(tone):
    rim = circle_path(50, 50, 43)
    return line(rim, tone, 11, opacity=.25) + line(rim, tone, 5) + line(rim, lighter(tone, .85), 1.8)


def _seal(tone):
    """The eight trigrams around the two poles."""
    bars = "".join(place(line("".join(f"M-8 {y}h6m4 0h6" if number >> bit & 1 else f"M-8 {y}h16"
                                      for bit, y in enumerate((-36, -31, -26))), lighter(tone, .6), 2.2),
                                      turn=45 * number)
                   for number in range(8))
    poles = disc(0, 0, 17, darker(tone)) + fill("M0-17A17 17 0 0 1 0 17A8 8 0 0 1 0 0A8 8 0 0 0 0-17Z",
                                                lighter(tone, .8))
    return disc(50, 50, 43, darker(tone, .2), opacity=.55) + _ring(tone) + place(bars + poles, 50, 50)


def _bolt(tone):
    fork = "M54 3L36 24L62 34L34 58L60 66L48 97M62 34L84 48L78 60M36 24L16 38M34 58L20 76"
    return line(fork, tone, 9, opacity=.3) + line(fork, tone, 4.5) + line(fork, "#ffffff", 2)


def _flame(tone):
    return glow(50, 66, 48, 34, tone, .7) + place(flame(tone, lighter(tone, .7)), 48, 97, .94, stroke=darker(tone, .3),
                                                  stroke_width=.7)


def _spikes(tone):
    shard = _inked("M-9 0L-11-50L0-86L10-46L8 0Z", tone, "M-7 0L-9-49L0-82L-1 0Z")
    return "".join(place(shard, 50 + turn * .4, 94, size, turn) for turn,
                   size in ((-34, .6), (32, .66), (-14, .8), (4, 1)))


def _wave(tone):
    foam = "".join(disc(x, y, r, "#ffffff", stroke=tone, stroke_width=.8)
                   for x, y, r in ((44, 17, 5), (54, 12, 6), (66, 12, 7), (78, 17, 7), (86, 27, 6), (86, 37, 5),
                                   (79, 42, 3)))
    return (_inked("M4 94C26 78 20 14 62 12C88 12 92 38 78 40C58 24 48 70 96 94Z", tone)
            + line("M20 90C36 70 32 26 60 21M36 91C44 70 40 44 54 32M56 91Q48 78 49 62", lighter(tone, .8), 2) + foam)


def _whirl(tone):
    arm = taper(*((math.cos(step * .6) * (4 + step * 5.6), math.sin(step * .6) * (4 + step * 5.6),
                   9 * math.sin(math.pi * step / 7)) for step in range(8)))
    return glow(50, 50, 40, 40, tone, .6) + place(around(_inked(arm, lighter(tone)), 4), 50, 50)


def _lotus(tone):
    petal = _inked("M0 0C-18-18-12-42 0-56C12-42 18-18 0 0Z", lighter(tone, .2), "M0-4C-9-18-6-34 0-44C6-34 9-18 0-4Z")
    return "".join(place(petal, 50, 88, size, turn)
                   for turn, size in ((-80, .78), (80, .78), (-52, .95), (52, .95), (-25, 1.15), (25, 1.15), (0, 1.3)))


SHAPES = {
    "slash": _slash, "claws": _claws, "burst": _burst, "ring": _ring, "seal": _seal, "bolt": _bolt, "flame": _flame,
    "spikes": _spikes, "wave": _wave, "whirl": _whirl, "lotus": _lotus,
    "glow": lambda tone: glow(50, 50, 50, 50, tone, core=lighter(tone, .8)),
    "star": lambda tone: glow(50, 50, 40, 40, tone)
    + _inked(polyline(star_points(50, 50, 44, 11, 4), True), lighter(tone, .6)),
    "petal": lambda tone: _inked("M8 50C30 14 70 18 92 40L80 50L92 60C70 82 30 86 8 50Z", lighter(tone, .3)),
    "rock": lambda tone: _inked("M10 60L24 20L62 10L90 40L80 82L38 90Z", darker(tone, .25),
                                "M26 23L60 14L70 34L36 42Z"),
    "dart": lambda tone: glow(60, 50, 40, 44, tone)
    + _inked("M4 50L70 42L66 22L96 50L66 78L70 58Z", tone, "M20 50L74 45L90 50L74 55Z"),
    "comet": lambda tone: _inked("M4 50L34 42L22 28L70 26C100 26 100 74 70 74L22 72L34 58Z", tone,
                                 "M34 50L72 36C90 36 90 64 72 64Z"),
    "rise": lambda tone: _inked("M50 8L88 48H66V92H34V48H12Z", tone, "M50 20L70 42H56V84H44V42H30Z"),
}


@recipe
def effect(w, h, shape, tone="gold"):
    """One of the battle's effect shapes, stretched to fill the picture."""
    if shape not in SHAPES:
        raise ContentError(f"unknown shape '{shape}'; there are {', '.join(SHAPES)}")
    return stretched(SHAPES[shape](color(tone)), w, h)
