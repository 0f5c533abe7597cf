"""The demon hunt. The game places the demon, its card and the reward list, and scrolls bg_2 and bg_3."""

from content.kit import *

GOURD_PICTURES = [f"zhuoyao/{colour}_hulu.png" for colour in ("lv", "lan", "zi") for _ in range(3)]
CELL_W = 100


def figure_stand(name, x, y, **attributes):
    return panel(name, x, y, 200, 230, image("", "common/common_role_shade.png", 100, 6),
                 image("hero", None, 100, 115, w=250, h=230, contain=True, **attributes))


def gourd_pay(x, y):
    return [image("jiangli_icon", None, x - 20, y, w=28, h=28, contain=True), number("jiangli_shuliang", "", x - 4, y, align="left")]


def gourd_cell(place, picture):
    middle = CELL_W / 2
    return panel(f"Panel_huluItem_{place + 1}", place * CELL_W, 0, CELL_W, 164,
                 hidden(image("hulu_guang", "zhuoyao/hulu_guang.png", middle, 108, scale=0.55)),
                 button("hulu_btn", picture, middle, 110, scale=0.76),
                 hidden(image("Label_lingqujiangli", "zhuoyao/tag_kelingqu.png", middle, 72, scale=0.9)),
                 gourd_pay(middle, 44),
                 progress("LoadingBar_1", middle, 16, 86, h=20, tone="purple", text="Label_hunpoNum", track="loading_bg"),
                 tag=place + 1)


entry_view = panel("scene_1", 0, 0, WIDTH, HEIGHT, screen("Demon Hunt", currency_bar(),
    figure_stand("Panel_hero_1", 70, 226),
    image("", "scroll 440x170", 570, 386,
          paragraph("", "Search the grove and defeat the demon that you find. Its souls fill your gourds, and a full "
                        "gourd pays hero souls.", 0, 0, 350, 110, size=20, color="ink", align="center", valign="center")),
    button("runtoZY_btn", "zhuoyao/runtoZY_btn.png", 570, 268),
    slab("", 14, 6, 932, 200, scroll("ScrollView_hulu", 16, 14, 9 * CELL_W, 164,
                                     [gourd_cell(*each) for each in enumerate(GOURD_PICTURES)],
                                     direction="horizontal", bounce=False), style="plain"),
    image("", "plate 240x34", CX, 204, title_text("Label_yaopoNum_scene_1", "", size=20, fit=216)),
    back="back_btn_1", backdrop=None))

demon_card = hidden(panel("Panel_yaoguaijieshao", 397, 540, 250, 208,
    [image("", "flat 3x50 tone=gold", x, 186) for x in (50, 200)],
    slab("", 0, 0, 250, 170, number("Label_title", "", 125, 138, size=25, fit=210), divider(125, 114, 210),
         [attribute_row(name, caption, 26, y, gap=126) for name, caption, y in (
             ("Label_zhanli", "Power", 90), ("jiangli_shuliang", "Gold", 60), ("Label_yaopoNum", "Demon souls", 30))],
         style="plain")))

reward_list = hidden(panel("Panel_jiangliliebiao", 960, 115, 220, 330,
    slab("Panel_hulujiangli", 0, 0, 220, 330,
         title_text("Label_title", "", 110, 298, size=22, fit=190), image("", "zhuoyao/zi_hulu.png", 110, 212),
         progress("LoadingBar_2", 110, 130, 180, h=22, tone="purple", text="slider_num"),
         body_text("", "Pays", 24, 92, align="left", color="gold"), gourd_pay(150, 92), divider(110, 64, 190),
         attribute_row("Label_zhuoyaocishu", "Catches left", 24, 36, gap=130), style="plain", touchable=True),
    button("jingliList_kai_btn", "zhuoyao/jllb_kai.png", -36, 290)))

search_view = panel("scene_2", 0, 0, WIDTH, HEIGHT,
    panel("bg_panel", 0, 0, WIDTH, HEIGHT,
          image("bg_2", None, CX, CY, [image("", "zhuoyao/yun.png", x, y, scale=size, opacity=150)
                                       for x, y, size in ((-330, 150, 0.9), (-40, 90, 0.6), (280, 170, 1))]),
          image("bg_3", None, CX, CY, [image("", f"icon {size} name={icon} tone=#1d3a2c", x, size / 2 - 190)
                                       for icon, x, size in (("high-grass", -400, 70), ("grass", -190, 56), ("high-grass", 130, 60), ("grass", 380, 70))])),
    figure_stand("Panel_hero_2", 70, 114), hidden(figure_stand("Panel_yaoguai", 705, 114, scaleX=-1)),
    button("zhenfa_img", layers(170, 170, ("glow 170 tone=violet", 85, 85), ("ring 170 tone=gold sparks=8", 85, 85),
                                ("icon 84 name=yin-yang", 85, 85)), CX + 20, 220),
    hidden(image("xunyao_ing_img", "band 380x60", CX, 300, image("", "zhuoyao/xunyao-ing.png", -24, 0),
                 [image(f"point_{count}", "zhuoyao/point.png", 56 + 20 * count, -8) for count in (1, 2, 3)])),
    slab("", -10, -12, WIDTH + 20, 92, style="plain"),
    title_text("Label_xunyaocishu", "", 24, 38, size=20, align="left"),
    button("qianliyan_btn", "zhuoyao/qianliyan_btn.png", 320, 38),
    button("zhuoyao_btn", "zhuoyao/zhuoyao_btn.png", 500, 38),
    hidden(button("jixuzhuoyao_btn", "zhuoyao/jixuzhao_btn.png", 500, 38), disabled=True),
    hidden(button("jixuxunyao_btn", "zhuoyao/jixuxunyao_btn.png", 680, 38), disabled=True),
    button("back_btn_2", "common/common_back_btn.png", WIDTH - 44, HEIGHT - 31),
    button("jingliList_guan_btn", "zhuoyao/jllb_guan.png", WIDTH - 48, 410),
    demon_card, hidden(panel("Panel_shadow", fill="#00000088", touchable=True), disabled=True), reward_list,
    enabled=False)

layout("zhuoyao.csb", image("scene_bg", None, CX, CY), entry_view, search_view)
