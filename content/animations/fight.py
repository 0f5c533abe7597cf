"""The small effects of every fight, and the storm over a defeat."""

from builder import picture
from content.kit import *

# The game puts the hero's class at (8, 15) of this, and centres the name on (63, 14).
picture("pk/renwu_zanli_bg.png", layers(156, 36, ("band 120x18 opacity=0.7 lines=false", 63, 14)))
frame_sheet("pk/die.plist", "wisp 120x170", 15)
frame_sheet("pk/lizi2.plist", "orbit 104", 40)
frame_sheet("pk/xing.plist", "burst 140", 7)

SHOWER = 0.8
DROPS = {f"drop{index}": (x, (index * 3 % 8) * 0.05) for index, x in enumerate(spread(9, -10, 24))}


def fall(x, start):
    return [key(0, ease="step"), key(start, opacity=220), key(start + 0.4, x=x - 14, y=-150, opacity=0)]


armature(
    "fightFail/rainAnimation.ExportJson", (300, 130),
    [*(bone(name, "flat 3x22 tone=sky radius=2", x=x, y=-30, rotation=8, opacity=0) for name, (x, _) in DROPS.items()),
     bone("bolt", "lightning 90x130", y=-85, opacity=0), bone("cloud", "fightFail/fight_fail_cloud.png")],
    movement("lightningAnim", 0.6, bolt=[
        key(t, opacity=opacity) for t, opacity in ((0, 0), (0.08, 255), (0.2, 40), (0.28, 255), (0.6, 0))]),
    movement("rainAnim", SHOWER, {name: fall(*drop) for name, drop in DROPS.items()}, loop=True))
