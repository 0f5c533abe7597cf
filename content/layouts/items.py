"""The popups of the bag's items."""

from content.kit import *


def buttons(name, w, *entries):
    """A centred row of (name, text, tone)."""
    return panel(name, 0, 26, w, 56, [text_button(button_name, text, x, 28, tone=tone, size=(132, 50))
                                      for (button_name, text, tone), x in zip(entries, spread(len(entries), w / 2, 144))])


SELL, STRENGTHEN = ("sellButton", "Sell", "blue"), ("qianghuaButton", "Strengthen", "amber")


def showcase(frame, icon, count, y):
    return [image("", "rays 170 tone=gold", 94, y, opacity=110), item_cell(frame, icon, 94, y, count=count, size=96)]


def piece(frame, icon, name, w, y):
    """What equipment and artifacts both show, with the icon's centre at y."""
    return [showcase(frame, icon, "strongNum", y),
            number(name, "", 166, y + 22, size=25, align="left", fit=w - 270),
            number("strongLabel", "", 0, y + 22, size=22, align="left", color="jade"),
            panel("", 166, y - 20, 260, 0, body_text("ItemType", "", 0, 0, align="left", color="gold"),
                  number("needGrade", "   Needs level %d", 0, 0, align="left", color="#ff6a55")),
            buttons("canSellBtnPanel", w, SELL, STRENGTHEN, ("zhuangbeiButton", "Equip", "red")),
            buttons("notSellBtnPanel", w, ("xiexiaButton", "Take Off", "blue"), STRENGTHEN)]


def bonuses(x, y, w):
    return well("", x, y, w, 112, heading("Bonuses", w / 2, 90, w - 40),
                [[body_text(f"Label_addname_{row}", "", w / 2 + 4, 82 - 30 * row, align="right", color="gold", size=19),
                  number(f"attr0{row}ValueLabel", "", w / 2 + 16, 82 - 30 * row, align="left", size=19)] for row in (1, 2)])


layout("itemAttribute.csb", dialog("Item", 480, 380,
    showcase("itemBgImageView", "itemImageView", "itemNumLabel", 276),
    number("itemNameLabel", "", 166, 284, size=25, align="left", fit=280), divider(300, 256, 280),
    well("", 30, 98, 420, 112, paragraph("introLabel", "", 210, 56, 388, 88, size=19, valign="center")),
    buttons("hasHCPanel", 480, SELL, ("hechengButton", "Compose", "red")), buttons("noHCPanel", 480, SELL),
    buttons("panel_use", 480, SELL, ("btn_use", "Use", "red"))))

layout("equipAttribute.csb", dialog("Equipment", 500, 380,
    piece("itemBgImageView", "itemImageView", "itemNameLabel", 500, 276), bonuses(30, 98, 440)))

layout("fabaoDetail.csb", dialog("Artifact", 620, 460,
    piece("fabaoBg", "fabaoImg", "fabaoName", 620, 358),
    image("tag_feng", "stamp 64x40 text=Sealed", 66, 392), currency("sellPrice", GOLD, 526, 338, w=124),
    bonuses(30, 184, 250),
    well("", 290, 184, 300, 112, heading("Seal", 150, 90, 260),
         number("tag_weijiefeng", "Its power sleeps", 16, 52, align="left", size=17),
         number("tag_tianjian", "Needs +9", 16, 24, align="left", size=17),
         title_text("tag_yijiefeng", "Unsealed: it casts in battle", 150, 40, size=20),
         text_button("jiefeng_btn", "Unseal", 234, 38, size="small", tone="purple")),
    well("", 30, 94, 560, 80, paragraph("Label_description", "", 280, 40, 532, 68, size=17, valign="center")),
    close="close_btn"))

layout("fabaojiefengTip.csb", dialog("Unseal", 440, 280,
    body_text("", "Breaking the seal takes", 220, 200, size=21),
    currency("shenglingshiNum", "common/shenglingshi_tag.png", 136, 146), currency("jinbi_Num", GOLD, 304, 146),
    body_text("", "Spirit Stones", 140, 114, size=16), body_text("", "Gold", 310, 114, size=16),
    text_button("okButton", "Unseal", 220, 56)))


def ingredient(name, caption, x):
    return well(name, x, 100, 180, 180, item_cell("itemBgImageView", "itemImageView", 90, 118),
                number(caption, "", 90, 54, size=19, fit=164), number("itemNumLabel", "", 90, 24, size=20))


layout("hechengDialog.csb", dialog("Compose", 520, 330,
    ingredient("preItemPanel", "preNameLabel", 34), image("", "common/common_jiantou.png", 260, 204),
    ingredient("nextItemPanel", "nextNameLabel", 306), text_button("hechengButton", "Compose", 260, 56)))
