"""Things that others stand on: panels, plates, ribbons, scrolls and bars."""

from builder import ContentError, recipe

from .palette import darker, lighter, mix
from .strokes import (GILT, OUTLINE, blurred, box, clipped, cloud_lines, disc, emblem, enamel, fret_corners, gilt_edged,
                      halo, icon_and_words, metal, oval, path, placed, polygon, roughened, shadowed, shape, words)


def _hills(w, h, tone):
    peaks = ((0.04, 0.9), (0.17, 0.55), (0.3, 0.3), (0.72, 0.35), (0.85, 1), (0.97, 0.6))
    tall, wide = min(130, h * 0.4), min(90, w * 0.16)
    return "".join(
        path(f"M{w * at - wide} {h}c{wide * 0.6} {-tall * rise * 0.3} {wide * 0.6} {-tall * rise} {wide} {-tall * rise}"
             f"s{wide * 0.4} {tall * rise * 0.7} {wide} {tall * rise}Z", [(tone, 0.1), (tone, 0)])
        for at, rise in peaks)


def _ornate(w, h, tone):
    trim = "wood" if tone == "paper" else "gold"
    fill = [lighter(tone, 0.3), tone, mix(tone, "wood", 0.18)] if tone == "paper" else enamel(tone)
    span = min(150, w * 0.3)
    motifs = (_hills(w, h, trim) + cloud_lines(w - span * 0.62, 48, span, trim, 0.09)
              + cloud_lines(span * 0.6, 62, span * 0.75, trim, 0.07, flip=True))
    return (gilt_edged(w, h, 12, fill, edge=3.5) + clipped(motifs, box(w, h, 13, 4, "white"))
            + box(w, h, 12.5, 3, stroke=trim, opacity=0.35) + fret_corners(w, h, 16.5, 16, trim, 0.85))


_PANELS = {
    "ornate": _ornate,
    "plain": lambda w, h, tone: gilt_edged(w, h, 9, enamel(tone), edge=1.5, margin=2),
    "row": lambda w, h, tone: (
        box(w, h, 1, 8, [mix(tone, "bronze", 0.3), mix(tone, "bronze", 0.1)], stroke=OUTLINE)
        + box(w, h, 2, 7, stroke=[("gold", 0.6), ("bronze", 0.3)])),
    "well": lambda w, h, tone: (
        box(w, h, 1, 8, darker(tone, 0.62), opacity=0.82) + box(w, h, 2.5, 7, stroke="black", line=2, opacity=0.25)
        + box(w, h, 0.5, 8, stroke="bronze", opacity=0.55)),
}


@recipe
def panel(w, h, tone="lacquer", style="ornate", opacity=1, text=""):
    if style not in _PANELS:
        raise ContentError(f"unknown panel style '{style}'; there are {', '.join(_PANELS)}")
    ink = ("ink", None) if tone == "paper" else ("cream", OUTLINE)
    return (placed(_PANELS[style](w, h, tone), opacity=opacity)
            + icon_and_words(None, text, w / 2, h / 2, w - 48, h - 24, *ink, size=22))


@recipe
def card(w, h, icon=None, text="", tone="red"):
    side = min(w * 0.72, h * 0.56)
    middle = h * (0.42 if text else 0.5)
    return (gilt_edged(w, h, 12, enamel(tone), edge=3.5)
            + clipped(_hills(w, h, "cream") + halo(w / 2, middle, side, side, "gold", 0.22), box(w, h, 8, 8, "white"))
            + fret_corners(w, h, 13, min(16, w / 9), opacity=0.7)
            + (shadowed(emblem(icon, w / 2, middle, side), 2.5, 3) if icon else "")
            + icon_and_words(None, text, w / 2, h * 0.82, w - 34, h * 0.2, size=26))


@recipe
def plate(w, h, tone="lacquer", text="", icon=None, opacity=0.85):
    return (box(w, h, 1, min(h / 2, 18), darker(tone, 0.5), opacity=opacity)
            + box(w, h, 1, min(h / 2, 18), stroke=["bronze", "gold"], line=1.2, opacity=0.8)
            + icon_and_words(icon, text, w / 2, h / 2, w - 16, h - 6, size=22))


def _fading(tone, opacity):
    return [(tone, 0), *[(tone, opacity)] * 4, (tone, 0)]


@recipe
def band(w, h, tone="black", text="", opacity=0.75, lines=True):
    edges = "".join(shape("rect", _fading("gold", 0.9), direction="right", y=y, width=w, height=1.2)
                    for y in (0, h - 1.2) if lines)
    return (box(w, h, 0, 0, _fading(tone, opacity), direction="right") + edges
            + icon_and_words(None, text, w / 2, h / 2, w * 0.76, h - 6, GILT, size=28))


@recipe
def divider(w, h, tone="gold"):
    x, y, r = w / 2, h / 2, min(h / 2, 5)
    return (shape("rect", _fading(tone, 0.6), direction="right", y=int(y) - 0.5, width=w, height=1.5)
            + polygon([(x - 2 * r, y), (x, y - r), (x + 2 * r, y), (x, y + r)], tone))


@recipe
def ribbon(w, h, text="", tone="red"):
    tail, top, bottom = h * 0.62, 3, h - 6
    middle = (top + bottom) / 2

    def tablet(inset):
        left, right, notch = tail + inset, w - tail - inset, h * 0.26
        return (f"M{left} {middle}Q{left + notch * 0.7} {middle - 4} {left + notch * 0.6} {top + inset + 6}"
                f"q0 -6 8 -6H{right - notch * 0.6 - 8}q8 0 8 6Q{right - notch * 0.7} {middle - 4} {right} {middle}"
                f"Q{right - notch * 0.7} {middle + 4} {right - notch * 0.6} {bottom - inset - 6}q0 6 -8 6"
                f"H{left + notch * 0.6 + 8}q-8 0 -8 -6Q{left + notch * 0.7} {middle + 4} {left} {middle}Z")

    wing = cloud_lines(0, 0, h * 1.3, OUTLINE, line=22) + cloud_lines(0, 0, h * 1.3, "gold", line=9)
    wings = placed(wing, h * 0.72, middle + 1, flip=True) + placed(wing, w - h * 0.72, middle + 1)
    body = wings + path(tablet(0), GILT, stroke=OUTLINE, line=1.2) + path(tablet(2.6), enamel(tone), stroke=OUTLINE)
    return shadowed(body) + icon_and_words(None, text, w / 2, middle, w - 2 * tail - h * 0.7, h * 0.68, GILT)


@recipe
def scroll(w, h, text="", tone="paper"):
    def roller(x):
        return (shape("rect", GILT, stroke=OUTLINE, x=x - 5, y=2, width=10, height=h - 6, rx=5)
                + shape("rect", [darker("red"), lighter("red", 0.2), darker("red", 0.5)], direction="right",
                        stroke=OUTLINE, x=x - 9, y=11, width=18, height=h - 24, rx=3))

    sheet = shape("rect", [darker(tone, 0.2), *[tone, lighter(tone)] * 2, tone, darker(tone, 0.2)], direction="right",
                  stroke="wood", x=12, y=15, width=w - 24, height=h - 32)
    border = shape("rect", stroke="wood", opacity=0.5, x=27.5, y=21.5, width=w - 55, height=h - 45)
    return (shadowed(sheet) + border + clipped(_hills(w, h - 23, "hill") * 2, box(w, h, 22, 0, "white"))
            + shadowed(roller(12) + roller(w - 12))
            + icon_and_words(None, text, w / 2, h / 2, w - 76, h - 50, "ink", None, size=24))


@recipe
def brush(w, h, tone="ink", text="", opacity=0.92):
    stroke = path(f"M{w * 0.07} {h * 0.25}Q{w * 0.5} {h * 0.08} {w * 0.95} {h * 0.3}L{w * 0.88} {h * 0.5}"
                  f"L{w * 0.94} {h * 0.7}Q{w * 0.5} {h * 0.92} {w * 0.08} {h * 0.8}Q0 {h * 0.5} {w * 0.07} {h * 0.25}Z",
                  tone, opacity=opacity)
    return (roughened(stroke, min(h * 0.3, w * 0.12), f"{4 / w:.4f} {14 / h:.4f}")
            + icon_and_words(None, text, w / 2, h / 2, w * 0.74, h * 0.6, GILT))


@recipe
def bubble(w, h, tone="paper", text=""):
    tail = polygon([(w * 0.2, h - 19), (w * 0.17, h - 3), (w * 0.2 + 22, h - 19)], GILT, stroke=OUTLINE)
    return tail + panel(w, h - 12, tone, "plain", text=text)


@recipe
def bar(w, h, tone="gold"):
    return (box(w, h, 0, h / 2, [lighter(tone, 0.4), tone, darker(tone, 0.3)])
            + shape("rect", "white", opacity=0.3, x=h / 3, y=h * 0.14, width=w - h / 1.5, height=h * 0.22, rx=h * 0.11))


@recipe
def track(w, h):
    return box(w, h, 0.6, h / 2, ["#0c0706", "#2a1c18"], stroke=["bronze", "gold"], line=1.2)


@recipe
def pedestal(w, h, tone="hill"):
    x, rx, ry = w / 2, w / 2 - 6, h * 0.3
    top, foot = ry + 3, h - ry - 6
    side = path(f"M{x - rx} {top}V{foot}A{rx} {ry} 0 0 0 {x + rx} {foot}V{top}Z",
                [darker(tone, 0.65), darker(tone, 0.2), darker(tone, 0.65)], direction="right", stroke=OUTLINE)
    rings = "".join(oval(x, top, rx * share, ry * share, stroke="gold", opacity=0.45) for share in (0.82, 0.55))
    return shadowed(side, 2, 2) + oval(x, top, rx, ry, [tone, lighter(tone, 0.3)], stroke=GILT, line=2.5) + rings


@recipe
def shade(w, h, tone="black", opacity=0.5):
    return blurred(oval(w / 2, h / 2, w * 0.41, h * 0.32, tone, opacity=opacity), min(w, h) * 0.08)


@recipe
def flat(w, h, tone="black", opacity=1, radius=0):
    return box(w, h, 0, radius, tone, opacity=opacity)


@recipe
def wall(w, h, tone="lacquer"):
    clouds = "".join(cloud_lines(x + (y // 110 % 2) * 120, y, 130, opacity=0.05, flip=y // 110 % 2 == 1)
                     for x in range(0, w + 120, 240) for y in range(50, h, 110))
    return (box(w, h, 0, 0, enamel(tone)) + clouds + _hills(w, h, "gold")
            + disc(w / 2, h / 2, w * 0.62, [("black", 0), ("black", 0.05), ("black", 0.5)], direction="out"))


@recipe
def banner(w, h, text="", tone="red", icon=None):
    """A victory-style title: lettering on a brush stroke, under an emblem."""
    crest = shadowed(emblem(icon, w / 2, h * 0.3, h * 0.56)) if icon else ""
    top = h * 0.38 if icon else 0
    return (crest + placed(brush(w, h - top, tone), y=top)
            + shadowed(words(text, w / 2, (h + top) / 2, w * 0.76, (h - top) * 0.72, metal("gold"))))
