"""Small SVG helpers that the illustrations share. Coordinates are SVG's: y runs down."""

import math


def tag(name, *children, **attributes):
    """An element; underscores in attribute names become hyphens and None leaves one out."""
    text = "".join(f' {key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{''.join(children)}</{name}>"


def fill(outline, paint, **attributes):
    return tag("path", d=outline, fill=paint, **attributes)


def line(outline, paint, width=1.0, **attributes):
    return fill(outline, "none", stroke=paint, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def disc(x, y, radius, paint, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=paint, **attributes)


def oval(x, y, rx, ry, paint, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint, **attributes)


def box(x, y, width, height, paint, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, fill=paint, **attributes)


def place(body, x=0.0, y=0.0, scale=1.0, turn=0.0, flip=False, **attributes):
    move = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return tag("g", body, transform=move, **attributes)


def around(body, count, start=0.0):
    """`count` copies of `body`, turned evenly about the origin."""
    return "".join(place(body, turn=start + 360 * i / count) for i in range(count))


def polyline(points, close=False):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + ("Z" if close else "")


def circle_path(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def curve(points, steps=10):
    """Points along a smooth curve through `points`."""
    padded = [points[0], *points, points[-1]]
    result = []
    for window in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            result.append(tuple(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                                for a, b, c, d in zip(*window)))
    return [*result, points[-1]]


def taper(*points):
    """The outline of a brush stroke through (x, y, width) points."""
    spine = curve(points)
    left, right = [], []
    for index, (x, y, width) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        dx, dy = math.sin(angle) * width / 2, -math.cos(angle) * width / 2
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return polyline(left + right[::-1], close=True)


def _gradient(kind, stops, **geometry):
    """Stops are (offset, colour) or (offset, colour, opacity). Equal gradients share an id."""
    key = "g" + "".join(c for c in f"{kind[0]}{stops}{list(geometry.values())}".replace(",", "_")
                        if c.isalnum() or c == "_")
    marks = (tag("stop", offset=offset, stop_color=colour, stop_opacity=rest[0] if rest else None)
             for offset, colour, *rest in stops)
    return tag(kind, *marks, id=key, **geometry), f"url(#{key})"


def washed(outline, *stops, **attributes):
    """A shape filled with a gradient from its top to its bottom."""
    definition, paint = _gradient("linearGradient", stops, x2=0, y2=1)
    return definition + fill(outline, paint, **attributes)


def glow(x, y, rx, ry, colour, opacity=1.0, core=None):
    """A soft patch of light or mist."""
    definition, paint = _gradient("radialGradient", ((0, core or colour, 1), (0.45, colour, 0.6), (1, colour, 0)))
    return definition + oval(x, y, rx, ry, paint, opacity=opacity)


def viewport(body, view, width, height, fit="meet", align="xMidYMid"):
    """Shows the `view` rectangle (x, y, width, height) of `body` at the given size."""
    return tag("svg", body, width=width, height=height, viewBox=" ".join(f"{v:g}" for v in view),
               preserveAspectRatio=f"{align} {fit}")
