"""The campaign's map: a hand scroll on which the chapters' sceneries flow into each other along one road."""

import random

from .landscape import GOLD, HEIGHT, VERMILION, cloud, flame, landscape, pine
from .pen import box, curve, disc, glow, line, oval, place, polyline, tag

LENGTH = 1920
#: Where each chapter's button stands, from the lower left.
STOPS = ((190, 150), (480, 230), (790, 140), (1130, 200), (1440, 130), (1750, 190))
#: For each chapter: where its stretch begins, the point of its painting that goes there, and that painting.
STRETCHES = (
    (0, 170, dict(scenery="huaguo", motifs="sun hills birds waterfall peaches", ground=True, horizon=268)),
    (375, 350, dict(scenery="donghai", motifs="hills birds sea", horizon=372)),
    (650, 330, dict(scenery="huoyan", motifs="hills flames embers", ground=True, horizon=268)),
    (975, 300, dict(scenery="baiguling", motifs="stars hills bones", ground=True, horizon=268)),
    (1290, 570, dict(scenery="kunlun", motifs="hills pagoda snow", ground=True, horizon=268, seed=1)),
    (1590, 320, dict(scenery="tianting", motifs="hills palace terrace clouds", horizon=268)),
)
BLEND = 130


def _stretch(start, origin, painting):
    """A painting that fades in over the one to its left."""
    body = place(landscape(**painting), start - origin)
    if not start:
        return body
    stops = (tag("stop", offset=offset, stop_color="#fff", stop_opacity=offset) for offset in (0, 1))
    fade = tag("linearGradient", *stops, id=f"fade{start}", gradientUnits="userSpaceOnUse",
               x1=start - BLEND / 2, x2=start + BLEND / 2, y1=0, y2=0)
    mask = tag("mask", box(0, 0, LENGTH, HEIGHT, f"url(#fade{start})"), id=f"from{start}")
    return fade + mask + tag("g", body, mask=f"url(#from{start})")


def _road():
    points = [(-20, 470)]
    for index, (x, y) in enumerate(STOPS):
        points.append((x, HEIGHT - y + 14))
        if index + 1 < len(STOPS):
            next_x, next_y = STOPS[index + 1]
            points.append(((x + next_x) / 2, HEIGHT - (y + next_y) / 2 + (62 if index % 2 == 0 else -22)))
    way = polyline(curve(points, 16))
    return (line(way, "#241a14", 20, opacity=.3) + line(way, "#f3e3b8", 14, opacity=.92)
            + line(way, VERMILION, 4, stroke_dasharray="1 13"))


def _foreground():
    dice = random.Random(7)
    body = "".join(place(pine(colour), x, y, size, flip=flip) for x, y, size, colour, flip in (
        (36, 552, 1.5, "#1d3a30", False), (318, 548, .9, "#1d3a30", True), (1372, 372, .6, "#23354a", False),
        (1318, 550, 1.2, "#23354a", False), (1530, 384, .7, "#23354a", True), (1550, 552, 1, "#23354a", True)))
    body += "".join(place(flame("#d8481f", "#ffc655"), x, dice.uniform(540, 556), dice.uniform(.4, .85), flip=x % 2)
                    for x in range(700, 930, 27))
    # Clouds hide the seams between the lands.
    for start, _, _ in STRETCHES[1:]:
        body += glow(start, 270, 60, 300, "#f6efd8", .3)
        body += "".join(place(cloud("#faf2da", "#cdb27a"), start + dx, y, size, flip=dx > 0, opacity=.92)
                        for dx, y, size in ((-16, 150, .55), (14, 284, .8), (-6, 520, 1)))
    return body


def world_map():
    """The 1920 x 540 painting."""
    body = "".join(_stretch(*stretch) for stretch in STRETCHES) + _foreground() + _road()
    for x, y in STOPS:
        body += oval(x, HEIGHT - y + 44, 58, 15, "#241a14", opacity=.35) + glow(x, HEIGHT - y, 100, 100, "#fff0c0", .55)
    edges = "".join(box(0, y, LENGTH, 10, "#33211d") + box(0, rule, LENGTH, 2, GOLD) for y, rule in ((0, 10), (HEIGHT - 10, HEIGHT - 12)))
    return body + edges + "".join(disc(x, y, 2, GOLD) for x in range(12, LENGTH, 24) for y in (5, HEIGHT - 5))


def cloud_bank(w, h):
    """A wall of clouds with a billowing left edge; it and its mirror image close over the map."""
    paint = "#faf2da"
    return box(w / 3, 0, w, h, paint) + "".join(
        place(cloud(paint, "#cdb27a"), x + row % 2 * 70, y, 1.7, flip=True)
        for row, y in enumerate(range(0, h + 80, 70)) for x in range(w - 40, 200, -210))
