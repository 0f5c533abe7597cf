"""The SVG pieces that the interface's recipes share. A `paint` is a colour or a list of gradient stops."""

import hashlib
import math
from xml.sax.saxutils import escape

from builder import FONT_FAMILY, icon_body, text_width

from .palette import color, darker, lighter, mix

GILT = ["#fff3c4", "#f0c866", "#c9862a"]
OUTLINE = "#21110b"
_ICON_GRID = 512
_LINE_SPACING = 1.18


def _identify(*parts):
    return "d" + hashlib.sha256(repr(parts).encode()).hexdigest()[:10]


def metal(tone):
    """The sheen of raised lettering and icons."""
    return GILT if tone == "gold" else [lighter(tone, 0.6), color(tone), darker(tone, 0.18)]


def enamel(tone):
    """A lacquered surface, lit from above."""
    return [mix(tone, "#ffd9a0", 0.1), color(tone), darker(tone, 0.38)]


def _gradient(stops, direction):
    """A stop is a colour or (colour, opacity); the stops are evenly spaced."""
    name = _identify(stops, direction)
    pairs = [stop if isinstance(stop, tuple) else (stop, 1) for stop in stops]
    body = "".join(
        f'<stop offset="{index / (len(pairs) - 1):.3f}" stop-color="{color(tone)}" stop-opacity="{opacity}"/>'
        for index, (tone, opacity) in enumerate(pairs))
    if direction == "out":
        return f"url(#{name})", f'<radialGradient id="{name}">{body}</radialGradient>'
    end = 'x2="1" y2="0"' if direction == "right" else 'x2="0" y2="1"'
    return f"url(#{name})", f'<linearGradient id="{name}" {end}>{body}</linearGradient>'


def shape(tag, fill=None, stroke=None, line=1, opacity=1, direction="down", content="", **attributes):
    """Any SVG element. A gradient runs `direction`: down, right or out."""
    definitions = ""
    for key, paint in (("fill", fill), ("stroke", stroke)):
        if isinstance(paint, list):
            attributes[key], definition = _gradient(paint, direction)
            definitions += definition
        else:
            attributes[key] = color(paint) if paint else "none"
    written = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return (f'{definitions}<{tag} {written} stroke-width="{line}" opacity="{opacity}" '
            f'stroke-linejoin="round" stroke-linecap="round">{content}</{tag}>')


def box(w, h, inset, radius, fill=None, **style):
    """A rounded rectangle `inset` from the edges of a w x h picture."""
    return shape("rect", fill, x=inset, y=inset, width=w - 2 * inset, height=h - 2 * inset,
                 rx=max(0, min(radius, h / 2 - inset, w / 2 - inset)), **style)


def oval(x, y, rx, ry, fill=None, **style):
    return shape("ellipse", fill, cx=x, cy=y, rx=rx, ry=ry, **style)


def disc(x, y, radius, fill=None, **style):
    return oval(x, y, radius, radius, fill, **style)


def path(outline, fill=None, **style):
    return shape("path", fill, d=outline, **style)


def polygon(points, fill=None, **style):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **style)


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, outer, inner, count):
    return [polar(x, y, inner if index % 2 else outer, 180 * index / count) for index in range(2 * count)]


def placed(body, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1):
    return (f'<g opacity="{opacity:.3f}" transform="translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) '
            f'scale({-scale if flip else scale:.4f} {scale:.4f})">{body}</g>')


def stretched(body, w, h, grid=100):
    """A drawing on a square grid, stretched over w x h."""
    return f'<g transform="scale({w / grid} {h / grid})">{body}</g>'


def clipped(body, outline):
    name = _identify(outline)
    return f'<clipPath id="{name}">{outline}</clipPath><g clip-path="url(#{name})">{body}</g>'


def _filtered(body, steps):
    name = _identify(steps)
    return (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-600" y="-600" width="2400" height="1800" '
            f'color-interpolation-filters="sRGB">{steps}</filter><g filter="url(#{name})">{body}</g>')


def blurred(body, amount):
    return _filtered(body, f'<feGaussianBlur stdDeviation="{amount}"/>')


def shadowed(body, blur=1.3, drop=1.5, tone="black", opacity=0.6):
    return _filtered(body, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}" result="soft"/>'
        f'<feFlood flood-color="{color(tone)}" flood-opacity="{opacity}"/><feComposite operator="in" in2="soft"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'))


def roughened(body, amount, frequency="0.05"):
    return _filtered(body, (
        f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="3" seed="7"/>'
        f'<feDisplacementMap in="SourceGraphic" scale="{amount}" xChannelSelector="R" yChannelSelector="G"/>'))


def emblem(name, x, y, size, paint=GILT, outline=OUTLINE):
    """An icon centred on (x, y)."""
    def layer(fill, **style):
        return shape("g", fill, content=icon_body(name), **style)

    edge = layer(outline, stroke=outline, line=min(2.6, size / 14) * _ICON_GRID / size) if outline else ""
    return placed(edge + layer(paint), x - size / 2, y - size / 2, size / _ICON_GRID)


def fitted_size(text, w, h, largest=None):
    """The largest font size at which `text` (lines parted by "|") fits w x h."""
    lines = str(text).split("|")
    widest = max(text_width(line, 1) for line in lines) or 1
    return min(largest or h, h / (_LINE_SPACING * len(lines)), w / widest)


def words(text, x, y, w, h, paint="cream", outline=OUTLINE, size=None, align="center"):
    """Bold text that fits the w x h box centred on (x, y)."""
    size = fitted_size(text, w - 3, h, size)
    lines = str(text).split("|")
    anchor, shift = {"left": ("start", -1), "center": ("middle", 0), "right": ("end", 1)}[align]
    drawn = ""
    for index, line in enumerate(lines):
        baseline = y + size * (0.33 + _LINE_SPACING * (index - (len(lines) - 1) / 2))
        text_style = dict(content=escape(line), x=x + shift * (w / 2 - 2), y=f"{baseline:.1f}", text_anchor=anchor,
                          font_family=FONT_FAMILY, font_weight="bold", font_size=f"{size:.1f}")
        if outline:
            drawn += shape("text", outline, stroke=outline, line=min(7, max(2.6, size / 7)), **text_style)
        drawn += shape("text", paint, stroke=paint, line=size / 55, **text_style)
    return drawn


def icon_and_words(icon, text, x, y, w, h, paint="cream", outline=OUTLINE, size=None, align="center"):
    """An icon, a text, or the one before the other, in the w x h box centred on (x, y)."""
    if not icon:
        return words(text, x, y, w, h, paint, outline, size, align) if text != "" else ""
    if text == "":
        return emblem(icon, x, y, min(w, h) * 0.92, outline=outline)
    side, gap = h * 0.82, 4
    size = fitted_size(text, w - side - gap - 4, h, size)
    length = max(text_width(line, size) for line in str(text).split("|")) + 4
    spare = w - side - gap - length
    left = x - w / 2 + {"left": 1, "center": spare / 2, "right": spare}[align]
    return (emblem(icon, left + side / 2, y, side, outline=outline)
            + words(text, left + side + gap + length / 2, y, length, h, paint, outline, size))


#: An auspicious cloud on a 200 x 90 grid: its outline, and the curls inside it.
CLOUD = ("M22 72C0 72 0 44 20 42C18 22 44 14 56 28C60 2 104 0 110 28C126 16 150 28 146 48C166 46 172 60 198 58"
         "C184 76 160 70 146 74C128 88 106 82 98 76C82 88 54 86 46 74C40 78 28 78 22 72Z")
CLOUD_CURLS = ("M56 28C54 46 66 58 82 56C98 54 98 34 84 33C74 33 73 45 82 45M20 42C32 38 44 46 41 56C38 64 27 62 29 55"
               "M146 48C142 62 124 66 116 57C110 48 121 41 126 49")


def cloud_lines(x, y, width, tone="gold", opacity=1, flip=False, line=3):
    drawing = placed(path(CLOUD + CLOUD_CURLS, stroke=tone, line=line), -100, -45)
    return placed(drawing, x, y, width / 200, flip=flip, opacity=opacity)


def fret_corners(w, h, inset, size, tone="gold", opacity=1):
    """A key-fret in each corner."""
    fret = path("M0 20V7H12V12H7V0H20M0 3V0H3V3Z", stroke=tone, line=1.5, opacity=opacity)
    corners = ((inset, inset), (w - inset, inset), (w - inset, h - inset), (inset, h - inset))
    return "".join(placed(fret, x, y, size / 20, 90 * turn) for turn, (x, y) in enumerate(corners))


def gilt_edged(w, h, radius, fill, edge=2.5, margin=3, rim=GILT):
    """A slab with a metal rim and a soft shadow."""
    return (shadowed(box(w, h, margin, radius + 1, OUTLINE), drop=1.2) + box(w, h, margin + 0.8, radius, rim)
            + box(w, h, margin + 0.8 + edge, radius - edge, fill, stroke=OUTLINE, line=0.8))


def halo(x, y, rx, ry, tone, opacity=1):
    stops = [(lighter(tone, 0.6), 1), (tone, 0.6), (tone, 0.25), (tone, 0.07), (tone, 0)]
    return oval(x, y, rx, ry, stops, direction="out", opacity=f"{opacity:.3f}")


def twinkle(x, y, radius, tone, opacity=1):
    points = star_points(x, y, radius, radius * 0.16, 4)
    return halo(x, y, radius * 0.8, radius * 0.8, tone, opacity) + polygon(points, lighter(tone, 0.8), opacity=opacity)
