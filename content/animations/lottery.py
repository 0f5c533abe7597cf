"""A chest that rattles and bursts open, and the sparks that stay behind its prize."""

from content.kit import *

OPENS = 1.1
CHESTS = ("choujiang/baoxiang_tong.png", "choujiang/baoxaing_yin.png", "common/baoxiang_jin.png")
spark_bones, spark_tracks = sparks("spark", 0, 0.9, count=14, reach=230)


def opening(name, index):
    rattle = [key(0.3 + 0.08 * step, rotation=(4 + step) * (-1) ** step) for step in range(9)]
    chest = [key(0, picture=index, opacity=255, scale=0.3, ease="out"), key(0.25, scale=1.4), *rattle,
             key(OPENS, rotation=0, scale=1.8)]
    light = [key(0, opacity=0, scale=0.3), key(0.5, opacity=0, ease="in"), key(OPENS, opacity=255, scale=2.2)]
    unseen = {spark["name"]: [key(0, opacity=0)] for spark in spark_bones}
    return movement(name, OPENS, unseen, events=[(OPENS, str(index + 1))], chest=chest, light=light)


armature("choujiang/kai/kai.ExportJson", (300, 300),
         [bone("chest", *CHESTS, opacity=0), bone("light", "glow 240 tone=cream", additive=True, opacity=0), *spark_bones],
         *(opening(name, index) for index, name in enumerate(("tong", "yin", "jin"))),
         movement("xx", 0.9, spark_tracks, light=pop(0, 0.6, 2.2, 3.4)))
