"""The journey west. The game puts the escorts on the road, and moves the two panels that describe things."""

from content.kit import *

# By grade, as in pictures/xitianqujing.txt.
PILGRIMS = (
    ("Sha Wujing", "Steady and quick on a short road, for modest pay."),
    ("Zhu Bajie", "Stops at every inn, but pays a little better."),
    ("Ao Guang", "The Dragon King travels in style and tips well."),
    ("Sun Wukong", "A long road, and a purse from Flower-Fruit Mountain."),
    ("Tang Sanzang", "Every demon wants him. Nobody pays more."))
GRADES = list(enumerate(PILGRIMS, 1))


def clouds(name, x, *places):
    return image(name, None, x, 400, [image("", f"cloud {w}x{w * 2 // 5} opacity=0.7", dx, dy) for dx, dy, w in places])


def fact(caption, label_name, x, y, w):
    return [body_text("", caption, x, y, size=17, align="left", color="gold"), number(label_name, "", x + w, y, size=17, align="right")]


choice = panel("selectNpcPanel", 0, 0, WIDTH, HEIGHT, dialog("Choose a Pilgrim", 780, 440,
    panel("npcs", 30, 196, 720, 200,
          [image(str(grade), f"xitianqujing/{grade}.png", 72 + 144 * (grade - 1), 104,
                 hidden(image("guang", "aura 152x192 radius=14", z=1)),
                 image("", "flat 122x26 tone=lacquer opacity=0.85 radius=6", 0, -68), number("", name, 0, -68, size=17, fit=114))
           for grade, (name, _) in GRADES]),
    well("", 40, 132, 700, 56,
         body_text("jiangliTitle", "Reward", 44, 28, size=20, color="gold"), currency("jiangliLabel_1", GOLD, 160, 28),
         currency("jiangliLabel_2", PRESTIGE, 320, 28), body_text("", "Journey", 480, 28, size=20, color="gold"),
         number("qujingshjianLabel", "", 530, 28, size=20, align="left")),
    button("shuaxin_btn", "xitianqujing/shuaxin_btn.png", 170, 86), body_text("mianfeiNum", "", 170, 44, size=17),
    button("zhaohuan_btn", "xitianqujing/zhaohuan_btn.png", 390, 86), body_text("", "Brings Tang Sanzang", 390, 44, size=17),
    button("startYunbao_btn", "xitianqujing/startQujing_btn.png", 610, 86), body_text("", "Raids take a fifth", 610, 44, size=17),
    close="selectNpcPanelClose_btn"), enabled=False)

pilgrim_info = slab("npcInfoPanel", 140, 150, 334, 116,
    [hidden(title_text(f"npcName_{grade}", name, 167, 88, paragraph("", about, 0, -44, 290, 50, size=17, align="center"), size=22))
     for grade, (name, about) in GRADES],
    close_button("npcInfoClose_btn", 320, 102, scale=0.8), tone="night", style="plain", touchable=True, enabled=False)

# The lowest lane puts this panel's foot below the screen, so its frame starts higher.
traveller_info = panel("playerInfoPanel", 0, 0, 350, 240, slab("", 0, 14, 350, 226,
    image("heroPicture", None, 80, 104, w=150, h=160, contain=True),
    title_text("levelLabel", "", 20, 198, size=20, align="left"), number("nameLabel", "", 80, 198, size=20, align="left", anchor=(-0.08, 0.5), fit=220),
    fact("Power", "playerZhanli", 160, 154, 168), fact("Raided", "beAttackNum", 160, 126, 168),
    fact("Loot in gold", "lanjiejiangliLabel", 160, 98, 168),
    button("lanjie_btn", "xitianqujing/dajie_btn.png", 244, 46), close_button("playerInfoClose_btn", 332, 208, scale=0.85),
    style="plain", touchable=True), enabled=False)

layout("xitianqujing.csb",
    image("", "xitianqujing/qujing_bg.jpg", CX, CY),
    clouds("yun_1", CX, (-300, 20, 200), (60, -10, 150), (330, 40, 180)),
    clouds("yun_2", CX + WIDTH, (-250, 0, 160), (180, 30, 220)),
    screen("Journey West", currency_bar(),
        # The road runs 1000 long, and a row is as wide again as its figure: scaled down, a row whole at either end.
        panel("showPlayers", 10, 30, scale=0.86),
        panel("playerPanel", 0, 170, 90, 116, image("", "shade 84x22", 45, 8),
              button("player_btn", "xitianqujing/five_1_normal.png", 45, 48),
              image("", "plate 104x22", 45, 104), number("nameLabel", "", 45, 104, size=15, fit=92)),
        slab("", -10, -12, WIDTH + 20, 80, style="plain"),
        body_text("", "Escorts left", 30, 33, size=20, align="left", color="gold"), number("qujingNum", "", 156, 33, size=24),
        body_text("", "Raids left", 196, 33, size=20, align="left", color="gold"), number("lanjieNum", "", 306, 33, size=24),
        body_text("", "Tap an escort to raid it.", 470, 33, size=17),
        button("change_btn", "xitianqujing/change_btn.png", 690, 33),
        button("start_btn", 'button 160x54 text=Escort', 860, 33, disabled="button 160x54 tone=grey", text=" ", fontSize=24, textColor="cream"),
        [hidden(button(name, f"xitianqujing/{picture}.png", 80, 440), disabled=True)
         for name, picture in (("tongzhi_btn", "tongzhi_btn"), ("enemy_btn", "shouEnemy_btn"))],
        back=None, backdrop=None),
    button("back_btn", "common/common_back_btn.png", WIDTH - 44, HEIGHT - 31),
    traveller_info, choice, pilgrim_info)

layout("qujingZhanbao.csb", dialog("Safe Arrival", 500, 320,
    [hidden(title_text(f"label_{grade}", f"{name} has arrived!", 336, 232, image("", f"xitianqujing/{grade}.png", -232, -56), size=22, fit=280))
     for grade, (name, _) in GRADES],
    currency("jinbiNum", GOLD, 336, 178, w=180), currency("shengwangNum", PRESTIGE, 336, 134, w=180),
    button("okButton", "xitianqujing/lingqujiangli_btn.png", 336, 64), y=CY))
