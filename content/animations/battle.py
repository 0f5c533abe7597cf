"""The animations of blows, skills and buffs. The battle's logic hangs on their frame events."""

import math

from content.kit import armature
from content.tables.skills import BUFFS, FRAME_BLOOD, FRAME_BUFF, FRAME_HIT, LOOKS

from .spells import CHEST, STYLES, Show

FIRST_BLOW, BETWEEN_BLOWS = 0.36, 0.26
# look: (tone, the icon that it shows)
SKILL_ART = {
    "slash": ("sky", "broadsword"), "smash": ("gold", "fist"), "bolt": ("#ffd83a", "lightning-storm"),
    "drain": ("#9a4ad0", "ghost"), "bloom": ("jade", "lotus"), "spikes": ("#d8a868", "stalactites"),
    "claw": ("#f0483a", "tiger-head"), "throw": ("gold", "chakram"), "petals": ("#ff8ab4", "lotus-flower"),
    "ward": ("gold", "yin-yang"), "blaze": ("fire", "fire"), "flood": ("#3a9ee0", "sea-dragon"),
    "gale": ("#5fd0b0", "tornado"), "volley": ("#ffb030", "high-shot"), "meteor": ("violet", "falling-star"),
}
# These strike with their icon; the others hang it over the target, with a seal on the ground.
WIELDING = ("smash", "throw")
# The game shrinks this one to half and keeps its last pose as the buff's mark.
MARKING = "ward"
# animation: (tone, icon, the shape that drifts, upwards or downwards)
BUFF_ART = {
    "attack_up": ("fire", "crossed-swords", "rise", 1), "defence_up": ("sky", "shield", "rise", 1),
    "attack_down": ("violet", "shattered-sword", "rise", -1), "defence_down": ("violet", "broken-shield", "rise", -1),
    "poison": ("#8ccf3a", "death-skull", "glow", 1), "burn": ("fire", "fire", "flame", 1),
    "stun": ("gold", "spiral-bloom", "star", 0),
}


def _skill(look, name, hits):
    show = Show(name, *SKILL_ART[look])
    blows = [round(FIRST_BLOW + BETWEEN_BLOWS * turn, 2) for turn in range(hits)]
    if look not in WIELDING:
        show.seal(blows[-1])
    for turn, at in enumerate(blows):
        STYLES[look](show, at, turn)
    if look == MARKING:
        show.add(show.emblem(64), .1, dict(y=CHEST, scale=.3), (.3, dict(scale=1.6)),
                 (.3, dict(y=130, scale=1, rotation=360)))
    elif look not in WIELDING:
        show.sign(blows[-1])
    # The game hands over buffs only when the round carries some, so every skill may raise the event.
    events = [*((at, FRAME_HIT) for at in blows), (round(blows[-1] + .2, 2), FRAME_BUFF)]
    armature(f"skillAnim/{name}.ExportJson", (-100, 0, 200, 220), show.bones, show.movement(events))


def _common():
    """These play at chest height, a little in front of the fighter."""
    blow, hit, parry = Show("normalAttack", "gold"), Show("hitAnim", "rose"), Show("pryAnim", "sky", "shield")
    blow.add(blow.shape("slash", 150), 0, dict(x=-14, rotation=-80, scale=.6), (.13, dict(rotation=5, scale=1)),
             (.14, dict(rotation=35, opacity=0)))
    hit.impact(0, x=22, y=0, size=96)
    parry.add(parry.emblem(76), 0, dict(x=-8, scale=.5), (.08, dict(scale=1.1)), (.14, dict(scale=1)),
              (.14, dict(opacity=0)))
    parry.scatter(.04, x=-20, y=0, reach=60)
    prelude = Show("skillPreludeAnim", "gold")
    prelude.add(prelude.shape("seal", 130), 0, dict(x=-21, scale=.2, opacity=200), (.3, dict(scale=1, rotation=120)),
                (.3, dict(scale=1.2, rotation=180, opacity=0)))
    prelude.scatter(.15, count=10, x=-21, y=0)
    events = {blow: [(.1, FRAME_HIT)], hit: [(.04, FRAME_BLOOD)], parry: [], prelude: []}
    armature("skillAnim/PkComAnim.ExportJson", (200, 200), [each for show in events for each in show.bones],
             *(show.movement(raised) for show, raised in events.items()))


def _buff(name):
    tone, icon, shape, heading = BUFF_ART[name]
    show = Show(name, tone, icon)
    for index in range(6):
        if heading:
            first = dict(x=(index * 37) % 90 - 45, y=55 - 45 * heading, scaleY=heading, ease="linear")
            show.add(show.shape(shape, 28), index * .16, first, (.45, dict(y=55 + 20 * heading)),
                     (.25, dict(y=55 + 55 * heading, opacity=0)))
        else:
            first, *orbit = (dict(x=38 * math.cos(angle), y=104 + 10 * math.sin(angle), ease="linear")
                             for angle in (index * math.tau / 6 + step * .6 for step in range(18)))
            show.add(show.shape(shape, 22), 0, first, *((.09, pose) for pose in orbit), (.1, dict(opacity=0)))
    show.add(show.emblem(48), 0, dict(y=CHEST, scale=.3), (.2, dict(scale=1)), (1, {}),
             (.3, dict(opacity=0, scale=1.3)))
    armature(f"buffer/{name}.json", (140, 280), show.bones, show.movement([]))


_common()
for skill_look, (animation, hit_count) in LOOKS.items():
    _skill(skill_look, animation, hit_count)
for animation in dict.fromkeys(animation for _, animation, _ in BUFFS.values()):
    _buff(animation)
