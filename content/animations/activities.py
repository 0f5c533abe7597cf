"""Effects of the money tree and the demon hunt."""

from content.kit import *

SHAKE, SHAKEN = 1.5, "111"
COINS = {f"coin{index}": (x, 250 + index * 37 % 90, index * 3 % 7 * 0.12) for index, x in enumerate(spread(9, 0, 32))}


def drop(y, start):
    return [key(start, ease="in"), key(start + 0.55, y=20), key(start + 0.65, opacity=0, ease="step"),
            key(SHAKE - 0.05, y=y), key(SHAKE, opacity=255)]


armature(
    "yaoqianshu/armature/yaoqianshu3.ExportJson", (-210, 0, 420, 420),
    [bone("tree", "moneytree 420", pivot=(0.5, 0)),
     *(bone(name, "coin 34", x=x, y=y) for name, (x, y, _) in COINS.items())],
    movement("shu", SHAKE, {name: drop(y, start) for name, (_, y, start) in COINS.items()},
             events=[(0.5, SHAKEN), (1.0, SHAKEN), (SHAKE, SHAKEN)],
             tree=[key(SHAKE * step / 7, rotation=angle, ease="inout")
                   for step, angle in enumerate((0, -5, 5, -4, 4, -2, 2, 0))]))

frame_sheet("zhuoyao/zhuoyao.plist", "burst 220 tone=violet", 10, names="zhuoyao%04d.png")
