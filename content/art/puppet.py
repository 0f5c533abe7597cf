"""Puts a shadow puppet together. It faces right and stands on the origin."""

from dataclasses import dataclass

from content.recipes.palette import darker, lighter

from .heads import head
from .leather import BLACK, DYES, GOLD, INK, LIGHT, RED, WHITE, bead, cord, piece, rivet, strip
from .pen import box, disc, line, place, tag
from .props import BEHIND, HELD, fire_wheel

# The rectangle that holds any puppet: x, y, width, height.
FRAME = (-90, -186, 180, 190)
WAIST, NECK, HEAD_RISE, HEAD_SCALE, UPPER_ARM, FOREARM = -63, -40, 17, 1.12, 21, 22


@dataclass(frozen=True)
class Look:
    """What a puppet is made of; the names are keys of the tables in `heads` and `props`."""
    face: str | None
    dress: str  # armour, tunic, robe, gown or bare
    main: str
    trim: str
    hat: str | None = None
    held: str | None = None
    spare: str | None = None  # in the rear hand
    behind: str | None = None
    beard: str | None = None
    skin: str = "#f8dfba"
    hair: str | None = "#2b2026"
    tail: str = WHITE
    punch: str | None = None
    legs: str = "boots"  # boots, wheels or serpent
    stance: str = "guard"
    girth: float = 1.0
    size: float = 1.0
    beads: bool = False


@dataclass(frozen=True)
class Limb:
    """A drawing that turns about its origin, which lies at (x, y) of its parent."""
    name: str
    parent: str
    drawing: str
    x: float = 0
    y: float = 0
    turn: float = 0
    scale: float = 1


# Degrees for the leading upper arm and forearm, the held thing (from upright), the rear upper arm and forearm.
STANCES = {
    "guard": (-42, -48, 9, 52, -92),
    "flourish": (-52, -38, 24, 88, 72),
    "brandish": (-14, -84, 2, 84, 78),
    "offer": (-34, -76, 6, 22, -84),
    "dance": (-48, -60, 12, 58, -22),
    "aim": (-82, -8, 0, 84, -166),
}
USUAL_PUNCH = {"armour": "scales", "tunic": "coins", "robe": "clouds", "gown": "blossoms", "bare": "stripes"}


def _punch(look):
    return look.punch or USUAL_PUNCH[look.dress]


def _flowing(look):
    return look.dress in ("robe", "gown")


def _widen(drawing, girth):
    return tag("g", drawing, transform=f"scale({girth} 1)")


def _chest_face():
    eye = piece("M-6 0Q0-6 6 1Q0 5-6 0Z", WHITE, edge=.8) + disc(1, 0, 2.2, RED) + line("M-6-7L6-3", INK, 2)
    return (place(eye, -6, -27) + place(eye, 9, -27, flip=True) + piece("M-7-15Q2-20 11-15Q2-3-7-15Z", "#6b1616")
            + line("M-4-15H8", WHITE, 2.4, stroke_dasharray="1 3"))


def _torso(look):
    outline = "M-7-42L-18-37Q-19-18-13 2H13Q22-18 17-37L7-42Z"
    body = piece("M-5-50H6V-38H-5Z", look.skin) if look.face else ""
    if look.dress == "bare":
        body += piece(outline, look.skin)
        body += line("M-11-25Q-4-20 2-25Q9-20 15-25M2-23V-8M-4-14H8", INK, .8) if look.face else _chest_face()
    elif look.dress == "armour":
        body += piece(outline, look.main, _punch(look)) + bead(4, -20, 7.5, GOLD) + bead(4, -20, 4.5, LIGHT)
        body += piece("M-15-41Q0-46 14-41Q10-32 3-33L-3-27L-4-33Q-12-33-15-41Z", look.trim)
    else:
        body += piece(outline, look.main, _punch(look)) + piece("M-6-42L3-29L8-42Z", WHITE)
        body += strip(look.trim, (-8, -42, 5), (-2, -33, 5), (4, -28, 4))
        body += strip(look.trim, (9, -42, 5), (4, -27, 5), (-10, -10, 5))
    if look.beads:
        body += "".join(bead(x, y, 3.4, WHITE) for x, y in ((-11, -38), (13, -38), (-9, -31), (12, -31), (-5, -25),
                                                            (9, -25), (2, -22)))
    return _widen(body, look.girth)


def _skirt(look):
    if look.legs == "serpent":
        body = strip(look.tail, (0, 0, 25), (10, 26, 27), (4, 50, 23), (-28, 53, 18), (-50, 40, 13), (-48, 20, 8),
                     (-62, 6, 0), punch="scales") + piece("M-14 0H14L23 24L10 19L3 30L-6 19L-19 24Z", look.main,
                                                          _punch(look))
    elif _flowing(look):
        body = piece("M-13 0H13C20 20 20 42 29 57Q0 64-38 58C-22 44-21 20-13 0Z", look.main, _punch(look))
        body += strip(look.trim, (-36, 56, 5), (-4, 58, 7), (28, 55, 6), punch="coins")
        body += (piece("M-14 0H14L21 24Q10 32 2 24Q-10 34-22 25Z", lighter(look.trim, .25)) if look.dress == "gown"
                 else piece("M-2 0H9L13 40L5 46L-3 40Z", look.trim, "coins"))
        body += strip(RED, (8, 0, 3), (14, 18, 4), (11, 32, 4), (18, 46, 0))
    else:
        flap = (piece("M-1 0H-14Q-24 12-28 27Q-14 33-3 29Z", look.main, _punch(look))
                + strip(GOLD if look.dress == "armour" else look.trim, (-28, 26, 4), (-15, 30, 4), (-3, 28, 4)))
        body = flap + place(flap, flip=True) + piece("M-6 0H8L7 30L1 37L-5 30Z", look.trim, "coins")
    belt = piece("M-15-5H15V3H-15Z", darker(look.trim, .25)) + bead(3, -1, 4.5, GOLD) + disc(3, -1, 1.6, RED)
    return _widen(body + belt, look.girth)


def _leg(look):
    shoe = piece("M-6 50H4Q9 54 15 53L18 50Q19 58 13 58H-6Z", BLACK) + box(-6, 56, 20, 2.4, WHITE, stroke=INK,
                                                                           stroke_width=.7)
    if _flowing(look):
        return shoe
    trousers = look.skin if look.dress == "bare" else darker(look.trim, .15)
    return (piece("M-8 0H8C17 12 16 24 7 36H-6C-4 24-12 14-8 0Z", trousers, None if look.dress == "bare" else "clouds")
            + piece("M-7 34H8L4 52H-6Z", BLACK if look.dress != "armour" else look.main) + shoe
            + cord("M-7 35H8", GOLD, 2) + (place(fire_wheel(), 4, 68) if look.legs == "wheels" else ""))


def _upper_arm(look):
    dye, punch = (look.skin, None) if look.dress == "bare" else (look.main, _punch(look))
    arm = piece("M-6-2Q0-9 6-2Q8 10 5.5 22Q0 27-5.5 22Q-8 10-6-2Z", dye, punch)
    if look.dress == "armour":
        arm += piece("M-9-2Q0-12 9-2L11 11Q6 9 4 14Q0 10-4 14Q-6 9-11 11Z", GOLD) + line("M-8 5Q0 1 8 5", INK, .7)
    return arm + rivet()


def _forearm(look, droop):
    """`droop` is the side (1 or -1) to which a wide sleeve hangs."""
    hand = piece("M-4 17H4Q7 22 4 27Q0 29-4 26Q-6 22-4 17Z", look.skin, edge=1)
    if _flowing(look):
        sleeve = (piece("M5-2Q0-7-6-1Q-18 6-23 19L5 16Z", look.main, _punch(look))
                  + strip(look.trim, (-23, 18, 4), (-8, 17, 4.5), (5, 15, 4)))
        return hand + place(sleeve, flip=droop < 0) + rivet()
    dye = look.skin if look.dress == "bare" else look.trim
    return hand + piece("M-5.5-1Q0-7 5.5-1L4 17H-4Z", dye) + piece("M-5 11H5L4.5 18H-4.5Z", GOLD, edge=.9) + rivet()


def limbs(look):
    """The puppet's limbs in drawing order."""
    upper, fore, tilt, rear_upper, rear_fore = STANCES[look.stance]
    lift, spread, shoulder = (20 if look.legs == "wheels" else 0), (4 if _flowing(look) else 17), 14 * look.girth
    size = look.size * .96
    parts = [Limb("waist", "", "", 0, (WAIST - lift) * size, scale=size), Limb("chest", "waist", "", turn=2)]
    if look.behind:
        parts.append(Limb("behind", "chest", BEHIND[look.behind](look)))
    if look.legs != "serpent":
        parts += [Limb("rearLeg", "waist", _leg(look), -8 * look.girth, 6, spread),
                  Limb("leadLeg", "waist", _leg(look), 7 * look.girth, 6, -spread * .6)]
    parts += [
        Limb("leadArm", "chest", _upper_arm(look), shoulder, -33, upper),
        Limb("torso", "chest", _torso(look)),
        Limb("skirt", "waist", _skirt(look)),
        Limb("head", "chest", place(head(look), 1, -HEAD_RISE, HEAD_SCALE) if look.face else "", 1, NECK, -2),
        Limb("held", "leadHand", HELD[look.held] if look.held else "", 0, FOREARM, tilt - upper - fore),
        Limb("leadHand", "leadArm", _forearm(look, 1), 0, UPPER_ARM, fore),
        Limb("rearArm", "chest", _upper_arm(look), -shoulder, -33, rear_upper),
        Limb("spare", "rearHand", HELD[look.spare] if look.spare else "", 0, FOREARM, -14 - rear_upper - rear_fore),
        Limb("rearHand", "rearArm", _forearm(look, 1 if rear_upper + rear_fore < 0 else -1), 0, UPPER_ARM, rear_fore),
    ]
    return parts


def assemble(parts):
    """One drawing of limbs at rest."""
    by_name, body = {part.name: part for part in parts}, DYES
    for part in parts:
        drawing = part.drawing
        while part and drawing:
            drawing = place(drawing, part.x, part.y, part.scale, part.turn)
            part = by_name.get(part.parent)
        body += drawing
    return body


def face_view(look):
    """The square that frames the face."""
    size, lift = look.size * .96, 20 if look.legs == "wheels" else 0
    centre = WAIST - lift + (NECK - HEAD_RISE - 3 if look.face else -24)
    side = 84 * size
    return 5 * size - side / 2, centre * size - side / 2, side, side
