"""The shop of eight goods, renewed at fixed times of day, and the popup in which one is bought."""

from content.kit import *

GOODS_W, GOODS_H = 152, 176
COLUMNS, ROWS = 4, 2
GAP = 14
GOODS_PANEL_W = COLUMNS * GOODS_W + (COLUMNS - 1) * GAP
SHOP_W, SHOP_H = GOODS_PANEL_W + 110, ROWS * GOODS_H + GAP + 136


def goods(place):
    """One goods card. The code places "strongNum" itself, by the kind of item."""
    column, row = place % COLUMNS, place // COLUMNS
    middle = GOODS_W / 2
    return panel(f"panel_{place}", column * (GOODS_W + GAP), (ROWS - 1 - row) * (GOODS_H + GAP), GOODS_W, GOODS_H,
                 button("bg_btn", "shop/shangpin_bg.png", middle, GOODS_H / 2, disabled="shop/shangpin_an_bg.png"),
                 image("", "flat 136x26 tone=black opacity=0.35 radius=13", middle, 156),
                 body_text("itemName", "", middle, 156, size=17, fit=GOODS_W - 24),
                 item_cell("item_bg", "item_img", middle, 100),
                 number("strongNum", "", 103, 76, size=18, align="right", z=2),
                 image("", "flat 120x28 tone=black opacity=0.35 radius=14", middle, 30),
                 image("costImg", None, 52, 30, w=28, h=28, contain=True),
                 number("costNum", "", 70, 30, size=18, align="left", fit=64),
                 hidden(image("tag_maiwangle", "shop/tag_maiguang.png", middle, 96, rotation=-14, z=3)))


layout("shop.csb", dialog("Mystery Shop", SHOP_W, SHOP_H,
    panel("goodsPanel", (SHOP_W - GOODS_PANEL_W) / 2, 86, GOODS_PANEL_W, ROWS * GOODS_H + GAP,
          [goods(place) for place in range(COLUMNS * ROWS)]),
    image("", f"flat {SHOP_W - 60}x60 tone=black opacity=0.3 radius=10", SHOP_W / 2, 48),
    body_text("today_tag", "New goods today at", 236, 48, align="right", color="gold"),
    hidden(body_text("mingtian_tag", "New goods tomorrow at", 236, 48, align="right", color="gold")),
    number("refretimeLabel", "", 246, 48, size=22, align="left"),
    currency("goldLabel", GOLD, 392, 48, w=124), currency("yuanbaoLabel", YUANBAO, 524, 48, w=124),
    button("refresh_btn", "shop/refresh_btn.png", SHOP_W - 104, 48),
    close="close_btn"))

layout("shopItemProprety.csb", dialog("Buy", 480, 380,
    image("", "rays 170 tone=gold", 94, 262, opacity=110),
    item_cell("itemBg", "itemImg", 94, 262, size=96),
    number("itemName", "", 166, 300, size=25, align="left", fit=280),
    divider(300, 276, 280),
    body_text("", "Quantity", 166, 250, align="left", color="gold"),
    number("buyNum", "", 290, 250, align="left"), body_text("tag_ge_1", " pcs", 310, 250, align="left"),
    body_text("", "In your bag", 166, 220, align="left", color="gold"),
    number("hasNum", "", 290, 220, align="left"), body_text("tag_ge", " pcs", 310, 220, align="left"),
    well("", 30, 100, 420, 90, paragraph("Label_description", "", 210, 45, 392, 74, size=18, valign="center")),
    image("", "plate 150x34", 140, 56,
          image("costType", None, -52, 0, w=32, h=32, contain=True), number("costNum", "", -28, 0, size=20, align="left")),
    text_button("confirm_btn", "Buy", 340, 56),
    close="close_btn"))
