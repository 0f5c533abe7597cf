"""The heroes-and-bag screen, and the dialogs in which a hero grows."""

from content.kit import *
from content.kit.heroes import *

SLOT, BAG_W, BAG_H = 70, 390, 308


def worn(name, x, y, *children):
    return panel(name, x - 38, y - 38, 76, 76,
                 item_cell("itemBgImageView", "itemImageView", 38, 38, size=76), *children)


def figure(name):
    return image(name, None, 205, 148, anchor=(0.5, 0), scale=1.2)


hero_panel = slab("heroPanel", 110, 8, 410, 468,
    image("", "backdrop 386x300 scenery=kunlun radius=8 dim=0.3", 205, 262),
    image("", "common/zhantai.png", 205, 152), figure("heroImageView"), figure("roleImageView"),
    image("", "plate 340x36", 205, 434), image("heroType", None, 54, 434),
    number("heroNameLabel", "", 205, 434, size=22, fit=190), title_text("heroLevelLabel", "", 334, 434, size=20),
    [worn(name, x, y, number("strongNum", "", 68, 62, size=16, align="right"))
     for name, (x, y) in zip(SLOT_PANELS, ((58, 364), (58, 276), (58, 188), (352, 364), (352, 276)))],
    worn("jinengPanel", 352, 188, hidden(number("skillLevel", "")),
         image("", "common/common_renwu_jineng_flag.png", 38, -2, scale=0.9),
         atlas("la_lev", "", 62, 61, scale=0.75), image("iv_max", "renwu/renwu_skillmax.png", 38, 34, scale=0.7)),
    image("", "common/common_task_exp.png", 50, 94, scale=0.85),
    progress("heroLoadingBar", 150, 94, 146, tone="jade"),
    image("", "common/cm_d_zhali.png", 276, 94, scale=0.9), atlas("zanliLabelAtlas", "0", 322, 94, anchor=(0, 0.5), scale=0.85),
    text_button("shuxingButton", "Attributes", 120, 46, tone="blue", size=(150, 48)),
    text_button("yijianchuanzhuang", "Equip Best", 290, 46, tone="green", size=(150, 48)))

bag_panel = slab("bagPanel", 526, 8, 428, 468,
    heading("Bag", 214, 434, 340), number("wupingLabel", "", 396, 434, align="right"),
    pages("beibaoPageView", 19, 104, BAG_W, BAG_H),
    panel("pageIndicatorPanel", 114, 78, 200, 24, image("pageButton", "common/common_renwu_zhishi_s.png")),
    text_button("oneKeyZhengLiButton", "Tidy", 129, 46, tone="blue", size=(150, 48)),
    text_button("duihuanButton", "Exchange", 299, 46, tone="amber", size=(150, 48)))

layout("renwu.csb", terrace_screen("Heroes",
    image("", "common/common_total_zhanli_font.png", 376, 511),
    atlas("totalzanliLabelAtlas", "0", 450, 511, anchor=(0, 0.5)),
    currency("jingbiLabel", GOLD, 640, 512, name="jingbiPanel"),
    currency("yuanbaoLabel", YUANBAO, 796, 512, name="yuanbaoPanel"),
    slab("", 4, 8, 103, 468, panel("listPanel", 6, 8, 91, 452), style="plain"),
    hero_list_cell("kuangImageView", "touxiangImageView", "duizhangImageView", "shangzhengImageView", "selectImageView",
                   level="LevelLabel"),
    hero_panel, bag_panel, back="closeButton"))

layout("beibaoItemPanel.csb",
    [panel("slot", x - SLOT / 2, y - SLOT / 2, SLOT, SLOT,
           item_cell("iv_itemBg", "iv_item", SLOT / 2, SLOT / 2, size=SLOT), number("label_itemNum", "", size=16))
     for x, y in grid(5, 4, BAG_W / 2, BAG_H / 2, 77, 77)],
    name="pagePanel", w=BAG_W, h=BAG_H)

# attribute: (its label, what it does)
ATTRIBUTES = {
    "hp": ("hpLevel", "The damage that a hero can take."),
    "atk": ("atkLabel", "Raises the damage of attacks and skills."),
    "def": ("fangyuLabel", "Lessens the damage of every blow."),
    "crt": ("baojiLabel", "The chance of a critical hit."),
    "tny": ("renxingLabel", "Guards against critical hits."),
    "hit": ("mingzhongLabel", "Keeps a foe from dodging."),
    "eva": ("shanbiLabel", "The chance to dodge a normal attack."),
    "pry": ("gedangLabel", "The chance to parry part of a blow."),
}

layout("heroAttribute.csb",
    dialog("Attributes", 600, 430,
        image("", "backdrop 270x290 scenery=kunlun radius=8 dim=0.3", 165, 236),
        image("", "common/zhantai.png", 165, 126), image("heroPicture", None, 165, 122, anchor=(0.5, 0), scale=1.1),
        image("", "plate 250x32", 165, 358),
        title_text("levelLabel", "", 58, 358, size=20, align="left"),
        number("nameLabel", "", 0, 358, size=20, align="left", fit=170),
        well("", 316, 91, 254, 290,
             [attribute_row(name, attribute, 26, y, gap=120)
              for (attribute, (name, _)), y in zip(ATTRIBUTES.items(), spread(8, 145, -34))]),
        text_button("okButton", "What They Mean", 300, 52, tone="blue", size=(210, 50)), y=CY),
    dialog("Attributes", 600, 430,
        well("", 30, 32, 540, 349,
             [attribute_row("", attribute, 22, y, meaning, gap=108)
              for (attribute, (_, meaning)), y in zip(ATTRIBUTES.items(), spread(8, 174, -41))]),
        body="shuxingshuomingPanel", close="closeshuxingButton", veil_name=None, y=CY))


def skill_head(y, *children):
    return [panel("skillPanel", 40, y - 42, 84, 84, item_cell("skillBgImageView", "skillImageView", 42, 42), *children),
            title_text("skillNameLabel", "", 142, y + 18, align="left", fit=330),
            number("skillLevelLabel", "", 142, y - 18, size=20, align="left")]


def skill_text(name, caption, x, y, w):
    return well("", x, y, w, 140, heading(caption, w / 2, 118, w - 30), paragraph(name, "", w / 2, 54, w - 28, 88, size=19))


layout("skillDialog.csb", dialog("Skill", 620, 450,
    skill_head(356, number("skillLevel", "", 76, 16, size=15, align="right"), hidden(atlas("skillLevelLabelAtlas", ""))),
    skill_text("currSkillIntroLabel", "Now", 30, 158, 258), image("", "common/common_jiantou.png", 310, 228, scale=0.8),
    skill_text("nextSkillIntroLabel", "Next Level", 332, 158, 258),
    panel("itemPanel", 40, 40, 340, 100,
          item_cell("itemBgImageView", "itemImageView", 42, 52),
          number("hintLabel", "Missing", 42, 24, size=17, color="#ff6a55"),
          number("itemNameLabel", "", 102, 82, size=20, align="left", fit=220)),
    currency("costGoldLabel", GOLD, 212, 88),
    body_text("needGrade", "Needs hero level %d", 142, 56, align="left"),
    text_button("skillUpdateButton", "Upgrade", 486, 88, size=(180, 60))))

layout("skillMaxDialog.csb", dialog("Skill", 520, 330, skill_head(236),
    image("", "renwu/renwu_skillmax.png", 436, 226), skill_text("currSkillIntroLabel", "Highest Level", 30, 36, 460)))

layout("hechengHintDialog.csb", dialog("Notice", 440, 260,
    paragraph("contentLabel", "", 220, 150, 380, 96, size=21, align="center", valign="center"),
    panel("buttons", 55, 26, 330, 56, text_button("cancelButton", "Cancel", 79, 28, tone="blue"),
          text_button("okButton", "Compose", 251, 28)),
    body="hintPanel", close="close_btn", veil_name="hintVeil"))

layout("jingyandan.csb", dialog("Elixirs", 770, 480,
    well("", 25, 94, 720, 338), scroll("hero_panel", 27, 98, 716, 330, direction="vertical"),
    body_text("noHeroes", "No hero follows you yet.", 385, 264, size=22),
    panel("item_panel", 0, 0, 330, 110, row_panel("", 0, 4, 330, 102),
          image("img_quality", "common/common_white_kuang.png", 56, 55), image("img_heroicon", None, 56, 55, w=72, h=72),
          image("img_hero_type", None, 128, 76, scale=0.85),
          number("label_name", "", 148, 76, size=20, align="left", fit=118),
          title_text("label_lv", "", 318, 76, size=17, align="right"),
          image("exp_bg", "common/common_renwu_exp_progress_bg.png", 214, 34),
          image("progress_exp", "common/common_renwu_exp_progress.png", 114, 34, anchor=(0, 0.5)),
          panel("panel_txclick", 6, 8, 100, 94, touchable=True)),
    item_cell("pillFrame", "pillIcon", 66, 56, count="pillCount", size=64),
    number("pillName", "", 110, 56, size=20, align="left"),
    body_text("", "Tap a portrait to feed one; hold it to feed many.", 736, 56, align="right"),
    close="btn_close", y=CY - 12))
