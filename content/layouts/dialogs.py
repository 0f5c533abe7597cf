"""The dialogs that any screen may show."""

from content.kit import *


def answers(x, w):
    """The game centres a lone OK button at half of this row's width."""
    return panel("buttons", x - w / 2, 26, w, 56,
                 text_button("cancelButton", "Cancel", w / 2 - 86, 28, tone="blue"),
                 text_button("okButton", "OK", w / 2 + 86, 28))


def message(name, x, y, w, h):
    return paragraph(name, "", x, y, w, h, size=21, align="center", valign="center")


veil_, body = dialog("common/common_operahint_title_font.png", 460, 290,
    message("contentLabel", 230, 166, 400, 104),
    hidden(number("buyNum", "0", 316, 104, body_text("", "Purchases left today:", -22, 0, align="right", color="gold"))),
    answers(230, 342), title_name="ImageView_4531")
layout("operaHintDialog.csb", panel("bgPanel", 0, 0, WIDTH, HEIGHT, veil_), body)

layout("hintDialog.csb", dialog("Notice", 440, 260,
    message("operaContentLabel", 220, 150, 380, 96),
    text_button("okButton", "OK", 220, 54), title_name="operaTypeLabel"))

layout("simpleDialog.csb", dialog("Notice", 440, 260,
    message("singleLabel", 220, 150, 380, 96), answers(220, 336), close=None))

layout("tishiBox.csb", panel("topPanel", CX - 320, CY - 36, 640, 72,
    image("", "band 720x72 opacity=0.9", 320, 36),
    paragraph("Label_Text", "", 320, 36, 540, 60, size=22, align="center", valign="center", color="white", outline="ink")))


def halo(name, y):
    return image(name, "rays 230 tone=gold", 230, y, opacity=170)


def gained(name, *children):
    return hidden(panel(name, 0, 0, 460, 400, *children))


layout("rolePromote.csb", dialog(None, 460, 400,
    image("titlePromote", "ribbon 320x56 text=\"Level Up\"", 230, 392),
    image("titleBuy", "ribbon 320x56 text=Congratulations", 230, 392),
    gained("rolePromote", halo("guanghuan_promote", 240), image("hero", None, 230, 240),
           title_text("level", "", 230, 116, size=32)),
    gained("buyHero", halo("guanghuan_buyHero", 244), image("heroImg", None, 230, 248),
           number("heroName", "", 230, 134, size=24, fit=380), title_text("level", "", 230, 104, size=20)),
    gained("buyItem", halo("guanghuan_buyItem", 262), item_cell("item_bg", "itemImg", 230, 262, count="grade"),
           number("name", "", 230, 188, size=24, fit=380),
           [[body_text(f"Label_{row + 2}", "", 236, 176 - 30 * row, align="right", color="gold"),
             number(f"addValue_{row}", "", 246, 176 - 30 * row, align="left")] for row in (1, 2)]),
    text_button("confirm_btn", "OK", 230, 54), close=None))

layout("newFuncTip.csb", dialog("Now Open", 400, 330,
    image("guang", "rays 210 tone=gold", 200, 190), image("newFuncTag", None, 200, 190, w=120, h=120, contain=True),
    text_button("look_btn", "Take a Look", 200, 54, size=(180, 52)), close=None))


def speech(side, name_x, align):
    return panel(f"{side}Panel", 0, 0, WIDTH, 150,
                 image(f"{side}Plate", "plate 240x38", name_x, 150), number(f"{side}Name", "", name_x, 150, size=22, fit=210),
                 paragraph(f"{side}Content", "", CX, 88, 840, 84, size=22, valign="center", align=align))


layout("JuQingLabel.csb",
    image("showImg", None, anchor=(0, 0)),
    image("juqing_bg", "common/juqing_bg.png", CX, 0, anchor=(0.5, 0), w=WIDTH, h=150),
    speech("left", 170, "left"), speech("right", WIDTH - 170, "right"),
    image("tag_sanjiao", "arrow 28 heading=down", WIDTH - 50, 30))
