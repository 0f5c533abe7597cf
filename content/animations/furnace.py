"""The furnace's fire, and the burst in which its work appears."""

from content.kit import *

frame_sheet("lianhua/fire.plist", "flame 110x120", 24)

spark_bones, spark_tracks = sparks("spark", 0.1, 0.8, count=14, reach=150)
armature("lianhua/ani.ExportJson", (320, 320),
    [bone("light", "glow 260 tone=gold", opacity=0, additive=True), bone("ring", "ring 200 tone=fire", opacity=0, additive=True),
     *spark_bones],
    movement("burst", 0.8, spark_tracks, light=fade(0, 0.2, 0.8), ring=pop(0.05, 0.7, 0.3, 1.6)))
