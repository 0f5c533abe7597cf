"""The road from the splash picture to a new role: the title screen, its dialogs and role creation."""

from builder import property_list
from content.kit import *

property_list("txt/strings.xml", {
    "1003": {"chinese1": "The road west is long. Rest now and then."},
    "damaged": {"chinese1": "The game's files are damaged. Please install it again."}})

layout("splash.csb",
       image("", "loading/loading_bg.png", CX, CY),
       image("", "brush 520x184", CX, 330),
       image("", "lettering 320x124 text=Tarno", CX - 10, 324),
       image("", "band 960x44 opacity=0.7", CX, 26),
       label("caption", "", CX, 26, size=25, color="white", fit=WIDTH - 40))


def cloud_bank(name, size, opacity, *places):
    """Clouds that repeat a screen's width apart, so that the bank can jump back unseen."""
    return panel(name, 0, 0, 0, 0, [image("", f"cloud {size} opacity={opacity}", x + shift, y)
                                    for x, y in places for shift in (-WIDTH, 0)])


def cloud_rider(who, x, y, scale=1, flip=False):
    """A puppet standing on a cloud whose centre is x, y."""
    w, h = round(180 * scale), round(190 * scale)
    return [image("", f"figure {w}x{h} who={who} flip={str(flip).lower()}", x, y + h / 2),
            image("", f"cloud {round(w * 1.1)}x{round(w * 0.42)} opacity=1 flip={str(flip).lower()}", x, y)]


def entry(caption, y, place):
    """A caption, and to its right the place that the code covers with an edit box."""
    return [image("", caption, 100, y), place]


def inset(name, y):
    return image(name, "panel 48x48 style=well", 310, y, w=280, h=44, insets=12)


layout("newlogin.csb",
       panel("bgPanel", 0, 0, WIDTH, HEIGHT,
             image("", "login/account_bg_1.jpg", CX, CY),
             cloud_bank("yun_3", "200x70", 0.35, (260, 40), (720, 55)),
             cloud_rider("bajie", 835, 205, 0.78, flip=True),
             cloud_rider("sanzang", 715, 120, 0.95, flip=True),
             cloud_rider("wukong", 215, 125, 1.15),
             cloud_bank("yun_2", "280x96", 0.45, (160, 30), (560, 20)),
             cloud_bank("yun_1", "380x130", 0.55, (300, 40), (760, 30))),
       panel("btnPanel", 0, 0, WIDTH, HEIGHT,
             button("startGame_btn", "login/startGame.png", CX, 196),
             image("severName_bg", "login/severName_bg.png", CX, 56,
                   image("", "icon 26 name=pagoda", -132, 0),
                   title_text("severName", "", -28, 0, size=21, fit=170),
                   body_text("severHint", "Choose a server", -28, 0),
                   button("server_btn", "login/xuanqu.png", 108, 0)),
             panel("zhanghaoPanel", 24, 440, 420, 80,
                   image("zhanghao_bg", "login/show_bg.png", 220, 40),
                   button("zhanghao_btn", "login/zhanghao.png", 40, 40)),
             button("registerButton", "login/account_btn_zc.png", 884, 510),
             button("oneKeyRegisterButton", "login/login_btn_yjzc.png", 748, 510),
             ink_text("zhanghao", "", 668, 510, size=20, align="right", fit=260)),
       panel("loginPanel", CX, 138, 564, 276,
             image("", "ribbon 260x56", 282, 264), image("", "login/account_logo.png", 282, 266),
             image("", "login/account_f_zh.png", 120, 190), well("accountPanel", 190, 168, 280, 44),
             image("", "login/account_f_mm.png", 120, 132), well("pwdPanel", 190, 110, 280, 44),
             button("loginButton", "login/queding.png", 282, 60),
             image="login/login_bg.png", anchor=(0.5, 0.5), touchable=True),
       image("", "plate 130x26", 76, 20, body_text("lb_versionno", "Version ", size=15, fit=116)))


def sunken_dialog(title, w, h, *children, close):
    """The body of these two dialogs stands at (490, 117) of a panel that brings it to the screen's middle."""
    return [veil(), panel("", CX - 490, CY - 8 - 117, WIDTH, HEIGHT,
                          dialog(title, w, h, *children, close=close, veil_name=None, x=490, y=117))]


layout("selectSever.csb", sunken_dialog(
    "login/tag_selectsever.png", 620, 420,
    image("", "login/loginlater.png", 310, 352),
    well("", 32, 270, 556, 66, body_text("noHistory", "You have not played yet", 278, 33, color="grey")),
    panel("history_panel", 32, 275, 556, 56),
    image("", "login/all_sever.png", 310, 240),
    well("", 32, 40, 556, 182, body_text("noServers", "No server can be reached", 278, 70,
                                       image("", "icon 64 name=pagoda tone=gold opacity=0.45", 0, 52), color="grey")),
    scroll("sever_panel", 32, 47, 556, 168),
    button("later_btn", "login/yiqu.png", anchor=(0, 0), text="", fontSize=21, textColor="cream"),
    close="close_btn"))

layout("newRegister.csb", sunken_dialog(
    "register/register_logo.png", 520, 380,
    entry("register/register_f_srzh.png", 292, inset("accountImageView", 292)),
    entry("register/register_f_srmm.png", 236, inset("pwdImageView", 236)),
    entry("register/register_f_qrmm.png", 180, inset("verifyImageView", 180)),
    checkbox("showPwdCheckBox", 188, 128), body_text("", "Show password", 214, 128, align="left"),
    text_button("returnButton", "Back", 170, 60, tone="blue"),
    text_button("registerButton", "Register", 350, 60),
    close="back_btn"))

layout("login.csb",
       image("", "login/account_bg_1.jpg", CX, CY),
       dialog("login/account_logo.png", 460, 260,
              body_text("", "Sign in as", 230, 180),
              title_text("accountLabel", "", 230, 136, size=30, fit=380),
              text_button("returnButton", "Back", 140, 60, tone="blue"),
              text_button("loginButton", "Sign In", 320, 60),
              close=None))


def role_card(number_, x):
    """A role on its pedestal; the code puts the breathing figure where the still one stands."""
    return panel(f"role_{number_}", x - 130, 168, 260, 290,
                 image("guangImageView", "createrole/createrole_select.png", 130, 160),
                 button("stationButton", "createrole/createrole_station_n.png", 130, 50),
                 image("roleImageView", None, 130, 56, anchor=(0.5, 0), z=1),
                 image("qmGuangImageView", "createrole/createrole_qianmian_guan.png", 130, 62, z=2),
                 image("iv_name", None, 34, 214, z=2),
                 image("", "panel 176x40 tone=paper style=plain", 130, 16, label("nameLabel", "", size=22, fit=144), z=3))


layout("createrole.csb",
       image("", "createrole/createrole_bg.png", CX, CY),
       image("", "createrole/createrole_title.png", CX, 498),
       button("returnButton", "createrole/createrole_return_n.png", 44, 498),
       panel("roleTotalPanel", 0, 0, WIDTH, HEIGHT, [role_card(*card) for card in enumerate(spread(3, CX, 270))]),
       image("", "createrole/createrole_intro_bg.png", CX, 84,
             body_text("roleIntroLabel", "", 0, 38, size=19, fit=730),
             image("", "createrole/createrole_intro_line.png", 0, 14),
             title_text("", "Name", -330, -27, size=22),
             image("inputImageView", "createrole/createrole_input.png", -120, -27,
                   label("nickLabel", "", size=30, color="white", fit=310)),
             button("randomButton", "createrole/createrole_saizi_bg.png", 84, -27,
                    image("", "createrole/createrole_saizi.png")),
             button("createButton", "createrole/createrole_gointo.png", 255, -27)))
