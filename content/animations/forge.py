"""The hammer of the strengthening screen: it strikes twice, and then the piece shines or smokes."""

from content.kit import *

RAISED, DOWN = 35, -48
strike_bones, strike_tracks = sparks("strike", 0.22, 0.5, count=8, reach=70)
shine_bones, shine_tracks = sparks("shine", 0, 0.7, count=14, reach=140)


def verdict():
    return [key(0, opacity=0, scale=0.4, ease="out"), key(0.15, opacity=255, scale=1.1), key(0.7, opacity=255, scale=1),
            key(1, opacity=0, scale=1)]


armature("qianghua/qianghua/qianghua.ExportJson", (300, 300),
    [bone("hammer", "icon 110 name=flat-hammer tone=silver flip=true", x=90, y=10, pivot=(0.9, 0.1), opacity=0),
     bone("smoke", "cloud 170x80 tone=grey", y=10, opacity=0), *strike_bones, *shine_bones,
     bone("success", "banner 260x70 text=Success!", y=50, opacity=0),
     bone("failure", "lettering 220x56 text=Failed tone=silver", y=50, opacity=0)],
    movement("ren", 0.6, strike_tracks, events=[(0.6, "1")],
             hammer=[key(0, opacity=255, rotation=RAISED, ease="in"), key(0.22, opacity=255, rotation=DOWN, ease="out"),
                     key(0.44, opacity=255, rotation=RAISED, ease="in"), key(0.6, opacity=255, rotation=DOWN)]),
    movement("cg", 1, shine_tracks, events=[(1, "2")], success=verdict()),
    movement("sb", 1, events=[(1, "3")], failure=verdict(), smoke=pop(0, 0.9, 0.5, 1.5)))
