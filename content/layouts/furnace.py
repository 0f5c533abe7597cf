"""The furnace, with its hero picker and the popup for a fused artifact."""

from content.kit import *
from content.kit.heroes import *


def notice(title, help_name, *children):
    return slab("", 690, 20, 258, 444, heading(title, 129, 404, 220), *children,
                button(help_name, "common/wenhao.png", 222, 58, scale=0.9))


def yield_row(icon_name, icon, y, *labels):
    return well("", 24, y - 62, 210, 124, image("", "glow 90 tone=gold opacity=0.4", 105, 78),
                image(icon_name, icon, 105, 78, w=60, h=60), *labels)


refining = panel("Panel_lianhua", 0, 0, WIDTH, HEIGHT,
    image("hero_bgbox", "common/common_white_kuang.png", CX, 418), button("add_btn", layers(84, 84, ("sign 44 name=plus", 42, 42)), CX, 418),
    image("hero_picture", None, CX, 418, w=74, h=74),
    image("", "plate 370x32", CX, 48), number("hero_name", "", CX, 48, size=20),
    image("pickHint", "lianhua/caozuotishi.png", CX, 48),
    notice("Refining Yields", "hero_wenhao_btn",
           yield_row("Image_hunpo_icon", "common/hun_1.png", 312, number("Label_hunpo_num", "", 105, 24, fit=190)),
           yield_row("", "common/xiaohuandan_icon.png", 176, number("Label_xiaohuandan_num", "", 105, 24, fit=190)),
           body_text("Label_shengwang_coin", " "), text_button("lianhua_btn", "Refine", 110, 58, size=(160, 56))))

fusion = panel("Panel_hecheng", 0, 0, WIDTH, HEIGHT,
    image("", "common/cheng_box.png", CX, 418), image("item_picture", "icon 72 name=dragon-orb opacity=0.5", CX, 418, z=1),
    image("", "plate 370x32", CX, 48), body_text("", "The fire fuses shards into an artifact", CX, 48),
    notice("Shards Needed", "fabao_wenhao_btn",
           yield_row("", "lianhua/fabaosuipian.png", 312, number("Label_suipian_1", "", 100, 24, align="right", size=20),
                     number("Label_suipian_2", "", 100, 24, align="left", size=20)),
           yield_row("", "icon 60 name=dragon-orb", 176, number("", "One of five artifacts", 105, 24)),
           text_button("ronghe_btn", "Fuse", 110, 58, size=(160, 56))))

layout("lianhua.csb", terrace_screen("Furnace",
    slab("", 12, 20, 258, 444, tab("hero_lianhua_btn", "Refine a Hero", 129, 396, w=206, h=50),
         tab("fabao_hecheng_btn", "Fuse an Artifact", 129, 338, w=206, h=50),
         image("", "glow 240 tone=gold opacity=0.3", 129, 170), image("", "figure 240x254 who=tudi", 129, 160)),
    image("", "backdrop 404x444 scenery=hall mood=fire radius=8 rim=gold dim=0.4", CX, 242),
    image("", "glow 380 tone=fire opacity=0.55", CX, 230), image("", "pedestal 300x76", CX, 104),
    image("", "lianhua/bagualu.png", CX, 240), refining, fusion, back="close_btn"))

layout("hero_select.csb", dialog("Choose a Hero", 660, 400,
    well("", 26, 66, 608, 286), body_text("noHeroes", "Every hero is in the team.", 330, 210, size=22),
    pages("PageView_hero", 30, 68, 600, 282, panel("Panel_hero", 0, 0, 600, 282, [
        panel("cell", x - 55, y - 64, 110, 128,
              portrait("hero_box", "hero_picture", 55, 84, caption="hero_name", size=84, frame="common/common_renwu_geziBg.png"),
              body_text("hero_level", "", 55, 11, size=15),
              selection("hero_selected", 55, 84), tag=index)
        for index, (x, y) in enumerate(grid(5, 2, 300, 139, 116, 134))])),
    panel("page_btn_panel", 128, 26, 404, 32,
          button("pagebuton_0", "badge 24 tone=grey", disabled="badge 24 tone=gold")),
    body="topPanel", close="close_btn"))

# The popup grows from a small size, and its veil with it.
layout("hechengSuccess.csb", panel("Panel_black", CX, CY, WIDTH, HEIGHT, anchor=(0.5, 0.5), scale=3, fill="#00000099", touchable=True),
    dialog("A New Artifact", 440, 410,
        image("guanghuan", "rays 220 tone=gold", 220, 280, opacity=170), item_cell("item_frame", "item_picture", 220, 280, size=96),
        number("name", "", 220, 204, size=25, fit=380), title_text("pinzhi", "Legendary", 220, 174, size=18),
        [[body_text(name, "", 226, y, align="right", color="gold"), number(value, "", 236, y, align="left")]
         for name, value, y in (("Label_3", "gongji", 140), ("Label_4", "fangyu", 112))],
        text_button("confirm_btn", "OK", 220, 56), close=None, veil_name=None))
