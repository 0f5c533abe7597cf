"""The hub. The game fixes the heroes' places and two red dots, at (935, 420) and (70, 266)."""

from content.kit import *

TOP, BOTTOM, RIGHT = 492, 46, 912


def entry(name, picture, x, y, *children):
    return button(name, f"main/{picture}.png", x, y, *children)


def purse(name, label_name, icon, add_name, x, y, *children, w=150):
    return panel(name, x, y, w, 32,
                 image("", f"plate {w}x30", w / 2, 16), *children,
                 image("", icon, 13, 16, w=32, h=32, contain=True),
                 number(label_name, "0", w / 2, 16, size=17, fit=w - 62),
                 button(add_name, "main/pic_jia.png", w - 13, 16, scale=0.85))


corner = panel("txPanel", 0, 430, 430, 110,
    image("", "panel 400x88 style=plain opacity=0.9", 230, 58),
    image("", "main/main_touxinag_dishe.png", 54, 58),
    button("roletouxiang_btn", None, 54, 58, w=84, h=84),
    image("", "main/main_touxinag_kuang.png", 54, 58),
    image("", "main/main_lv_kuang.png", 88, 24, number("levelLabel", "1", size=17, fit=26)),
    purse("panel_coin", "jingbiLabel", GOLD, "btn_add_coin", 110, 61),
    purse("panel_gold", "yuanbaoLabel", YUANBAO, "btn_add_gold", 268, 61),
    purse("panel_tili", "tiliLabel", "icon 32 name=peach tone=rose", "addtiLiButton", 110, 24,
          bar("tiliProgressBar", "bar 172x20 tone=#1f7a48", 110, 16), w=220),
    image("", "main/vip_bg.png", 378, 40, image("", "main/vip.png", -11, 0), atlas("vip_level", "0", 20, 0, scale=0.75)))

model = hidden(panel("modelHeroPanel", 0, 0, 120, 190,
    image("", "common/common_role_shade.png", 60, 12),
    image("roleImageView", None, 60, 6, anchor=(0.5, 0)),
    image("fbImageView", None, 2, 160),
    image("", "plate 142x26 opacity=0.8", 60, 210),
    image("lvLabel", None, 0, 210, w=26, h=26, contain=True),
    number("nameLabel", "", 70, 210, size=16, fit=108)))

bottom_buttons = [("roleButton", "main_hero"), ("formationButton", "main_buzhen"), ("strongButton", "main_qianghua"),
                  ("lianhuaButton", "main_nianhua"), ("bangpaiButton", "main_bangpai"),
                  ("tianbangButton", "main_tianbang"), ("friendButton", "main_haoyou"), ("setButton", "main_set")]

layout("main.csb",
    panel("cloudPanel"),
    panel("jianzhuPanel", 0, 0, WIDTH, HEIGHT,
          image("nantianmen_xuanqo", "effect 70 shape=whirl tone=white", 250, 385, opacity=70),
          image("vipFuben_xuanwo", "main/jianzhu_yun.png", 480, 392, opacity=130)),
    panel("rolePanel"), model,
    image("zhandou_huan", "main/xuanzhuanguangquan.png", 790, 384, scale=1.25),
    image("omlinereward_huan", "main/xuanzhuanguangquan.png", 648, TOP, scale=0.9),
    panel("topUIPanel", 0, 0, WIDTH, HEIGHT,
          entry("mapButton", "main_pk", 790, 384), entry("qiandaoButton", "main_qiandao", 560, TOP),
          entry("onlineAwardButton", "main_onlineaward", 648, TOP), entry("activityButton", "main_huodong", 736, TOP),
          entry("zhuoyao_btn", "zhuoyao_btn", 824, TOP), entry("jubaolou_btn", "jubaolou_btn", RIGHT, TOP)),
    image("time_bg", "plate 84x22", 648, 438), number("onlineTime_label", "", 648, 438, size=15, fit=74),
    entry("rechargeButton", "main_lijicongzhi", 474, TOP),
    entry("jingjichangButton", "main_jingjichang", 676, 378),
    entry("renwuButton", "main_rengwu", RIGHT - 2, 390),
    entry("denglujaingli_btn", "dljl", 46, 326), entry("btn_day_activity", "day_activity", 46, 236),
    image("bottomBgImageView", "main/main_bottom_panel_bg.png", 520, BOTTOM - 4),
    panel("chatPanel", 0, 0, 100, 100,
          entry("chatButton", "main_liaotian", 46, BOTTOM),
          image("hasMessage_tag", "common/common_main_tishi.png", 72, 76, z=1)),
    panel("bottomPanel", 0, 0, WIDTH, 100,
          [entry(name, picture, 176 + 92 * i, BOTTOM) for i, (name, picture) in enumerate(bottom_buttons)]),
    panel("rightUIPanel", 860, 0, 100, 300,
          entry("mailButton", "main_youjian", 52, 138), entry("shengmishopButton", "main_shengmishangdian", 52, 230)),
    # Folding the bar turns the button by 45 degrees, which can carry its mail dot 42 to the right of its middle.
    button("expandButton", "medallion 76 sign=close tone=amber", RIGHT - 12, BOTTOM),
    corner)
