"""The first-recharge gift, the recharge packages, the VIP pages and a VIP level's gift box."""

from content.kit import *


def sentence(names, x, y, texts, size=16):
    """Labels that the game lines up, each at the right end of the one before it."""
    colours = {"Label_1": "gold", "Label_5": "gold"}
    return [number(name, text, x, y, size=size, align="left", color=colours.get(name, "white"))
            for name, text in zip(names, texts)]


def progress_panel(x, y, w, first, texts, next_level=True):
    return panel("showPanel", x, y, w, 56,
        progress("loadingBar", w / 2 - (34 if next_level else 0), 38, w - (68 if next_level else 0), h=18, track="loadingBarBg"),
        vip_level("nextLevelLabel", w - 22, 38, scale=0.7) if next_level else None,
        sentence([f"Label_{number}" for number in range(first, 7)], 0, 12, texts))


slots = [hidden(panel(f"item_{place}", x - 62, 92, 124, 172,
                      item_cell("itemKuangImageView", "itemImageView", 62, 104, size=84),
                      hidden(number("itemNameLabel", "", 62, 36, size=15, fit=120))))
         for place, x in enumerate(spread(4, 320, 140))]
layout("shouchong.csb", dialog("First Top-Up Gift", 640, 410,
    image("", "glow 300 tone=gold opacity=0.35", 320, 200),
    body_text("", "Top up any amount once, and this gift is yours.", 320, 338, size=19),
    well("", 30, 88, 580, 214), slots,
    text_button("chongzhi_btn", "Top Up", 220, 48, tone="amber"),
    text_button("lingqu_btn", "Claim", 420, 48),
    close="back_btn"))

packages = [row_panel(f"package_{tag}", x - 108, y - 66, 216, 132,
                      image("", "ingot 64", 48, 82), image("", "glow 90 tone=gold opacity=0.3", 48, 82, z=-1),
                      number("yuanbaoLabel", "", 142, 92, size=19, fit=130),
                      body_text("extraLabel", "", 142, 64, size=16, color="#7fe07f", fit=130),
                      text_button("buy_btn", "", 108, 28, size=(150, 40), live=True), tag=tag)
            for tag, (x, y) in enumerate(grid(3, 2, 350, 140, 230, 140))]
layout("chognzhi.csb", dialog("Top Up", 760, 460,
    vip_level("nowLevelLabel", 64, 366),
    progress_panel(120, 338, 430, 0, ("You are ", "vip0", ".  ", "", " ", "vip1", "!")),
    text_button("vipTeQuan_btn", "VIP Privileges", 650, 366, tone="blue", size=(170, 52)),
    well("", 20, 20, 720, 300), scroll("scrollView", 25, 25, 710, 290, packages),
    close="close_btn"))

lines = [number(f"Label_{line}", "", 30, 218 - 24 * (line - 1), size=19, align="left", fit=430) for line in range(1, 10)]
page = panel("pagePanel", 0, 0, 490, 290,
    image("", "panel 490x290 style=well", 245, 145),
    vip_level("vipLevel", 236, 262, scale=0.9, text="1"), divider(245, 240, 420), lines)
arrow_level = lambda name, x: vip_level(name, x, 116, scale=0.7)
layout("vipIntroduce.csb", dialog("VIP Privileges", 800, 450,
    vip_level("nowLevelLabel", 60, 366),
    progress_panel(110, 338, 440, 3, ("", " ", "vip1", " for more privileges."), next_level=False),
    text_button("chongzhi_btn", "Top Up", 690, 366, tone="amber"),
    button("jiantou_left", "arrow 44x64 heading=left", 42, 170), arrow_level("frontvipLevel", 52),
    pages("PageView", 78, 24, 490, 290, page),
    button("jiantou_right", "arrow 44x64 heading=right", 602, 170), arrow_level("nextvipLevel", 612),
    well("", 630, 24, 150, 290,
         button("baoxiang_btn", "common/baoxiang_jin.png", 75, 200, scale=0.75),
         number("libaoLabel", "", 75, 120, size=18, fit=140),
         text_button("lingqu_btn", "Claim", 75, 56, size=(120, 48))),
    close="close_btn"))

reward_lines = [hidden(number(f"lebel_{line}", "", 170, 208 - 26 * (line - 1), size=18, fit=320)) for line in range(1, 9)]
layout("vipBaoxiangDlg.csb", dialog("VIP Gift", 400, 350,
    image("", "plate 220x40", 200, 282), image("", "common/baoxiang_jin.png", 120, 283, scale=0.3),
    title_text("vipLevel", "", 212, 282, size=26),
    well("jiangliPanel", 30, 26, 340, 226,
         image("", "glow 220 tone=gold opacity=0.22", 170, 113),
         image("", "icon 150 name=locked-chest tone=gold opacity=0.12", 170, 100),
         reward_lines),
    close="close_btn"))
