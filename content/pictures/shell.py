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

# The spare settings panel is drawn at the screen's lower left, under toggles that stand where they must: a scene
# behind a lacquer panel that holds them, with a musician on its empty side and a soft light under each toggle.
picture("share/s_share_dialog_panel.png", layers(
    960, 540,
    ("backdrop 960x540 scenery=misty dim=0.42", 480, 270),
    ("panel 456x312", 472, 206),
    ("panel 146x252 style=well", 346, 204),
    ("backdrop 138x244 scenery=garden mood=night dim=0.2 radius=8", 346, 204),
    ("figure 150x236 who=change", 346, 196),
    ("glow 150 tone=gold opacity=0.45", 468, 243),
    ("glow 150 tone=gold opacity=0.45", 620, 147),
    ("cloud 110x46 opacity=0.3 flip=true", 520, 110)))
