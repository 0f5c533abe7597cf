"""The stuff that puppets are cut from: dyed hide with a dark edge, punched patterns and gilt rivets."""

from .pen import around, circle_path, disc, fill, line, oval, place, tag, taper

INK, LIGHT, GOLD, STEEL, WOOD = "#24130f", "#fff3d2", "#ecb940", "#d5e2e2", "#7a4424"
RED, ORANGE, GREEN, JADE, TEAL = "#c9352a", "#e87a28", "#2f8450", "#62b88a", "#1f8088"
BLUE, SKY, PURPLE, PINK, WHITE, BLACK = "#2d5ca3", "#7db8dc", "#74409a", "#ec8fa4", "#f5efe0", "#37303c"

_PUNCHES = {
    "scales": (8, 8, line("M0 0Q4 7 8 0M-4 4Q0 11 4 4Q8 11 12 4", LIGHT, .9, opacity=.8)),
    "coins": (9, 9, fill("M4.5 1Q5 4 8 4.5Q5 5 4.5 8Q4 5 1 4.5Q4 4 4.5 1Z", LIGHT, opacity=.75)),
    "blossoms": (15, 15, "".join(place(around(oval(0, -2, 1, 1.4, LIGHT), 5), x, x, size, opacity=.85)
                                 for x, size in ((4, 1), (11.5, .6)))),
    "clouds": (16, 13, line("M1 8C1 2 9 2 9 6C9 9 5 9 5 6.5M9 8Q12 11 15 8", LIGHT, .9, opacity=.75)),
    "stripes": (16, 11, fill("M0 2Q6 0 11 4Q5 3 0 5ZM16 7Q11 6 6 10Q12 9 16 10Z", INK, opacity=.8)),
    "fur": (9, 10, line("M2 1L3 5M7 5L6 9", LIGHT, .7, opacity=.45)),
    "patches": (14, 10, line("M0 1H14M0 6H14M3 1V6M10 6V11", GOLD, 1)),
    "ribs": (8, 6, line("M0 3H8", INK, 2, opacity=.75)),
}

# Every picture made of `piece`s starts with these definitions.
DYES = tag("defs", tag("radialGradient", tag("stop", offset=0, stop_color="#fff0b8", stop_opacity=.3),
                       tag("stop", offset=.6, stop_color="#fff0b8", stop_opacity=0),
                       tag("stop", offset=1, stop_color="#401808", stop_opacity=.26), id="lamp", cx=.55, cy=.4, r=.7),
           *(tag("pattern", marks, id=name, width=width, height=height, patternUnits="userSpaceOnUse")
             for name, (width, height, marks) in _PUNCHES.items()))


def piece(outline, dye, punch=None, edge=1.3):
    """A piece of hide, lit from behind."""
    holes = fill(outline, f"url(#{punch})") if punch else ""
    return (fill(outline, dye) + holes
            + fill(outline, "url(#lamp)", stroke=INK, stroke_width=edge, stroke_linejoin="round"))


def strip(dye, *points, punch=None):
    """A tapering piece through (x, y, width) points."""
    return piece(taper(*points), dye, punch, 1.1)


def bead(x, y, radius, dye):
    return piece(circle_path(x, y, radius), dye, edge=min(1.2, radius / 3))


def cord(outline, dye, width=2.5):
    return line(outline, INK, width + 2) + line(outline, dye, width)


def rivet(x=0, y=0):
    return bead(x, y, 2.5, GOLD) + disc(x, y, .8, INK)
