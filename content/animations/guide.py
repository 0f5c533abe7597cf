"""The tutorial's pointer and its speaker."""

from content.kit import *

# The game hangs the finger by the box's top left corner, and the ring by the middle of its right edge.
SIDE = 80
RING = {"x": SIDE, "y": -SIDE / 2, "opacity": 0}
FINGER = {"x": 30, "y": -30}

armature(
    "common/quan.ExportJson", (0, -SIDE, SIDE, SIDE),
    [bone("ring", "ring 110", **RING), bone("echo", "ring 110", **RING),
     bone("finger", "icon 76 name=pointing tone=cream rotate=180", opacity=0, **FINGER)],
    movement("Z", 0.9, loop=True, finger=[
        key(0, opacity=255, ease="inout"), key(0.45, x=44, y=-44, ease="inout"), key(0.9, **FINGER)]),
    movement("o", 1.2, loop=True, ring=pop(0, 0.9, 0.4, 1.2), echo=pop(0.3, 1.2, 0.4, 1.2)))

picture("common/com_guide_role.png", layers(
    330, 130, ("panel 240x96 style=plain", 204, 59), ("medallion 116 icon=monk-face", 59, 64)))
