"""Things to tap, and the marks and lettering on them."""

from builder import recipe, text_width

from .palette import QUALITIES, darker, lighter, mix
from .strokes import (GILT, OUTLINE, box, disc, emblem, enamel, fret_corners, gilt_edged, halo, icon_and_words, metal,
                      oval, path, placed, polar, polygon, roughened, shadowed, shape, star_points, stretched, words)

_HEADINGS = {"right": 0, "down": 90, "left": 180, "up": 270}
_SIGNS = {"close": "M-1-1L1 1M1-1L-1 1", "plus": "M-1.2 0H1.2M0-1.2V1.2", "minus": "M-1.2 0H1.2",
          "tick": "M-1.2 0L-.3 .9L1.2-1", "back": "M-.1-1.1L-1.2 0L-.1 1.1M-1.1 0H1.2"}


def _rim(tone):
    return metal("silver") if tone == "grey" else GILT


def _gloss(w, h, inset, radius):
    return shape("rect", [("white", 0.26), ("white", 0.04)], x=inset, y=inset, width=w - 2 * inset,
                 height=h / 2 - inset, rx=radius)


def _sign(name, x, y, size, paint=GILT):
    def line(tone, width):
        # The invisible square gives the gradient a height to run over.
        return path(_SIGNS[name] + "M0-1.2M0 1.2", stroke=tone, line=width)

    return placed(line(OUTLINE, 0.85) + line(paint[1] if name == "minus" else paint, 0.55), x, y, size / 3.3)


@recipe
def button(w, h, text="", tone="red", icon=None, size=None):
    radius = min(11, h / 4)
    studs = "".join(polygon(star_points(x, h / 2, 3.5, 2.2, 2), "gold", opacity=0.9) for x in (13, w - 13) if w > 2.3 * h)
    fill = [lighter(tone, 0.14), tone, darker(tone, 0.34)]
    return (gilt_edged(w, h, radius, fill, edge=2, margin=2, rim=_rim(tone)) + _gloss(w, h, 6, radius - 4) + studs
            + icon_and_words(icon, text, w / 2, h / 2, w - (36 if studs else 16), h - 14,
                             "#d8d5cd" if tone == "grey" else "cream", darker(tone, 0.72), size or min(26, h * 0.44)))


@recipe
def tab(w, h, text="", selected=False, icon=None, tone="red"):
    outline = f"M3 {h - 1}V14Q3 3 14 3H{w - 14}Q{w - 3} 3 {w - 3} 14V{h - 1}Z"
    fill = enamel(tone) if selected else enamel(mix("lacquer", "wood", 0.3))
    return (path(outline, fill, stroke=OUTLINE, line=4)
            + path(outline, stroke=GILT if selected else darker("bronze", 0.2), line=2)
            + (_gloss(w, h, 6, 8) if selected else "")
            + icon_and_words(icon, text, w / 2, h / 2 + 1, w - 18, h - 12, GILT if selected else "#cdb892",
                             size=min(22, h * 0.48)))


@recipe
def frame(w, h, quality=None, tone="bronze", icon=None, round=False, hollow=False):
    tone = QUALITIES[quality - 1] if quality else tone
    radius = h / 2 if round else 9
    inside = "" if hollow else (
        box(w, h, 3, radius, darker(tone, 0.82)) + halo(w / 2, h / 2, w * 0.48, h * 0.48, tone, 0.4 if quality else 0.08))
    hint = placed(emblem(icon, w / 2, h / 2, h * 0.56, "bronze", None), opacity=0.6) if icon else ""
    rim = metal(tone) if quality or hollow else [darker(tone, 0.15), darker(tone, 0.45)]
    return (inside + hint + box(w, h, 3.5, radius, stroke=OUTLINE, line=5.5) + box(w, h, 3.5, radius, stroke=rim, line=3.2)
            + ("" if round or not quality else fret_corners(w, h, 3, 11, lighter(tone, 0.7))))


@recipe
def icon(w, h, name, tone="gold", flip=False, rotate=0, opacity=1, glow=None):
    side = min(w, h) * (0.72 if glow else 1) - 5
    light = halo(w / 2, h / 2, w / 2, h / 2, glow) if glow else ""
    return light + shadowed(placed(emblem(name, 0, 0, side, metal(tone)), w / 2, h / 2 - 0.5, 1, rotate, flip, opacity), 1, 1)


@recipe
def medallion(w, h, icon=None, text="", tone="red", sign=None):
    caption = min(26, h * 0.28) if text else 0
    radius = min(w, h - caption * 0.45) / 2 - 3
    x, y = w / 2, radius + 2
    studs = "".join(disc(*polar(x, y, radius * 0.94, turn), radius * 0.03, darker("amber"))
                    for turn in range(0, 360, 20) if radius > 26)
    body = (shadowed(disc(x, y, radius, _rim(tone), stroke=OUTLINE, line=1.2)) + studs
            + disc(x, y, radius * 0.87, enamel(tone), stroke=OUTLINE)
            + oval(x, y - radius * 0.42, radius * 0.58, radius * 0.38, [("white", 0.22), ("white", 0)]))
    mark = emblem(icon, x, y - caption * 0.08, radius * 1.24, _rim(tone)) if icon else ""
    mark += _sign(sign, x, y, radius * 1.1) if sign else ""
    label = shadowed(words(text, x, h - caption / 2 - 1, w, caption, "cream", size=18), 1, 1, opacity=0.9) if text else ""
    return body + mark + label


@recipe
def sign(w, h, name="tick", tone="gold"):
    return _sign(name, w / 2, h / 2, min(w, h), metal(tone))


@recipe
def lettering(w, h, text, tone="gold", icon=None, align="center", size=None, outline=OUTLINE):
    if tone == "ink":
        return icon_and_words(icon, text, w / 2, h / 2, w, h, "ink", None, size, align)
    return shadowed(icon_and_words(icon, text, w / 2, h / 2 - 0.5, w - 2, h - 2, metal(tone), outline, size, align), 0.8, 1)


@recipe
def badge(w, h, text="", tone="vermilion", icon=None):
    return (box(w, h, 1.5, h / 2, enamel(tone), stroke=OUTLINE, line=3) + box(w, h, 1.5, h / 2, stroke=GILT, line=1.5)
            + icon_and_words(icon, text, w / 2, h / 2, w - h * 0.3, h * 0.74, outline=darker(tone, 0.7)))


@recipe
def stamp(w, h, text, tone="vermilion", rotate=-10):
    wide, tall = w * 0.88, h * 0.94 - w * abs(rotate) / 62
    seal = box(wide, tall, 1, 5, tone) + box(wide, tall, 4.5, 3, stroke="cream", line=1.4)
    face = roughened(seal, 2.5, "0.2") + words(text, wide / 2, tall / 2, wide - 14, tall - 10, outline=None)
    return shadowed(placed(placed(face, -wide / 2, -tall / 2), w / 2, h / 2, rotate=rotate))


@recipe
def arrow(w, h, heading="right", tone="gold", shaft=False):
    outline = "M8 37H50V14L93 50L50 86V63H8Z" if shaft else "M18 8L88 50L18 92Q44 50 18 8Z"
    drawn = placed(placed(path(outline, metal(tone), stroke=OUTLINE, line=4), -50, -50), 50, 50, rotate=_HEADINGS[heading])
    return shadowed(stretched(drawn, w, h), 1, 1)


@recipe
def star(w, h, tone="gold"):
    points = star_points(50, 53, 46, 22, 5)
    facets = "".join(polygon([(50, 53), points[index], points[index + 1]], darker(tone), opacity=0.3)
                     for index in range(0, 10, 2))
    return stretched(polygon(points, metal(tone), stroke=OUTLINE, line=4) + facets, w, h)


@recipe
def coin(w, h, tone="gold"):
    marks = "".join(disc(*polar(50, 50, 26, turn), 4.5, darker(tone, 0.4)) for turn in range(0, 360, 90))
    return stretched(disc(50, 50, 45, metal(tone), stroke=OUTLINE, line=4) + marks
                     + disc(50, 50, 36, stroke=darker(tone, 0.4), line=3) + box(100, 100, 38, 2, OUTLINE), w, h)


@recipe
def ingot(w, h, tone="gold"):
    edge = dict(stroke=darker("amber", 0.7), line=4)
    return stretched(oval(50, 44, 40, 13, darker(tone, 0.3), **edge) + oval(50, 42, 22, 23, metal(tone), **edge)
                     + path("M4 32Q28 54 50 54T96 32Q92 66 74 80Q50 88 26 80Q8 66 4 32Z", metal(tone), **edge)
                     + oval(43, 31, 7, 4, "white", opacity=0.8), w, h)


@recipe
def gourd(w, h, tone="purple"):
    edge = dict(stroke=OUTLINE, line=1.6)
    flask = path("M45 13C28 20 30 39 41 45C14 54 16 96 50 96S86 54 59 45C70 39 72 20 55 13Z", metal(tone), **edge)
    cord = path("M40 45Q50 50 60 45M58 47Q74 50 78 68M58 47Q66 56 66 70", stroke="vermilion", line=3)
    drawing = (path("M44 4H56L55 14H45Z", GILT, **edge) + flask + oval(37, 63, 4, 8, "white", opacity=0.35)
               + emblem("yin-yang", 50, 73, 24) + cord)
    side = min(w * 1.3, h)
    return shadowed(placed(drawing, (w - side) / 2, (h - side) / 2, side / 100))


@recipe
def digits(w, h, text="0123456789", tone="gold"):
    """One row of equally wide glyphs."""
    text = str(text)
    cell = w / len(text)
    size = min(h * 1.05, (cell - 2) / text_width("0", 1))
    return "".join(words(glyph, cell * (index + 0.5), h / 2, cell + 2, h * 1.3, metal(tone), size=size)
                   for index, glyph in enumerate(text))
