"""The layered pictures of the title screen and of the settings popup."""

from builder import draw, picture
from content.kit import layers

picture("setting/pic_about.png", layers(
    456, 250,
    ("backdrop 456x250 scenery=huaguo dim=0.62 radius=10 rim=bronze", 228, 125),
    ("lettering 220x84 text=Tarno", 228, 192),
    (draw("lettering 400x32 tone=cream size=22", text="A tale of gods and demons"), 228, 136),
    ("divider 300x8", 228, 108),
    (draw("lettering 420x56 tone=cream size=17", text="Icons: game-icons.net (CC BY 3.0)|Typeface: LXGW WenKai"), 228, 62)))

picture("login/startGame.png", layers(
    210, 150,
    ("medallion 124 icon=yin-yang", 105, 86),
    ("ribbon 210x58 text=Start", 105, 31)))
