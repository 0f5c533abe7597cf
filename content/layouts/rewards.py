"""The sign-in rewards, the online gift, the daily tasks and the lottery."""

from content.kit import *

day = panel("day_panel", 0, 0, 600, 85,
    row_panel("", 0, 2, 600, 81), image("pic_day_num", None, 48, 42),
    [[image(f"item_img_{place}", None, x, 53, w=46, h=46, contain=True), number(f"label_{place}", "", x, 18, size=14, fit=136)]
     for place, x in enumerate(spread(3, 282, 126), 1)],
    button("btn_get", "loginreward/img_lingqu_gray.png", 532, 42))
layout("loginReward.csb", dialog("loginreward/pic_title.png", 660, 470,
    well("", 24, 24, 612, 400), scroll("reward_panel", 30, 30, 600, 388, day), close="btn_close"))

# The game moves the row of slots to x 285, 332, 363 or 420 for four to one of them.
slots = [panel("", 92 * place, 0, 112, 130, item_cell("itemKuangImageView", "itemImageView", 58, 86, size=78),
               paragraph("itemNameLabel", "%s×%d", 58, 22, 90, 44, size=15, align="center")) for place in range(4)]
layout("onlineReward.csb",
    dialog("onlineRewordDlg/title_tag.png", 480, 350,
        body_text("", "A gift for keeping us company.", 240, 290), well("", 30, 122, 420, 148),
        image("", "plate 150x32", 140, 64, image("", "icon 30 name=hourglass", -58, 0),
              number("timeLabel", "", 10, 0, size=20), hidden(number("canGet_Label", "Ready!", 10, 0, color="#60ff60"))),
        button("lingqujiangli_btn", "onlineRewordDlg/lingqu_liang.png", 330, 64, disabled="onlineRewordDlg/lingqu_an.png"),
        close="close_btn"),
    panel("itemPanel", 285, 214, 390, 130, slots))

task = panel("item_panel", 0, 0, 651, 110,
    image("img_item_bg", "daily/pic_disagree.png", 325, 55, w=647, h=106, insets=14), image("img_task", None, 54, 55),
    title_text("label_daily_name", "", 102, 84, size=21, align="left", fit=380),
    body_text("label_des", "", 102, 56, size=17, align="left", fit=390),
    image("", "badge 48x22 text=EXP tone=green", 126, 26), number("label_expnum", "", 156, 26, size=17, align="left"),
    image("img_item_icon", None, 262, 26, w=30, h=30, contain=True), number("label_itemnum", "", 282, 26, size=17, align="left"),
    image("", "flat 70x24 tone=paper radius=12", 572, 84, label("label_times", "", size=17, fit=62)),
    button("btn_get", "common/task_bnlqjl.png", 572, 40, w=124, h=48))
layout("daily_activity.csb", dialog("daily/pic_daily_tile.png", 712, 470,
    well("", 24, 24, 664, 400), scroll("task_panel", 30, 30, 651, 388, task),
    hidden(title_text("allDone", "All done for today. Come back tomorrow!", 356, 224)), close="btn_close"))


def wait(suffix):
    return [hidden(number(f"kemianfei_{suffix}", "Free now!", 0, -44, size=20, color="#60ff60")),
            hidden(number(f"mianfeiTime_{suffix}", "", 0, -44, size=20))]


def chest(x, tone, title, picture, holds, price, draw_name, *children, glow=None):
    return image("", f"panel 236x370 tone={tone}", x, 214,
        image(glow, "rays 190", 0, 62, opacity=190) if glow else image("", "glow 190 tone=white", 0, 62, opacity=70),
        image("", title, 0, 148), image("", picture, 0, 62), body_text("", holds, 0, -16, size=16, fit=200), *children,
        image("", YUANBAO, -24, -90, w=32, h=32, contain=True), number("", str(price), 0, -90, size=20, align="left"),
        button(draw_name, "choujiang/chouqu_btn.png", 0, -138, disabled="choujiang/chouqu_an_btn.png"))


prize = panel("getHeroPanel", 30, 0, 900, HEIGHT,
    panel("", -30, 0, WIDTH, HEIGHT, fill="#000000e0", touchable=True),
    panel("show", 0, 0, 900, HEIGHT,
        image("", "banner 420x70 text=Congratulations", 450, 480),
        panel("isHero", 0, 0, 900, HEIGHT, image("guang_isHero", "common/victory_guanhuan.png", 450, 290),
              image("heroImg", None, 450, 295, scale=1.2), number("heroNameLabel", "", 450, 150, size=30)),
        panel("isItem", 0, 0, 900, HEIGHT, image("guang_isItem", "common/victory_guanhuan.png", 450, 290),
              item_cell("itemBg", "itemImg", 450, 290, size=104), number("hItemNameLabel", "", 450, 170, size=28)),
        text_button("confirm_btn", "OK", 450, 76), z=12))

layout("choujiang.csb", dialog("Lottery", 800, 480,
    currency("yuanbaoLabel", YUANBAO, 110, 432),
    chest(152, "wood", "choujiang/qingtong_tag.png", "choujiang/baoxiang_tong.png", "White or green prizes", 10,
          "chouquTong_btn",
          panel("hasMianfei", 0, 0, 0, 0, wait("tong"), body_text("", "Free today:", 18, -65, size=15, align="right"),
                number("mianfeiCishu_Label", "", 24, -65, size=15, align="left")),
          hidden(body_text("noMianfei", "No free draws left today", 0, -50, size=16))),
    chest(400, "blue", "choujiang/baiyin_title.png", "choujiang/baoxaing_yin.png", "Green or blue prizes", 100,
          "chouquBai_btn", wait("yin")),
    chest(648, "red", "choujiang/haungjin_tag.png", "common/baoxiang_jin.png", "Blue or purple prizes", 300,
          "chouquJin_btn", wait("jin"), glow="guang_3"),
    close="back_btn"), prize)

layout("chouquhunpo.csb", dialog("Souls", 440, 300,
    paragraph("contentLabel", "", 220, 210, 370, 64, size=20, align="center", valign="center"),
    image("hunpoImg", None, 190, 136, w=60, h=60, contain=True), number("hunpoNumLabel", "×%d", 228, 136, size=26, align="left"),
    text_button("okButton", "OK", 220, 56)))
