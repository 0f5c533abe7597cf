"""The strengthening screen."""

from content.kit import *
from content.kit.heroes import *

GAINS = "digits 143x20 text=+0123456789 tone=jade"


def bonuses(name, title, x):
    rows = [[image(f"Image_{row}", None, 16, y, anchor=(0, 0.5)), number(f"value_{row}", "", 116, y, align="left"),
             atlas(f"valueAdd_{row}", "", 0, y, source=GAINS, glyph=(13, 20), first="/", anchor=(0, 0.5))]
            for row, y in ((1, 66), (2, 32))]
    return well(name, x, 94, 236, 242, image("", "band 210x32 tone=red", 118, 218), image("", title, 118, 218),
                item_cell("qh_item_bg", "qh_item", 118, 144, count="cishu_Label", size=92), rows)


def piece(name, x):
    return panel(name, x, 0, 82, 75, item_cell("item_bg", "item", 41, 37, count="qianghuaNum", size=70),
                 selection("item_selected", 41, 37, 70))


def arrow(name, heading_, x):
    return button(name, f"arrow 30x48 heading={heading_}", x, 50)


anvil = slab("forgePanel", 112, 114, 842, 362,
    image("", "backdrop 300x242 scenery=huoyan radius=8 dim=0.45", 421, 215),
    bonuses("qh_qian_panel", "qianghua/qianghua_qian.png", 26), bonuses("qh_hou_panel", "qianghua/qianghua_hou.png", 580),
    image("", "glow 220 tone=fire opacity=0.6", 421, 200),
    hidden(image("success_guanghuan", "rays 240 tone=gold", 421, 214)),
    image("", "icon 130 name=anvil tone=bronze", 421, 188),
    image("", "qianghua/jiantou.png", 296, 215, scale=0.8), image("", "qianghua/jiantou.png", 546, 215, scale=0.8),
    image("", "plate 280x32", 421, 312),
    number("chooseHint", "Choose a piece below", 421, 312, size=20), number("pieceName", "", 421, 312, size=22, fit=270),
    hidden(image("success", "lettering 200x50 text=Success!", 421, 260)),
    hidden(image("fail", "lettering 200x50 text=Failed tone=silver", 421, 260)),
    image("", "plate 200x28", 421, 110),
    hidden(number("Label_cold", "Cool-down", 436, 110, align="right", color="gold")),
    hidden(number("Label_coldTime", "", 446, 110, align="left", size=20)),
    currency("qh_stone_num", "qianghua/qianghua_stone.png", 110, 54, w=156, icon_name="qh_stone"),
    currency("qh_coin_num", GOLD, 282, 54, w=156),
    body_text("", "Chance", 386, 54, align="left", color="gold", size=20), number("success_Label", "", 462, 54, align="left", size=22),
    checkbox("CheckBox_qh", 574, 54), body_text("", "Never fail:", 600, 54, align="left"),
    image("", YUANBAO, 706, 54, scale=0.8), body_text("", "5 a try", 726, 54, align="left"))

strip = slab("", 112, 8, 510, 100,
    panel("listPanel_hero_item", 50, 12, 410, 75,
          [[image("", f"common/common_{hint}_icon.png", 82 * index + 41, 37, w=70, h=70), piece(name, 82 * index)]
           for index, (name, hint) in enumerate(zip(SLOT_PANELS, ("wq", "tk", "kj", "xz", "fb")))]),
    panel("listPanel_beibao_item", 50, 12, 410, 75), piece("ItemListPanel", 0),
    arrow("jiantou_left", "left", 26), arrow("jiantou_right", "right", 484), style="plain")

layout("qianghua.csb", terrace_screen("Forge", currency_bar("my_coin_num", "my_yuanbao_num"),
    slab("", 4, 114, 103, 362, panel("listPanel_renwu", 6, 4, 91, 354), style="plain"),
    hero_list_cell("renwu_bg", "renwu", "duizhang", "shangzhen", "renwu_selected"),
    slab("", 4, 8, 103, 100, selection("beibao_selected", 51, 50), icon_button("beibao_btn", "knapsack", "Bag", 51, 50, tone="blue"),
         style="plain"),
    anvil, strip,
    slab("", 627, 8, 327, 100, text_button("oneKey_qianghua_btn", "Keep Going", 85, 50, tone="amber", size=(148, 60)),
         text_button("qianghua_btn", "Strengthen", 242, 50, size=(148, 60)), style="plain"),
    back="close_btn"))
