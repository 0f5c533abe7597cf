"""The arena and its two popups."""

from content.kit import *

ROW_W, ROW_H = 540, 76


def contender(name, y, *children):
    return hidden(row_panel(name, 20, y, ROW_W, ROW_H, *children,
        body_text("", "Rank", 46, 57, size=15, color="gold"), title_text("Label_paiming", "", 46, 30, size=28, fit=70),
        portrait("", "heroTouxiang", 128, 38, size=66, frame="common/common_white_kuang.png"),
        image("heroType", None, 186, 53, w=26, h=26, contain=True),
        number("heroName", "", 204, 53, size=21, align="left", fit=180),
        number("LevelLabel", "", 174, 22, size=17, align="left"),
        body_text("", "Power", 250, 22, size=17, align="left", color="gold"),
        number("Label_zhanli", "", 306, 22, size=17, align="left"),
        button("tiaozhan_btn", "newJingJiChang/tiaozhan_btn.png", 464, 38)), disabled=True)


def prize(label_name, icon, x, y, icon_name=""):
    return currency(label_name, icon, x, y, w=132, icon_name=icon_name)


layout("newjingjichang.csb", screen("Arena",
    currency("myJinbiNum", GOLD, 470, 512), currency("myYuanbao", YUANBAO, 630, 512),
    currency("myShengmangNum", PRESTIGE, 790, 512),
    panel("myZhanTaiPanel", 20, 170, 330, 310,
          image("", "newJingJiChang/jingjichang_role_taizhu.png", 165, 40),
          image("roleImageView", None, 165, 42, anchor=(0.5, 0), w=260, h=226, contain=True),
          image("", "plate 200x30", 165, 286), image("myHeroType", None, 72, 286, w=30, h=30, contain=True),
          number("nameLabel", "", 170, 286, size=20, fit=156)),
    slab("", 20, 10, 330, 160,
         heading("Daily rank reward", 140, 130, w=230),
         icon_button("jlgzButton", "scroll-unfurled", "Rules", 292, 134, tone="blue", size=62),
         prize("jianbi_Label", GOLD, 94, 80), prize("shengwang_Label", PRESTIGE, 238, 80),
         prize("extraAdd_1_Label", None, 94, 38, "extraAdd_1_tag"), prize("extraAdd_2_Label", None, 238, 38, "extraAdd_2_tag"),
         style="plain"),
    slab("tiaozhanPanel", 364, 10, 580, 466,
         body_text("", "Fought / left today", 28, 438, align="left", color="gold"),
         number("fightCountLabel", "", 200, 438, size=20, align="left"),
         hidden(body_text("Label_2", "Next challenge in", 480, 438, align="right", color="gold")),
         hidden(number("cdTimeLabel", "", 490, 438, size=20, align="left")),
         [contender(f"enemy_{place + 1}", 338 - 80 * place) for place in range(4)],
         contender("myPanel", 16, image("", f"band {ROW_W}x{ROW_H - 6} tone=red opacity=0.6", ROW_W / 2, ROW_H / 2),
                   image("", "stamp 96x54 text=You tone=amber rotate=-8", 464, 38)),
         style="plain"),
    backdrop="newJingJiChang/jingjichang_bg.jpg"))

layout("jingjichangVectory.csb", veil(),
    slab("", CX - 260, 90, 520, 270),
    image("tag_vectory", None, CX, 366, image("", "rays 300 tone=gold", opacity=150),
          image("", "newJingJiChang/zhandoushengli_tag.png")),
    image("tag_fail", "newJingJiChang/zhandoushibai_tag.png", CX, 366),
    image("jianbianBar", "band 480x64 tone=red opacity=0.6", CX, 264,
          paragraph("contentLabel", "", 0, 0, 440, 60, size=21, align="center", valign="center")),
    panel("jiangliPanel", CX - 200, 180, 400, 44, currency("coinNum", GOLD, 116, 22), currency("shengwangNum", PRESTIGE, 284, 22)),
    text_button("confirm_btn", "OK", CX, 140))

RULES = (
    ("crossed-swords", "Beat a player who ranks above you, and you take their place."),
    ("laurels-trophy", "Every win brings gold and prestige. A defeat costs nothing but your streak."),
    ("hourglass", "You have ten challenges a day, and more as a VIP, with a short rest after each."),
    ("envelope", "At midnight the reward for your rank arrives by mail."))
layout("jingjichangShuoMing.csb", dialog("Arena Rules", 600, 420,
    [row_panel("", 30, 304 - 70 * line, 540, 64, image("", f"icon 44 name={icon}", 38, 32),
               paragraph("", text, 302, 32, 452, 56, size=19, valign="center")) for line, (icon, text) in enumerate(RULES)],
    text_button("confirm_btn", "OK", 300, 54), close="close_btn"))
