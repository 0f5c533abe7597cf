"""What puppets hold (pointing up, gripped at the origin) and wear behind them (about the waist)."""

from .leather import (BLACK, BLUE, GOLD, GREEN, INK, JADE, LIGHT, ORANGE, PINK, RED, SKY, STEEL, WHITE, WOOD, bead,
                      cord, piece, strip)
from .landscape import flame
from .pen import around, circle_path, disc, fill, glow, line, place


def _pole(dye=WOOD, top=-62, foot=62):
    return cord(f"M0 {top}V{foot}", dye, 3) + bead(0, foot, 2.8, GOLD)


def _tassel(y):
    return piece(f"M0 {y}C-9 {y + 3} -8 {y + 12} -11 {y + 17}L-3 {y + 13}L0 {y + 17}L7 {y + 13}Q7 {y + 3} 0 {y}Z", RED)


def _hilt(guard=GOLD):
    return cord("M0-6V9", RED, 3) + piece("M-9-10Q0-5 9-10L6-4H-6Z", guard) + bead(0, 11, 2.8, guard)


def _sword(blade):
    return (piece("M-3.5-8V-58L0-68L3.5-58V-8Z", blade) + line("M0-10V-58", INK, .6) + _hilt()
            + strip(RED, (0, 13, 1), (-3, 21, 4), (-1, 31, 0)))


def _orb(dye):
    return glow(0, -16, 24, 24, dye, .9) + bead(0, -16, 9, dye) + disc(3, -19, 2.6, LIGHT)


def _fire(size):
    return place(flame(ORANGE, "#ffe27a"), scale=size, stroke=INK, stroke_width=.8 / size)


_AXE_BLADE = "M2-58Q12-58 17-70C33-58 33-36 17-25Q12-40 2-41Z"

HELD = {
    "staff": (cord("M0-76V66", RED, 4.5) + cord("M0-78V-60M0 52V68", GOLD, 6)
              + line("M-3-64h6M-3-72h6M-3 56h6M-3 63h6", INK, .8)),
    "axe": (_pole(RED, -68) + piece(_AXE_BLADE, STEEL) + fill("M3-56Q12-55 17-62Q22-48 17-34Q12-43 3-43Z", GOLD)
            + piece("M-2-57L-15-50L-2-42ZM-3-66L0-78L3-66Z", GOLD) + bead(11, -49, 3, RED)),
    "hatchet": cord("M0-46V16", WOOD, 3.5) + place(piece(_AXE_BLADE, STEEL) + bead(13, -49, 3, GOLD), -2, 14),
    "spear": _pole(RED) + _tassel(-57) + piece("M0-84Q9-66 0-56Q-9-66 0-84Z", STEEL),
    "firespear": _pole(GOLD) + place(_fire(.32), 0, -50) + piece("M0-82Q7-64 0-54Q-7-64 0-82Z", STEEL),
    "glaive": (_pole(BLUE) + _tassel(-48) + piece("M-5-50L-10-76L-4-69L0-85L4-69L10-76L5-50Z", STEEL)
               + bead(0, -49, 4, GOLD)),
    "fork": _pole() + cord("M-11-76C-7-68-16-54 0-54C16-54 7-68 11-76M0-54V-82", STEEL, 2.2) + _tassel(-52),
    "rake": (_pole(BLACK, -66) + "".join(piece(f"M{x - 2} -66l2 14l2-14Z", STEEL, edge=.8) for x in range(-20, 21, 5))
             + cord("M-21-67H21", GOLD, 4.5)),
    "spade": (_pole(BLACK) + piece("M-16-80C-12-62 12-62 16-80C22-50-22-50-16-80Z", STEEL)
              + piece("M-4 48L-10 66Q0 71 10 66L4 48Z", STEEL)),
    "crook": (cord("M0 62Q4 10-1-30C-4-50 12-48 10-60C7-70-6-64-2-57", WOOD, 3.6) + line("M10-54L17-44", RED)
              + bead(17, -40, 4, ORANGE) + bead(17, -31, 6.5, ORANGE)),
    "ringstaff": (_pole(GOLD, -76) + cord("M0-52C-22-58-12-76 0-72C12-76 22-58 0-52", GOLD, 1.8) + bead(0, -78, 3, RED)
                  + line("".join(circle_path(x, y, 3.4) for x, y in ((-12, -54), (12, -54), (-6, -49), (6, -49))),
                         GOLD, 1.4)),
    "sword": _sword(STEEL),
    "jadesword": _sword(JADE),
    "sabre": piece("M-3-8Q-2-40-9-62L-1-60L-3-70C16-52 10-26 5-8Z", STEEL) + line("M2-12Q7-38 2-56", INK, .6) + _hilt(),
    "club": (piece("M-2.5 16L-3-14L-9-52Q0-64 9-52L3-14L2.5 16Z", WOOD)
             + "".join(piece(f"M{s * x} {y - 3}l{s * 7} 2l{-s * 7} 4Z", STEEL, edge=.8)
                       for x, y in ((8, -50), (6.5, -39), (5, -28)) for s in (-1, 1))),
    "hammer": cord("M0-30V14", WOOD, 3.5) + piece("M-15-48H15Q20-37 15-26H-15Q-20-37-15-48Z", GOLD, "clouds"),
    "bolt": piece("M2 12L-7-10L0-11L-9-36L11-12L4-9Z", "#ffe66a"),
    "bow": (line("M-14-52V52", LIGHT, .9) + cord("M-17-56Q-14-46-4-38C10-26 6-8 0 0C6 8 10 26-4 38Q-14 46-17 56", RED,
                                                 3.2)
            + cord("M-30 0H18", GOLD, 1) + piece("M17-4L28 0L17 4Z", STEEL)),
    "fan": ("".join(place(piece("M0 0Q-8-28 0-42Q8-28 0 0Z", WHITE) + fill("M-3-34L0-42L3-34Z", INK), 0, -6, 1, turn)
                    for turn in (-36, 36, -18, 18, 0)) + cord("M0-8V10", WOOD, 3) + bead(0, -10, 4.5, GOLD)),
    "leaf": (piece("M0-12C-28-18-26-62-6-72L0-66L6-72C26-62 28-18 0-12Z", GREEN)
             + line("M0-24L-15-34M0-24L15-34M0-36L-16-48M0-36L16-48M0-48L-11-61M0-48L11-61", LIGHT, .9)
             + cord("M0-62V12", GOLD, 1.6)),
    "roundfan": cord("M0-14V10", WOOD, 2) + piece(circle_path(0, -28, 15), PINK, "blossoms"),
    "peach": (piece("M0-4Q-14 2-19-8Q-8-13 0-4Q14 2 19-8Q8-13 0-4Z", GREEN)
              + piece("M0-5C-18-6-15-24 2-32C14-22 17-6 0-5Z", PINK) + line("M2-30Q-5-18 0-6", RED, .8)),
    "whisk": cord("M0-32V10", WOOD, 2.2) + strip(WHITE, (0, -32, 3), (10, -39, 7), (20, -24, 10), (19, 6, 0),
                                                 punch="fur"),
    "lantern": (cord("M0 8Q0-24 20-30", WOOD, 1.6) + glow(20, -10, 24, 24, "#ffc060") + line("M20-30V10", GOLD, 1.5)
                + piece(circle_path(20, -10, 10), RED) + line("M20-20Q12-10 20 0Q28-10 20-20", GOLD, .8)),
    "twig": (cord("M0 8Q-3-20 6-44M-1-18L-12-32M2-30L15-34", WOOD, 1.8)
             + "".join(bead(x, y, 3.6, PINK) for x, y in ((6, -45), (-12, -33), (15, -34), (-3, -28)))),
    "stones": "".join(glow(x, y, 13, 13, dye, .8) + bead(x, y, 5, dye) for x, y, dye in (
        (-8, -14, RED), (9, -13, BLUE), (-11, -30, GOLD), (13, -29, JADE), (1, -41, WHITE))),
    "pearl": _orb(SKY), "moon": _orb("#fdf0b0"), "venom": _orb("#a6d84a"), "sun": _orb(ORANGE),
    "fire": place(_fire(.3), 0, -4),
    "ring": cord(circle_path(0, -13, 14), GOLD, 3.2),
    "shield": (piece("M-16-22Q0-30 16-22C20 4 12 20 0 27C-12 20-20 4-16-22Z", RED, "clouds") + bead(0, -2, 8, GOLD)
               + disc(0, -2, 3, INK)),
    "pincer": piece("M0 6C-20 0-18-28-4-38L-3-16L3-15L9-32C20-20 16 2 0 6Z", "#dd5a30", "coins"),
    "chain": line("M0 0C-16 14 14 26-2 48", INK, 5)
    + line("M0 0C-16 14 14 26-2 48", STEEL, 3, stroke_dasharray="2 4.5"),
    "web": place(around(line("M0 0V-21M0-19Q6-13 13.5-13.5M0-11Q3.5-7.5 8-8", WHITE, 1.1), 8), 2, -22),
}


def _flags(look):
    flag = cord("M0 0V-66", GOLD, 1) + piece("M0-66L-23-50L-15-48L-18-42L0-38Z", look.trim, "coins")
    return "".join(place(flag, -6, -16, 1, turn) for turn in (-62, -40, -18))


def _wings(look):
    return "".join(strip(look.tail if i % 2 else look.trim, (-8, -28, 6), (x * .6, y * .75 - 10, 14), (x, y, 0))
                   for i, (x, y) in enumerate(((-46, 8), (-60, -8), (-70, -28), (-74, -50), (-68, -72), (-52, -88))))


def _fox_tails(look, turns):
    tail = (strip(look.tail, (0, 0, 5), (-24, 2, 17), (-44, -10, 20), (-52, -34, 0), punch="fur")
            + strip(RED if look.tail == WHITE else WHITE, (-48, -17, 13), (-51, -26, 7), (-52, -35, 0)))
    return "".join(place(tail, -8, 8, 1, turn) for turn in turns)


def _drums(look):
    drum = bead(0, -50, 8, RED) + bead(0, -50, 5, WHITE) + line("M0-53a3 3 0 1 1-2 4", INK, .9)
    return _wings(look) + place(cord(circle_path(0, 0, 50), GOLD, 1.5) + around(drum, 8, 22), -2, -48)


def _spider_legs(look):
    return "".join(place(cord(f"M0-20L-34 {y}L{x} {y + 34}", look.main, 2.6) + bead(-34, y, 2.6, GOLD), flip=flip)
                   for x, y in ((-66, -72), (-70, -42), (-60, -12), (-50, 20)) for flip in (False, True))


BEHIND = {
    "flags": _flags, "wings": _wings, "drums": _drums, "legs": _spider_legs,
    "cape": lambda look: piece("M4-42C-30-46-34-6-60 30Q-46 28-42 44Q-30 36-20 50L6 20Z", look.trim, "clouds"),
    "sash": lambda look: strip(look.trim, (-58, 40, 0), (-40, 24, 7), (-54, -8, 5), (-48, -56, 8), (-24, -88, 5),
                               (24, -84, 7), (34, -44, 4), (30, 6, 7), (46, 26, 5), (60, 22, 0)),
    "halo": lambda look: (glow(0, -66, 52, 52, "#ffe9a0") + line(circle_path(0, -66, 38), GOLD, 2)
                          + line(circle_path(0, -66, 42), GOLD, 2, stroke_dasharray=".1 6")),
    "tail": lambda look: strip(look.tail, (-8, 10, 6), (-36, 20, 6), (-54, 2, 6), (-48, -16, 5), (-58, -28, 3),
                               punch="stripes" if look.face == "tiger" else "fur"),
    "brush": lambda look: _fox_tails(look, (-12,)),
    "tails": lambda look: _fox_tails(look, (48, 24, -48, -24, 0)),
    "quiver": lambda look: place("".join(cord(f"M{x} -20V-46", WOOD, 1) + piece(f"M{x} -40l-4-6v-9l4 4l4-4v9Z", WHITE)
                                         for x in (-6, 6, 0)) + piece("M-8-28H8L6 22H-6Z", WOOD, "coins"), -20, -22,
                                         1, -32),
    "fantail": lambda look: strip(look.skin, (-8, 4, 22), (-32, 12, 18), (-46, 30, 11), punch="ribs")
    + piece("M-46 28L-64 34L-54 38L-56 48L-46 43L-38 50Z", look.skin),
}


def fire_wheel():
    tongues = around(place(_fire(.13), 0, -7), 7)
    return tongues + cord(circle_path(0, 0, 8), GOLD, 2) + around(line("M0-7V7", RED, 1.4), 3)
