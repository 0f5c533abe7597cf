"""The treasure house, and the details of a hero or item that it offers."""

from content.kit import *

# The parts of a slot that the code finds by tag.
FRAME, PICTURE, NAME_PLATE, NAME, PRICE_BOX, PRICE = 487, 488, 444, 555, 111, 222
CARD_W, CARD_H = 196, 194
PAGE_X, PAGE_Y, PAGE_W, PAGE_H = 56, 20, 848, 404


def card(index, x, y, hero):
    """One slot; the thirteenth letter of its name is its place on the page."""
    middle = CARD_W / 2
    if hero:
        stand = image("", "common/zhantai.png", middle, 80, tag=FRAME, scale=0.5)
    else:
        stand = image("", "common/common_white_kuang.png", middle, 124, tag=FRAME)
    return row_panel(f"goods_panel_{index}", x - middle, y - CARD_H / 2, CARD_W, CARD_H,
        image("item_bg", "flat 72x70 tone=night radius=5 opacity=0.85", middle, 124, scale=1.75),
        stand, image("", None, middle, 124, tag=PICTURE),
        image("", "plate 178x28", middle, 44, tag=NAME_PLATE,
              *[number("goodsName", "", 8, 0, size=17, tag=NAME, fit=124),
                image("hero_type", None, -72, 0, scale=0.75)]),
        image("", "plate 150x26", middle, 16, tag=PRICE_BOX,
              *[image("sw_icon", PRESTIGE_COINS, -60, 0, w=28, h=28, contain=True, z=1),
                number("goodsPrice", "", 8, 0, size=17, tag=PRICE, fit=104)]))


def goods_pages(view, page, hero):
    return pages(view, PAGE_X, PAGE_Y, PAGE_W, PAGE_H,
                 panel(page, 0, 0, PAGE_W, PAGE_H,
                       [card(index, x, y, hero) for index, (x, y) in enumerate(grid(4, 2, PAGE_W / 2, PAGE_H / 2, 212, 204))]))


def goods_tab(name, picture, selected_picture, x):
    return button(name, picture, x, 452, pressed=selected_picture, disabled=selected_picture)


layout("mystery.csb",
    panel("", fill="#00000055"),
    screen("mystery/tag_title.png",
        panel("coinPanel", 470, 496, 360, 40,
              currency("shengwang_label", PRESTIGE, 90, 20, w=160),
              currency("coin_label", PRESTIGE_COINS, 270, 20, w=160)),
        goods_tab("shenjiang_btn", "mystery/shenjiang_btn.png", "mystery/shenjaing_btn_clicked.png", 104),
        goods_tab("shenqi_btn", "mystery/shenqi_btn.png", "mystery/shenqi_btn_clicked.png", 236),
        goods_tab("fabao_btn", "mystery/fabao_btn.png", "mystery/fabao_btn_clicked.png", 368),
        image("img_duihuan_des", "mystery/pic_hunpo.png", 630, 452),
        image("", "plate 96x30", 866, 452), number("Label_where", "1/1", 866, 452),
        goods_pages("PageView_shenjiang_panel", "SJ_goods_list_panel", True),
        goods_pages("PageView_shenqi_panel", "SQ_goods_list_panel", False),
        goods_pages("PageView_fabao_panel", "FB_goods_list_panel", False),
        hidden(body_text("emptyLabel", "Nothing to exchange here yet.", CX, PAGE_Y + PAGE_H / 2, size=22)),
        button("prePage_btn", "common/common_arrow.png", 28, PAGE_Y + PAGE_H / 2, scaleX=-1),
        button("nextPage_btn", "common/common_arrow.png", 932, PAGE_Y + PAGE_H / 2),
        backdrop=None, back="close_btn"))

# attribute: the label of its value
HERO_ATTRIBUTES = {"hp": "hpLevel", "atk": "atkLabel", "def": "fangyuLabel", "crt": "baojiLabel",
                   "hit": "mingzhongLabel", "eva": "shanbiLabel", "tny": "renxingLabel", "pry": "gedangLabel"}


def exchange_button(x):
    return button("duihuan_btn", "mystery/duihuan_btn.png", x, 52)


layout("proprety_shenjiang.csb", dialog("mystery/attribute_title.png", 680, 450,
    image("", "backdrop 250x300 scenery=kunlun radius=8 dim=0.3", 155, 232),
    image("", "common/zhantai.png", 155, 118, scale=0.9), image("heroPicture", None, 155, 114, anchor=(0.5, 0), scale=1.2),
    image("", "plate 240x32", 155, 362), image("hero_type", None, 50, 362, scale=0.8),
    number("nameLabel", "", 146, 362, size=20, fit=136),
    title_text("", "lv.", 246, 362, size=17, align="right"), title_text("label_lvnum", "", 248, 362, size=17, align="left"),
    well("", 296, 214, 354, 176,
         [attribute_row(name, attribute, x, y, gap=104)
          for (attribute, name), (x, y) in zip(HERO_ATTRIBUTES.items(), grid(2, 4, 100, 88, 170, 38))]),
    well("", 296, 96, 354, 110,
         item_cell("", "hero_jineng", 52, 55, size=72, frame="common/common_renwu_fabaojineng_kuang.png"),
         number("label_skilllv", "", 78, 28, size=15, align="right"),
         title_text("Label_skillName", "", 102, 84, size=19, align="left", fit=236),
         paragraph("Label_jieshao", "", 222, 40, 236, 56, size=15)),
    exchange_button(473), close="close_btn"))

layout("proprety_item.csb", dialog("mystery/attribute_title.png", 480, 400,
    image("", "rays 170 tone=gold", 94, 286, opacity=110), item_cell("item_box", "item", 94, 286, size=96),
    number("name", "", 166, 306, size=24, align="left", fit=270),
    title_text("", "lv.", 186, 270, size=18, align="right"), title_text("grade", "", 186, 270, size=18, align="left"),
    well("", 30, 178, 420, 50,
         body_text("Label_3", "", 20, 25, align="left", color="gold", size=19),
         number("addValue_1", "", 126, 25, align="left", size=19),
         body_text("Label_4", "", 220, 25, align="left", color="gold", size=19),
         number("addValue_2", "", 326, 25, align="left", size=19)),
    well("", 30, 92, 420, 78, paragraph("Label_description", "", 210, 39, 392, 66, size=17, valign="center")),
    exchange_button(240), close="close_btn"))
