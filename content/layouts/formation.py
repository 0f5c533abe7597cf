"""The formation editor."""

from content.kit import *
from content.kit.heroes import *

# Where the feet stand, for the positions 5, 2, 4, 1, 6 and 3: two wedges that point at the foe.
STATIONS = ((120, 362), (420, 362), (260, 290), (560, 290), (120, 218), (420, 218))
LIST = [(x, 52) for x in spread(8, CX, 108)]
FIGURE_W, FIGURE_H = 104, 110


def hero(name, x, y, below, above):
    return panel(name, x, y, 0, 0, below,
                 image("shadowImageView", "common/common_role_shade.png", 0, 6, scale=0.7),
                 panel("heroPanel", 0, 0, 0, 0, image("roleImageView", None, 0, 0, anchor=(0.5, 0), w=FIGURE_W, h=FIGURE_H)),
                 image("kuangImageView", "plate 104x22", 0, -10), image("heroType", None, -42, -10, w=22, h=22),
                 number("nameLabel", "", 0, -10, size=15, align="left", fit=78),
                 image("duizhangImageView", "medallion 28 icon=crown tone=red", -36, 96), above)


def station(x, y):
    return hero("station", x, y, image("", "common/zhantai.png", 0, 4, scale=0.66), [
        hidden(number("heroLevelLabel", "")), hidden(button("sendleaderButton", None), disabled=True),
        image("positionImageView", None, 50, 22),
        image("kaiqiBgIamgeView", "formation/formation_kaiqi.png", 0, 62,
              image("kaiqiIamgeView", None, 0, -50), number("kaiqiLabel", "", 0, -50, w=130, h=52, size=20, valign="center"))])


def entry(x, y):
    return hero("entry", x, y, image("", "panel 104x136 style=well", 0, 46), [
        hidden(number("heroLevelLabel", "", 48, 102, size=14, align="right")),
        image("shangzhengImageView", "formation/formation_shangzheng_font.png", 0, 16)])


def targets(name, places, w):
    """Small boxes, so that the dragged figure touches only the one that it is over."""
    return panel(name, 0, 0, WIDTH, HEIGHT, [panel("target", x - w / 2, y + 30, w, 50) for x, y in places])


def figure_row(caption, name, y):
    return [body_text("", caption, 34, y, align="left", color="gold", size=19), number(name, "", 216, y, align="right", size=20)]


layout("formation.csb", terrace_screen("Formation",
    body_text("", "Tap a hero, or drag one to a station.", 590, 511),
    image("", "backdrop 690x290 scenery=arena ground=true horizon=80 radius=6 rim=gold dim=0.15", 351, 333),
    image("", "lettering 110x26 text=Front size=18 tone=cream", 620, 210), image("", "arrow 30x26 shaft=true", 668, 210),
    panel("teamHeroPanel", 0, 0, WIDTH, HEIGHT, [station(x, y) for x, y in STATIONS]),
    slab("", 704, 188, 250, 290, image("", "common/common_total_zhanli_font.png", 125, 256),
         atlas("zhanliLabelAtlas", "0", 125, 222, scale=1.2), divider(125, 196, 200),
         figure_row("In the team", "teamheroNumLabel", 172), figure_row("Heroes", "renNumLabel", 142),
         well("", 24, 24, 202, 98, image("", "icon 48 name=camping-tent tone=silver", 101, 62),
              body_text("", "Drag here to rest", 101, 22, size=17))),
    panel("xiazhengDragPanel", 770, 240, 156, 70),
    slab("", 6, 6, 948, 176, style="plain"),
    panel("showHeroPanel", 0, 0, WIDTH, HEIGHT, [entry(x, y + 8) for x, y in LIST]),
    button("prePageButton", "arrow 36x56 heading=left", 28, 104), button("nextPageButton", "arrow 36x56", WIDTH - 28, 104),
    number("pageLabel", "", CX, 22),
    targets("showHeroDragPanel", [(x, y - 10) for x, y in LIST], 30), targets("teamDragPanel", STATIONS, 60),
    back="closeButton"))
