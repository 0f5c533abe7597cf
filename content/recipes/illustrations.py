"""Landscapes, shadow puppets and the tiles of items and skills, at any size."""

from builder import ContentError, recipe
from content.art.cast import CAST
from content.art.landscape import HEIGHT, WIDTH, landscape
from content.art.pen import box, glow, tag, viewport
from content.art.puppet import FRAME, assemble, face_view, limbs
from content.art.serpent import SERPENT_FACE, SERPENT_FRAME, serpent_limbs

from .palette import color, darker, mix
from .strokes import emblem, shadowed

SERPENT = "jiuying"


def _framed(body, w, h, radius, rim):
    """Cuts `body` to a rounded rectangle, with a line of the colour `rim` around it."""
    if radius:
        body = tag("clipPath", box(0, 0, w, h, "#000", rx=radius), id=f"cut{w}x{h}") + tag(
            "g", body, clip_path=f"url(#cut{w}x{h})")
    return body + (box(1.5, 1.5, w - 3, h - 3, "none", rx=max(radius - 1.5, 0), stroke=color(rim), stroke_width=3)
                   if rim else "")


@recipe
def backdrop(w, h, scenery="misty", mood=None, motifs=None, ground=False, seed=0, horizon=None, dim=0,
             radius=0, rim=None, upper=False):
    """An ink-wash landscape, cropped about its middle to fill the picture, or else to its `upper` part."""
    painting = landscape(scenery, mood, motifs, ground, seed, horizon)
    painting = viewport(painting, (0, 0, WIDTH, HEIGHT), w, h, "slice", "xMidYMin" if upper else "xMidYMid")
    return _framed(painting + (box(0, 0, w, h, color("night"), opacity=dim) if dim else ""), w, h, radius, rim)


@recipe
def tile(w, h, icon, tone="red"):
    """A gilt icon on lacquer that is lit from behind."""
    lacquer = box(0, 0, w, h, darker(tone, .72)) + glow(w / 2, h * .42, w * .75, h * .75, darker(tone, .2))
    return _framed(lacquer + shadowed(emblem(icon, w / 2, h / 2, min(w, h) * .78)), w, h, w / 10, None)


def _puppet(who):
    """A puppet's drawing, the rectangles around all of it and around its face, and its main colour."""
    if who == SERPENT:
        return assemble(serpent_limbs()), SERPENT_FRAME, SERPENT_FACE, "purple"
    if who not in CAST:
        raise ContentError(f"unknown figure '{who}'; there are {', '.join(CAST)}, {SERPENT}")
    return assemble(limbs(CAST[who])), FRAME, face_view(CAST[who]), CAST[who].main


@recipe
def figure(w, h, who, view="full", flip=False):
    """A shadow puppet: `full`, `half` (to the belt), or its face on a lit screen, `head` or `round`."""
    drawing, frame, face, dye = _puppet(who)
    if view in ("head", "round"):
        screen = box(0, 0, w, h, darker(mix(dye, "hill", .35), .3)) + glow(w * .55, h * .45, w * .72, h * .72,
                                                                           "#f6dfa4")
        body = _framed(screen + viewport(drawing, face, w, h, "slice"), w, h, *(
            (min(w, h) / 2, "gold") if view == "round" else (w / 12, None)))
    else:
        x, y, width, height = frame
        body = viewport(drawing, (x, y, width, height * {"full": 1, "half": .72}[view]), w, h, align="xMidYMax")
    return tag("g", body, transform=f"translate({w} 0) scale(-1 1)") if flip else body
