"""Faces, beast masks, beards and headdresses. All face right, about the centre of a head of radius 20."""

from content.recipes.palette import darker, lighter

from .leather import BLACK, GOLD, GREEN, INK, JADE, LIGHT, ORANGE, PINK, RED, STEEL, WHITE, bead, cord, piece, strip
from .pen import around, disc, fill, line, oval, place

PROFILE = ("M-14-14C-8-24 12-24 16-11C17-7 16.5-4 18-1L22.5 5L17.5 7.500L18.5 10L16.5 11.500L17.3 13.2"
           "C15 15 17 20 11 20.500C2 21-10 16-14 6Z")
HAIRLINE = "M17-13C14-29-20-30-22-4C-23 8-17 16-11 17C-11 8-6 6-3 11L-3-5C0-12 8-15 17-13Z"


def _phoenix_eye(brow):
    return (fill("M1-4Q9-6 15-.5Q7 3 1-4Z", "#fffdf2") + disc(10, -1.8, 2.3, INK)
            + line("M-1-5Q9-6 15-.5", INK, 1.4) + line("M2-3Q7 2.5 15-.5", INK, .6) + brow)


def _round_eye(x, y, iris=GOLD, radius=4.2):
    brow = fill("M-8-9Q0-9 7-2Q-1-5-8-5Z", INK)
    return place(bead(0, 0, radius, iris) + disc(1, 0, radius * .48, INK) + disc(1.8, -1, .8, LIGHT) + brow, x, y)


def _fangs(*points):
    return "".join(piece(f"M{x - 1.8} {y}l1.8 {length}l1.8 {-length}Z", WHITE, edge=.6) for x, y, length in points)


def _human(look, features):
    hair = piece(HAIRLINE, look.hair) + line("M8-18Q-12-20-16 4M0-15Q-10-12-11 0", LIGHT, .6, opacity=.4)
    return (piece(PROFILE, look.skin) + oval(6, 8, 5.5, 4, RED, opacity=.22) + features + (hair if look.hair else "")
            + piece("M-5-1C-12-5-12 8-5 8", look.skin, edge=.9))


def man(look):
    return _human(look, _phoenix_eye(fill("M0-12Q9-11 16-6Q8-7 0-12Z", INK, stroke=INK, stroke_width=.8))
                  + line("M16.5 11.5L11 11", INK, 1))


def woman(look):
    lips = fill("M18.5 10L16.5 11.5L17.3 13.2L12.5 11.2Z", RED, stroke=RED, stroke_width=1)
    return (_human(look, _phoenix_eye(line("M2-9Q10-12 15.5-6", INK, .9)) + lips) + line("M-7 8V14", GOLD)
            + bead(-7, 15, 2, JADE))


def fierce(look):
    return _human(look, fill("M16-3Q4 8-2-2Q-2-12 16-3Z", darker(look.skin, .45)) + _round_eye(9, -2, WHITE)
                  + line("M17 11.5Q11 10 7 14", INK, 1.3))


def demon(look):
    mane = "".join(strip(look.hair, (x * .4, y * .4, 16), (x * .8, y * .7, 11), (x, y, 0))
                   for x, y in ((-30, 14), (-36, -4), (-34, -24), (-20, -38), (-2, -40)))
    return (mane + piece("M-15-12C-8-24 14-23 18-9L17-4C26-2 26 6 20 7L22 16C18 25-8 22-15 8Z", look.skin)
            + piece("M-6 0L-22-12L-14 8Z", look.skin) + _round_eye(9, -5) + piece("M21 10L3 8Q8 19 21 15Z", "#6b1616")
            + _fangs((9, 14, -10), (17, 15, -8)) + line("M-2 1Q2 6 8 3", INK, .8))


def monkey(look):
    fur = "M-18-12C-8-27 14-24 18-10L14 18L2 22L-4 18L-12 21L-13 15L-22 14L-19 8L-25 3Z"
    return (piece(fur, look.hair, "fur")
            + piece("M17-10C12-18-3-16-2-4C-2 2 2 4 2 9C3 22 22 22 25 11C27 4 21 2 19 0Z", "#fbe3c0")
            + fill("M17-9C12-15 0-14 1-4C2 4 12 6 21 3Z", RED) + _round_eye(10, -4) + disc(22, 5, 1, INK)
            + line("M24 12Q15 16 8 10", INK, 1.2) + bead(-11, 1, 6.5, "#fbe3c0") + line("M-9-1Q-15 0-11 4", RED))


def pig(look):
    return (piece("M-18-10C-10-26 12-24 17-8L31-4Q36 3 31 10L22 12C20 28-22 26-18-10Z", look.skin)
            + piece("M30-4Q39 2 31 10Q26 3 30-4Z", PINK) + oval(32, 3, 1, 2.2, INK)
            + line("M21-5Q19-1 21 2M25-4Q23 0 25 3"
            "M24 11Q14 15 9 9", INK, .9) + _fangs((17, 13, -7)) + disc(10, -5, 2.4, INK)
            + line("M5-10Q10-13 15-9", INK, 1.4)
            + piece("M-2-13C-18-22-32-6-26 18C-14 16-2 2-2-13Z", darker(look.skin, .12))
            + fill("M-7-8C-17-11-24-2-22 11C-15 8-8 1-7-8Z", PINK))


def bull(look):
    return (strip(WHITE, (8, -15, 9), (24, -22, 7), (27, -34, 4), (21, -44, 0))
            + piece("M-18-10C-10-24 12-24 17-9L29 2C36 12 28 22 17 21C0 26-22 16-18-10Z", look.skin, "fur")
            + piece("M27 0C38 10 30 23 16 21C12 12 18 3 27 0Z", lighter(look.skin, .5)) + disc(27, 8, 1.8, INK)
            + line("M29 17Q22 18 17 14", INK) + cord("M29 9C40 12 36 25 28 20", GOLD, 1.6) + _round_eye(10, -4, ORANGE)
            + piece("M-8-3Q-20-10-29-1Q-18 7-8-3Z", look.skin)
            + strip(WHITE, (-4, -14, 11), (-22, -20, 9), (-27, -34, 5), (-18, -46, 0)))


def horse(look):
    return (piece("M8-22C-16-34-32-10-28 24L-21 16L-17 26L-8 8Z", look.hair, "fur")
            + piece("M-15-10C-8-24 8-23 15-13L35 8C40 18 30 25 22 20L8 13C-6 22-19 12-15-10Z", look.skin)
            + piece("M-7-16Q-11-30-4-38Q4-28 2-18Z", look.skin) + _round_eye(8, -7, WHITE, 3.6) + disc(32, 10, 1.7, INK)
            + line("M32 20L21 13", INK) + cord("M25-2L15 15M20 6L-10-4", RED, 1.4) + bead(20, 6, 2.2, GOLD))


def wolf(look):
    return (piece("M2-17L9-39L16-13Z", darker(look.skin, .2))
            + piece("M-17-12C-8-24 12-22 16-8L36-1L33 7L14 9L30 14L26 19L4 20L-8 24L-9 18L-22 19L-18 11L-28 6Z",
                    look.skin, "fur") + fill("M33 7L14 9L30 14Z", "#7a1c1c") + _fangs((28, 7, 6), (21, 8, 4))
            + piece("M-15-13L-11-41L3-18Z", look.skin) + fill("M-11-17L-9-32L-2-19Z", PINK) + bead(35, 0, 2.8, INK)
            + _round_eye(9, -5, GOLD, 3.6))


def _muzzled(look, punch, muzzle):
    return (bead(9, -20, 6.5, look.skin) + piece("M-21-6C-18-26 14-27 19-8L20 16C10 26-10 24-17 16L-24 14L-20 8L-26 3Z",
                                                  look.skin, punch)
            + bead(-11, -19, 7.5, look.skin) + disc(-11, -19, 3.6, muzzle)
            + piece("M16-3L28 0C33 6 29 11 26 12C26 24 2 22 4 9C5 3 10 1 16-3Z", muzzle)
            + piece("M23-1L30 0L28 6Z", INK) + piece("M27 11L11 10Q16 19 26 15Z", "#7a1c1c", edge=.8)
            + _fangs((23, 11, 6), (16, 10, 4)) + _round_eye(9, -6))


def tiger(look):
    return _muzzled(look, "stripes", WHITE) + line("M12 6L-2 4M12 8L-1 11", LIGHT, .8)


def bear(look):
    return _muzzled(look, "fur", "#c9a678")


def dragon(look):
    mane = "".join(strip(look.hair, (-6, y * .3, 13), (-20, y * .7 + 3, 10), (-35, y, 0)) for y in (22, 8, -8, -22))
    antler = cord("M0-15Q-4-32-20-40M-5-28L-1-40M-12-35L-22-31", GOLD, 2.8)
    return (mane + place(antler, 10, 0) + strip(look.hair, (16, 16, 12), (14, 27, 8), (6, 37, 0))
            + piece("M-16-8C-10-22 10-22 15-9L27-6C30-13 39-9 37 0L35 6L13 8L32 13L29 19L6 19C-8 22-19 10-16-8Z",
                    lighter(look.skin, .2)) + fill("M35 6L13 8L32 13Z", "#7a1c1c") + _fangs((31, 6, 6), (23, 7, 4))
            + antler + _round_eye(8, -6) + disc(32, -4, 1.4, INK) + cord("M30 1C46 4 34 22 44 28", GOLD, .9))


def bird(look):
    return (demon(look) + piece("M13 9L31 11Q24 20 9 19L2 9Z", ORANGE)
            + piece("M15-4C28-6 38 3 35 16Q28 8 2 9Q10 4 15-4Z", GOLD) + disc(21, 1, 1.1, INK))


def snake(look):
    return (piece("M4-22C-34-28-36 16-8 28L8 20Z", look.hair, "scales") + line("M28 9L39 11L44 7M39 11L43 15", RED, 1.5)
            + piece("M-13-8C-6-22 14-19 28-5C35 2 30 6 26 7L10 8L26 12C20 20 10 15 6 22L-10 20Z", look.skin, "scales")
            + _fangs((24, 7, 7)) + _round_eye(11, -5))


def shrimp(look):
    feelers = cord("M14-10C22-42-14-50-36-30M18-8C38-36 14-52-8-46", look.skin, 1)
    return (feelers + piece("M-18 14C-28-16 2-26 18-12L42-10L32-5L36-1L24 3C20 20 0 24-18 14Z", look.skin)
            + line("M-8-17Q-16 0-6 18M1-18Q-7 0 3 18", LIGHT, 1.2) + line("M20 8l9 5M17 12l7 7M13 15l4 8", INK, 1.2)
            + bead(14, -7, 5, WHITE) + disc(15.5, -7, 2.8, INK))


def crab(look):
    eyes = "".join(cord(f"M{x} -8L{x + 2} -24", look.skin, 3) + _round_eye(x + 2, -25, WHITE, 5) for x in (0, 15))
    return (eyes + piece("M-30 2L-22-4L-24-11L-14-11Q4-19 20-11L30-12L28-4L35 2C24 26-18 26-30 2Z", look.skin, "coins")
            + piece("M2 8Q14 4 24 7Q14 19 2 8Z", "#6b1616") + _fangs((9, 7, 4), (18, 6, 4)))


def skull(look):
    return (piece("M-14-14C-6-25 16-23 18-6L21 6L18 9L18 19C10 24 2 18-1 11C-12 12-18 0-14-14Z", WHITE)
            + oval(9, -2, 5, 5.5, INK) + disc(10, -2, 1.8, "#7fe8c8") + fill("M18 3L15 8H20Z", INK)
            + line("M18 14L4 12M8 10V16M11.5 11V17M15 11V17", INK, .8) + piece(HAIRLINE, look.hair))


FACES = {face.__name__: face for face in (man, woman, fierce, demon, monkey, pig, bull, horse, wolf, tiger, bear,
                                          dragon, bird, snake, shrimp, crab, skull)}

BEARDS = {
    "long": lambda dye: (piece("M16 14C22 28 14 40 6 48C6 38-4 28-3 10Q6 18 16 14Z", dye, "fur")
                         + strip(dye, (18, 8, 2), (10, 11, 4), (5, 22, 0))),
    "thin": lambda dye: strip(dye, (13, 19, 5), (14, 28, 4), (9, 40, 0)) + line("M17 8.5Q9 8 8 19", dye, 1.3),
    "bushy": lambda dye: piece("M-5 5Q2 17 17 14L24 21L17 22L19 31L10 27L7 35L1 27L-7 30L-7 22L-15 20Z", dye, "fur"),
}


def _flower(x, y, dye):
    return place(around(bead(0, -3, 2.4, dye), 5) + disc(0, 0, 1.7, GOLD), x, y)


def _band(dye):
    return strip(dye, (17, -14, 5), (-2, -16, 5.5), (-21, -8, 5))


def _streamers(dye):
    return (strip(dye, (-18, -12, 4), (-30, -14, 6), (-38, -5, 5), (-48, -8, 0))
            + strip(dye, (-18, -10, 4), (-27, -2, 5), (-30, 10, 5), (-40, 14, 0)))


def _helmet(look):
    return (strip(RED, (-2, -35, 4), (-12, -42, 10), (-26, -36, 9), (-35, -22, 0)) + cord("M-1-26V-40", GOLD, 2)
            + piece("M-21-10L-27 14Q-16 21-7 14L-5-12Z", look.main, "scales")
            + piece("M18-12C16-35-22-35-22-8Q-2-16 18-12Z", STEEL) + _band(GOLD)
            + piece("M-4-10Q-18-12-22-28Q-8-26-1-16Z", GOLD) + bead(13, -16, 3.2, RED))


def _circlet(look):
    plumes = (strip(RED, (4, -20, 2), (0, -38, 3.5), (-22, -46, 4), (-48, -30, 0), punch="ribs")
              + strip(ORANGE, (6, -20, 2), (14, -38, 3.5), (0, -49, 3.5), (-22, -51, 0), punch="ribs"))
    return plumes + cord("M-20-9Q-4-19 13-15C21-15 20-24 15-23C12-22 13-19 15-19", GOLD, 3)


def _topknot(look):
    return (_streamers(look.trim) + bead(-5, -29, 8, look.hair) + piece("M-13-22L-12-30L2-31L4-23Z", GOLD)
            + cord("M-21-26L12-29", JADE, 1.4))


def _buns(look):
    return _streamers(RED) + "".join(bead(x, y, 8, look.hair) + cord(f"M{x - 6} {y + 6}q6 2 12-1", RED, 2)
                                     for x, y in ((9, -28), (-14, -26)))


def _loops(look):
    return (line("M-4-22C-30-34-18-54-7-43C-3-38-4-30-4-22C-2-50 24-46 12-32Z", look.hair, 5.5)
            + cord("M-26-22L10-24", GOLD, 1.3) + line("M-26-22V-8", GOLD) + bead(-26, -7, 2.2, WHITE)
            + _flower(-4, -23, look.trim) + _flower(-15, -14, PINK))


def _chignon(look):
    return (piece("M-18-14C-36-22-24-44-8-40C6-44 14-30 6-22Z", look.hair)
            + cord("M-33-30L4-22M-30-14L-2-34", GOLD, 1.2)
            + line("M-33-30V-16", GOLD) + bead(-33, -15, 2.2, RED) + _flower(4, -24, look.trim)
            + _flower(-13, -17, WHITE))


def _ponytail(look):
    return (strip(look.hair, (-8, -24, 7), (-20, -34, 13), (-33, -18, 13), (-32, 6, 9), (-43, 24, 0))
            + strip(look.trim, (-11, -26, 3), (-2, -38, 7), (6, -36, 0)) + bead(-11, -25, 4.5, GOLD)
            + _flower(2, -20, look.trim))


def _phoenix(look):
    fan = "".join(place(piece("M0 0Q-7-18 0-27Q7-18 0 0Z", GOLD) + bead(0, -18, 2.4, look.trim), -3, -17, 1, turn)
                  for turn in (-72, 48, -48, 24, -24, 0))
    return (fan + _band(RED) + line("M-24-14V8M-28-20V2", GOLD, 2, stroke_dasharray=".1 3.2")
            + _flower(-3, -18, WHITE))


def _crown(look):
    return (piece("M-12-18L-10-35H8L12-19Z", look.main, "coins") + piece("M-22-35L22-40V-36L-22-31Z", GOLD)
            + line("M21-35V-21M17-35V-23M-21-30V-15M-17-30V-19", RED, 2.4, stroke_dasharray=".1 3") + _band(GOLD))


def _trident_cap(look):
    return (_streamers(look.trim) + piece("M-20-11L-23-33L-11-26L-3-44L6-27L18-34L17-14Z", GOLD, "coins")
            + _band(look.main) + bead(-3, -27, 3, RED) + piece("M13-12Q17-9 14-4Q10-8 13-12Z", RED, edge=.6))


def _scholar(look):
    return (_streamers(look.main) + piece("M-20-10L-21-32Q-8-44 8-38L17-28L16-14Z", look.main)
            + line("M-12-17Q-14-30-10-37M-3-18Q-5-30-1-38M6-18Q5-28 7-36", LIGHT, .8) + _band(look.trim)
            + bead(12, -15, 3.2, JADE))


def _judge(look):
    return (piece("M-16-18C-30-32-48-28-44-18C-40-10-26-14-16-16Z", BLACK, "coins")
            + piece("M12-22C22-38 40-36 37-27C34-20 22-22 12-20Z", BLACK, "coins")
            + piece("M-21-8L-19-34Q-8-44 1-34L2-27Q16-27 17-13Z", BLACK) + _band(GOLD))


def _cap(look):
    return (piece("M-21-8C-28-32-6-42 4-33C14-34 18-24 17-13Z", look.main, "coins") + _band(look.trim)
            + bead(12, -16, 3, JADE))


def _fox_ears(look):
    return "".join(place(piece("M-8 0Q-8-16 0-25Q9-14 8 0Z", look.tail) + fill("M-4-1Q-4-11 0-17Q5-10 4-1Z", PINK), x,
                         -18,
                         1, turn) for x, turn in ((8, 12), (-11, -14))) + _flower(-15, -13, RED)


def _crest(look):
    return "".join(strip(dye, (2, -20, 3), (x * .4, y, 8), (x, y + 2, 0))
                   for x, y, dye in ((-40, -26, look.trim), (-32, -36, RED), (-16, -44, GOLD))) + _band(GOLD)


def _horns(look):
    horn = strip(GOLD, (0, 0, 10), (-15, -7, 9), (-21, -20, 5), (-14, -33, 0), punch="ribs")
    return place(horn, 8, -16, flip=True) + place(horn, -8, -16) + _band(BLACK) + bead(2, -17, 4, RED)


def _fire_tuft(look):
    return piece("M-12-21C-22-32-12-36-14-44C-6-40-6-36-4-34C-4-42 2-44 2-50C12-40 16-30 8-21Z", ORANGE) + _band(GOLD)


def _five_leaves(look):
    return "".join(piece(f"M{x - 5} {y}v-12l5-9l5 9v12Z", RED if i % 2 else GOLD) + disc(x, y - 9, 2, WHITE)
                   for i, (x, y) in enumerate(((-17, -10), (-9, -14), (13, -14), (5, -16), (-2, -17)))) + _band(GOLD) \
        + strip(WHITE, (-18, -8, 5), (-21, 10, 6), (-18, 32, 6), punch="stripes")


HATS = {
    "helmet": _helmet, "circlet": _circlet, "topknot": _topknot, "buns": _buns, "loops": _loops, "chignon": _chignon,
    "ponytail": _ponytail, "phoenix": _phoenix, "crown": _crown, "peaks": _trident_cap, "scholar": _scholar,
    "judge": _judge, "cap": _cap, "fox": _fox_ears, "crest": _crest, "horns": _horns, "tuft": _fire_tuft,
    "leaves": _five_leaves,
    "band": lambda look: _streamers(look.trim) + _band(look.trim) + bead(13, -15, 3, GOLD),
    "hood": lambda look: _chignon(look) + piece("M4-34C-14-56-40-34-34 26Q-24 18-19 26C-24-6-18-30 4-34Z", WHITE,
                                                "coins"),
    "serpents": lambda look: cord("M17-14Q0-20-20-8C-32-4-30-24-22-28", GREEN, 3.5) + bead(-20, -29, 3.6, GREEN),
}


def head(look):
    if not look.face:
        return ""
    tresses = (strip(look.hair, (-12, -6, 18), (-19, 18, 16), (-22, 38, 11), (-32, 54, 0))
               if look.face in ("woman", "skull") and look.hat != "ponytail" else "")
    return (tresses + FACES[look.face](look) + (BEARDS[look.beard](look.hair) if look.beard else "")
            + (HATS[look.hat](look) if look.hat else ""))
