"""The title that rises over the account screen, and the loading screen's emblem."""

from content.kit import *

TITLE_Y, LENGTH = 330, 1.4
REVEAL_INTERFACE = "10"

spark_bones, spark_tracks = sparks("spark", 0.55, LENGTH, count=14, reach=240, y=TITLE_Y)
# The box is narrow so that the glint, which the game puts 10 points from its left edge, is centred.
armature(
    "login/denglu/denglu.ExportJson", (-10, 0, 20, 430),
    [bone("stroke", "brush 540x196", y=TITLE_Y, opacity=0),
     bone("title", "lettering 340x128 text=Tarno", y=TITLE_Y - 6, x=-20, opacity=0),
     bone("seal", "stamp 62x96 text=西|游 rotate=4", x=182, y=TITLE_Y, opacity=0), *spark_bones],
    movement("denglu", LENGTH, spark_tracks, events=[(1.0, REVEAL_INTERFACE)],
             stroke=[key(0, scaleX=0.2, ease="out"), key(0.4, scaleX=1, opacity=255)],
             title=[key(0.25, scale=1.8, ease="in"), key(0.55, scale=1, opacity=255)],
             seal=[key(0.7, scale=2.5, ease="in"), key(0.9, scale=1, opacity=255)]))
frame_sheet("login/zig.plist", "shine 320x48", 27)

armature("loading/taiji.ExportJson", (150, 150), [bone("ring", "ring 150 sparks=3"), bone("disc", "icon 96 name=yin-yang")],
         movement("taiji", 2, loop=True, ring=spin(2, -1), disc=spin(2)))
