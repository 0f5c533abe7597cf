"""The activity list, the peach banquet, the money tree and the world boss's lobby."""

from content.kit import *

ENTRY_W, ENTRY_H = 236, 384
# name, button, card, title, figure, what it gives
ENTRIES = (
    ("pantao", "canyu_btn", "pantao", "Peach Banquet", "figure 200 who=xiwangmu", "Free stamina,\nfour times a day"),
    ("yaoqian", "btn_canyu", "yaoqianshu", "Money Tree", "moneytree 190", "Shake down gold\nFrom level 11"),
    ("xitian", "canyu_btn", "xitian", "Journey West", "figure 200 who=sanzang", "Gold and prestige\nFrom level 12"),
    ("zhuoyao", "canyu_btn", "zhuoyao", "Demon Hunt", "figure 200 who=zhongkui", "Gold and hero souls\nFrom level 14"),
    ("boss", "canyu_btn", "boss", "World Boss", "figure 204x190 who=jiuying", "Rises every hour\nFrom level 25"))


def entry(place, name, button_name, card, title, figure, promise):
    middle = ENTRY_W / 2
    return panel(name, place * ENTRY_W, 0, ENTRY_W, ENTRY_H,
                 image("", f"activity/{card}.png", middle, 204),
                 image("", figure, middle, 128, anchor=(0.5, 0)),
                 image("", draw("band 214x38 tone=red opacity=0.95", text=title), middle, 344),
                 image("", "flat 214x84 tone=lacquer opacity=0.88 radius=8", middle, 79),
                 paragraph("", promise, middle, 92, 200, 48, size=17, align="center", valign="center"),
                 button(button_name, "activity/canyu_btn.png", middle, 34, disabled="activity/canyu_an_btn.png"))


layout("activity.csb", dialog("Events", 840, 456,
    scroll("ScrollView_1", 66, 22, 3 * ENTRY_W, ENTRY_H, [entry(place, *each) for place, each in enumerate(ENTRIES)],
           direction="horizontal", innerWidth=len(ENTRIES) * ENTRY_W, innerHeight=ENTRY_H),
    hidden(button("jiantou_left", "arrow 44x60 heading=left", 40, 226)), button("jiantou_right", "arrow 44x60 heading=right", 800, 226),
    close="close_btn"))


def guest(who, x, y, size=200):
    return [image("", "common/common_role_shade.png", x, y + 6),
            image("", draw(f"figure {size}", who=who, flip=x > CX), x, y, anchor=(0.5, 0))]


layout("pantao.csb", screen("Peach Banquet",
    guest("change", 300, 172, 190), guest("hetong", 660, 172, 190), guest("xiwangmu", 470, 186, 250),
    guest("wukong", 140, 96, 230), guest("bajie", 820, 96, 230),
    image("", "activity/pantaohui_zhuozi.png", CX, 150), image("", "glow 220 tone=gold opacity=0.7", CX, 200),
    [image("", "activity/pantaohui_taozi.png", CX + dx, y, scale=size) for dx, y, size in ((0, 224, 0.7), (-58, 190, 0.7), (58, 190, 0.7), (0, 184, 0.85))],
    image("", "band 960x38", CX, 456,
          body_text("", "The Queen Mother lays her table every six hours. Her peaches restore 100 stamina.", fit=660)),
    button("lingqu_btn", "activity/lingqu_btn.png", CX, 56, disabled="activity/lingqu_an_btn.png"),
    back="back_btn", backdrop="scene/mbrek_sc_pve_03.png", backdrop_name="iv_bg"))

layout("yaoqianshu.csb", screen("Money Tree", currency_bar(),
    image("", "shade 380x70", CX, 46), guest("tudi", 170, 50, 240),
    image("", 'bubble 236x88 text="Three free shakes a day,|five more for yuanbao!"', 166, 286),
    slab("", 716, 40, 228, 200,
         number("label_times", "", 114, 164, size=21, fit=196), divider(114, 138, 190),
         hidden(number("label_free", "This one is free", 114, 110, size=20, color="jade")),
         hidden(body_text("label_yuanbao", "Price", 56, 110, image("", YUANBAO, 56, 0, w=34, h=34, contain=True), size=20)),
         hidden(number("label_yuanbaonum", "", 138, 110, size=22, align="left")),
         button("btn_yao", "yaoqianshu/btn_yao_nomal.png", 114, 52), style="plain"),
    back="btn_back", backdrop="yaoqianshu/img_bg.jpg"))

layout("yaoqianTips.csb", dialog("Windfall", 400, 310,
    image("", "rays 200 tone=gold", 200, 190, opacity=180),
    [image("", "coin 62", 200 + dx, y) for dx, y in ((0, 214), (-30, 184), (30, 184))],
    title_text("label_text", "", 200, 116, size=34), text_button("cancelButton", "OK", 200, 54), close="close_btn"),
    name="yaoqianTips")

RANKING_ROWS = 10


def ranking_row(place):
    y = 352 - 28 * place
    tone = {1: "gold", 2: "silver", 3: "#d9955a"}.get(place, "cream")
    return [image("", "flat 252x26 tone=black opacity=0.25 radius=5", 140, y) if place % 2 else None,
            number("", str(place), 30, y, size=17, color=tone),
            body_text(f"name_{place}", "", 50, y, size=17, align="left", color=tone, fit=124),
            number(f"shanghai_{place}", "", 258, y, size=17, align="right", fit=78)]


def cheer(name, picture, coin, x):
    return button(name, f"boosWorld/{picture}.png", x, 64,
                  image("", coin, -34, -42, w=24, h=24, contain=True), number("priceLabel", "", -18, -42, size=17, align="left"))


layout("worldBoss.csb", screen("World Boss", currency_bar(),
    image("bossImg", None, 640, 116),
    progress("bossBlodBar", 660, 446, 480, h=24, tone="rose", percent=100),
    image("", "boosWorld/boss_tuxiang.png", 392, 440, scale=0.8),
    image("", "boosWorld/tag_jiuying.png", 660, 468, scale=0.8),
    hidden(image("tag_daijishi", "plate 190x30", 806, 412, image("", "boosWorld/tag_daojishi.png", -36, 0))),
    hidden(number("daojishiLabel", "", 856, 412, size=20)),
    hidden(image("tag_weikaiqi", "band 460x96", 640, 270, image("", "boosWorld/tag_weikaiqi.png", 0, 16),
                 body_text("", "Jiuying rises again on the hour.", 0, -26))),
    slab("shanghaiBangPanel", 12, 76, 280, 400, heading("Damage Ranking", 140, 368, w=250),
         [ranking_row(place) for place in range(1, RANKING_ROWS + 1)],
         divider(140, 48, 250), body_text("", "Rewards arrive by mail.", 140, 28, size=16, color="gold"), style="plain"),
    slab("", 12, 6, 280, 70, attribute_row("wodepaiming_Label", "My rank", 22, 47, gap=130),
         attribute_row("wodeshanghai_Label", "My damage", 22, 23, gap=130), style="plain"),
    slab("", 300, 6, 648, 100,
         body_text("", "Attack", 56, 68, color="gold"), title_text("zhanli_Label", "0%", 56, 36, size=28),
         cheer("jinbiguwu_btn", "jinbiGuWu_btn", GOLD, 186), cheer("yuanbaoguwu_btn", "yuanbaoguwu_btn", YUANBAO, 362),
         button("tianzhan_btn", "boosWorld/tiaozhan_btn.png", 548, 50, image("tag_tianzhao", "boosWorld/tag_tiaozhan.png"),
                hidden(number("coldtimeLabel", "", size=26))),
         hidden(button("lingqujiangli_btn", "activity/lingqu_btn.png", 548, 130), disabled=True), style="plain"),
    back="back_btn", backdrop="boosWorld/bossBg.jpg"))
