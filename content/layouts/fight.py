"""The fight scenes, and the dialogs that end a campaign battle."""

from content.kit import *

BAR_Y = 508


def field_of_battle(*children):
    """The veil lies between the backdrop and the fighters, who are added to "panel_mid"."""
    return [panel("anPanel", fill="#000000b0"), panel("panel_mid"), *children,
            image("autoFont", "band 260x34 text=\"Auto Battle\" opacity=0.7", CX, 30),
            panel("panel_btn", 0, 0, WIDTH, HEIGHT,
                  button("speedButton", "pk/pk_speed_one.png", WIDTH - 50, 46),
                  button("skipButton", "pk/pk_skip.png", 100, 446))]


def side(prefix, caption, tone, direction):
    """A team's health and power; `direction` is -1 on the left of the screen."""
    x = CX + 222 * direction
    return [image("", "pk/pk_total_blood_bg2.png", x, BAR_Y),
            bar(f"{prefix}LoadingBar", f"bar 324x16 tone={tone}", x, BAR_Y, reversed=direction < 0),
            image("", "pk/pk_total_outer_frame2.png", x, BAR_Y),
            image("", f"badge 76x30 tone={'blue' if direction < 0 else 'red'}", CX + 432 * direction, BAR_Y,
                  number(f"{prefix}Label", caption)),
            image(f"{prefix}ZlPanel", "plate 176x26 opacity=0.75", CX + 300 * direction, BAR_Y - 32,
                  image("", "common/cm_d_zhali.png", -36, 0, scale=0.85),
                  number(f"{prefix}ZhanLiLabel", "0", 10, 0, align="left", fit=68))]


# As high as the VS above it lets it stand, clear of the names of the top row's fighters.
mission_name = bitmaptext("guanqiaName", "", CX, BAR_Y - 34, scale=0.85)
mission_name.append(image("", "band 300x32 opacity=0.7 lines=false", z=-1))

layout("fight.csb", field_of_battle(
    panel("topPanel", 0, 0, WIDTH, HEIGHT, side("my", "Allies", "jade", -1), side("enemy", "Foes", "#e0402e", 1),
          image("", "pk/pk_vs.png", CX, BAR_Y + 4), mission_name),
    panel("luQiPanel", 0, 0, WIDTH, 112, image="band 960x112 opacity=0.5 lines=false"),
    panel("luqiItemPanel", 0, 4, 86, 102)))

layout("worldBossFight.csb", field_of_battle(
    image("", "track 620x28", CX + 30, BAR_Y, bar("enemyLoadingBar", "bar 614x22 tone=#e0402e"),
          image("", "frame 630x38 hollow=true round=true tone=gold")),
    image("", "boosWorld/boss_tuxiang.png", CX - 300, BAR_Y - 6, scale=0.8)))


def hero_card(x):
    return slab("", x - 66, 0, 132, 186,
                number("heroNameLabel", "", 66, 166, size=17, fit=118),
                portrait("txKuangImageView", "txImageView", 66, 108, level="level"),
                image("expBgImageView", "fightvictory/victory_exp_bg.png", 66, 50,
                      bar("expLoadingBar", "fightvictory/victory_exp_progress.png"),
                      number("expLabel", "", size=13, fit=104)),
                image("", "common/common_task_exp.png", 32, 23, scale=0.75),
                number("addExpLabel", "+0", 56, 23, align="left", color="jade", fit=68), style="plain")


def dusk():
    return panel("Panel_black", fill="#000000b8", touchable=True)


layout("fightVictory.csb", dusk(),
    image("titleImageView", None, CX, 474,
          image("guanghuanImageView", "common/victory_guanhuan.png", 0, 0),
          image("logoImageView", "fightvictory/victory_title.png", 0, -34, scale=1),
          image("leftStarImageView", "fightvictory/victory_small_star.png", -92, 46, rotation=-14),
          image("midStarImageView", "fightvictory/victory_big_star.png", 0, 62),
          image("rightStarImageView", "fightvictory/victory_small_star.png", 92, 46, rotation=14)),
    panel("heroPanel", 0, 226, WIDTH, 186, [hero_card(x) for x in spread(6, CX, 144)]),
    panel("dropPanel", 0, 86, WIDTH, 130,
          image("zlpImageView", "fightvictory/victory_zhanliping.png", 120, 78),
          image("goldImageView", "common/common_white_kuang.png", 250, 78, image("", "item/gold.png"),
                number("goldLabel", "Gold×%d", 0, -56, size=16, fit=118)),
          panel("itemPanel", 332, 0, 84, 120, item_cell("itemKuangImageView", "itemImageView", 42, 78),
                item_caption("itemNameLabel", 42, 22, 118, size=16))),
    button("lingquButton", "fightvictory/victory_lingqujiangli.png", CX, 48))

TIPS = (("Recruit Heroes", "three-friends", "blue"), ("Strengthen Gear", "anvil-impact", "red"),
        ("Raise Skills", "spell-book", "purple"), ("Set Formation", "triple-yin", "green"))

# The game puts the storm, with a cloud of its own, at (90, 50) of the title.
layout("fightFail.csb", dusk(),
    panel("titlePanel", CX, 440, 420, 160,
          image("cloudImageView", "cloud 260x110 tone=#4c5666 opacity=1 flip=true", 350, 104),
          image("logoImageView", "fightFail/fight_fail_logo.png", 240, 70, z=1), anchor=(0.5, 0.5)),
    image("hintImageView", "fightFail/fight_fail_hint.png", CX, 330),
    panel("strongPanel", 0, 0, WIDTH, HEIGHT,
          [image("", f'card 150x190 text="{text}" icon={icon} tone={tone}', x, 202)
           for x, (text, icon, tone) in zip(spread(len(TIPS), CX, 174), TIPS)]),
    panel("btnPanel", 0, 0, WIDTH, 100, text_button("okButton", "OK", CX, 56, size=(180, 56)),
          button("replayButton", "fightFail/fight_fail_replay.png", CX + 200, 56)))
