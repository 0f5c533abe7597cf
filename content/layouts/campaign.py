"""The world map, a chapter's missions, sweeping and the tasks."""

from content.art.world_map import LENGTH, STOPS
from content.kit import *
from content.tables.campaign import MAP_ROWS


def chapter_button(chapter, x, y):
    return button(f"map_{chapter['id']}", f"raid/{chapter['iconName']}.png", x, y,
                  image("", "plate 240x32 opacity=0.88", 0, -62,
                        bitmaptext("", chapter["name"], font="fonts/missionName.fnt", scale=0.85), z=2))


layout("raid.csb",
    image("", "raid/bg_map.png", LENGTH / 2, CY), panel("cloudPanel"),
    [image("", f"arrow 30x46 heading={heading}", WIDTH + dx, 290) for heading, dx in (("right", -24), ("left", 24))],
    panel("button_panel", 0, 0, LENGTH, HEIGHT, [chapter_button(chapter, *stop) for chapter, stop in zip(MAP_ROWS[::2], STOPS)]),
    w=LENGTH)


def mode_button(name, x):
    return button(f"{name}_btn", f"raid/{name}_an.png", x, 465, disabled=f"raid/{name}_liang.png")


layout("raid_top.csb",
    image("", "raidPopUp/raidpopup_title_bg.png", CX, 512, w=308, h=46, insets=20),
    image("normalTitle", "raid/title_tag.png", CX, 512),
    image("eliteTitle", 'lettering 240x34 text="Elite Campaign"', CX, 512),
    mode_button("putong", CX - 70), mode_button("jingying", CX + 70),
    button("back_btn", "common/common_back_btn.png", 880, 495),
    button("rengwu_btn", "main/main_rengwu.png", 47, 394),
    image("taskDot", "common/common_main_tishi.png", 80, 420))


def star_place(index):
    return (36, 70, 104)[index], (197, 206, 197)[index]


mission_cell = panel("Panel_item", 0, 0, 140, 220,
    image("icon", None, 70, 146), image("icon_selected", None, 70, 146),
    [[image("", "star 26 tone=grey", *star_place(index), opacity=150),
      image(f"star_{index}", "raidPopUp/star.png", *star_place(index))] for index in range(3)],
    image("", "raidPopUp/labelBack.png", 70, 90, number("Label_missionName", "", size=17, fit=114)),
    button("tiaozhan_btn", "raidPopUp/tiaozhan.png", 70, 55), button("saodang_btn", "raidPopUp/shaodang.png", 70, 17))

reward_cell = panel("rewardItem", 0, 0, 96, 70, item_cell("item_bg", "itemPicture", 48, 35, size=66),
                    number("itemName", "", 48, -11, size=14, fit=106))


def item_details(name, title, *children):
    """Low enough to stay clear of the missions, which take touches before it does."""
    return hidden(slab(name, 0, 0, 350, 126, item_cell("item_bg_0", "item_img_0", 54, 70, size=72),
                       number(title, "", 102, 100, size=20, align="left", fit=230), *children,
                       style="plain", tone="night", touchable=True, z=5))


def fact(name, caption, x, y):
    """A number whose caption is shown and hidden with it."""
    return number(name, "0", x, y, body_text("", caption, -10, 0, align="right", color="gold"), align="left")


# The game fixes the places of the close button and of the one that buys stamina.
layout("raid_popup.csb",
    panel("Panel_black", fill="#000000b0", touchable=True),
    image("", "raidPopUp/juanzhou.png", CX, 322), image("mission_back", None, CX, 322),
    image("", "ribbon 420x60", CX, 490), image("txtTitle", None, CX, 492),
    image("", "raidPopUp/xingxingdiban.png", 130, 490, image("", "star 38", -52, 0), number("starNumLabel", "", 10, 0)),
    panel("tablePanel", 130, 208, 700, 220),
    button("jiantou_left", "arrow 40x60 heading=left", 104, 350), button("jiantou_right", "arrow 40x60", 856, 350),
    image("", "raidPopUp/dajuandibu.png", CX, 106),
    title_text("chooseHint", "Choose a mission", CX, 106),
    hidden(panel("showRewardPanel", 116, 80, 430, 70, panel("rewardRow", 0, 0, 430, 70),
                 image("", "raidPopUp/baoxiang.png", -30, 44, scale=0.8), body_text("", "Spoils", -30, 8, size=16, color="gold"),
                 fact("jianyizhanlLabel", "Advised power", 660, 62), fact("myzhanlLabel", "Your power", 660, 38))),
    hidden(panel("labelPanel", 776, 80, 100, 30,
                 fact("xiaohaotiliLabel", "Stamina cost", 0, 14), fact("tianzhanNum_label", "Tries left today", 0, -10))),
    image("", "raidPopUp/tili_bg2.png", 846, 23, image("", "icon 32 name=peach tone=rose", -62, 0), number("tiliNum", "", 2, 0, fit=96)),
    button("tiliAdd_btn", "raidPopUp/tiliAdd_btn.png", 919, 23), close_button("close_btn", 900, 485),
    item_details("rewardPreprety", "rewardItemNmae", body_text("reawrdItemType", "", 54, 22, size=16),
                 [[body_text(f"Label_{row}", "", 102, 66 - 28 * row, align="left", color="gold"),
                   number(f"addAttr_{row}", "", 210, 66 - 28 * row, align="left")] for row in (0, 1)]),
    item_details("rewardPreprety_normal", "normalNmae", paragraph("normal_miaoshu", "", 218, 48, 232, 68, size=16)),
    hidden(panel("models", 0, 0, 0, 0, mission_cell, reward_cell)))

layout("raid_popup_outof.csb", dialog("Notice", 440, 260,
    paragraph("", "You are too weary to fight on. Rest, or buy more stamina.", 220, 150, 360, 96, size=21, align="center", valign="center"),
    text_button("confirm_btn", "OK", 220, 54), close=None))

# The wheel's middle is 261 points from the left of "Panel_1", and lies in the box at (480, 258).
layout("saodangDialog.csb",
    dialog("Sweep", 600, 340,
        body_text("", "Slide the numbers to choose how many battles to sweep.", 300, 250),
        image("", "plate 200x34", 300, 106, image("", "icon 32 name=peach tone=rose", -82, 0), number("Label_xiaohaotili", "", 10, 0, size=20)),
        button("startSaodang_btn", "saodangDialog/statrSaodang.png", 300, 54), close="close_btn", title_name="Label_title"),
    well("", 213, 222, 534, 72), panel("Panel_1", 219, 228, 522, 60), image("", "saodangDialog/chooseBox.png", CX, 258))


def word(name, text="", **attributes):
    return number(name, text, 0, 0, size=16, align="left", **attributes)


layout("SaodangIng.csb", dialog("Sweep", 620, 470,
    title_text("tag_saodang_ing", "Sweeping...", 62, 402, size=21, align="left"),
    hidden(title_text("tag_saodang_wancheng", "Finished", 62, 402, size=21, align="left", color="jade")),
    number("Label_cishu", "", 310, 402, size=21), number("restTime", "", 470, 402, size=21, align="left"),
    currency("coinNum", GOLD, 200, 358, w=180), currency("expNum", "common/common_task_exp.png", 420, 358, w=180),
    well("", 60, 266, 500, 66, panel("", 0, 8, 500, 56, hidden(panel("hero_gradePanel_0", 0, 0, 150, 0,
        word("heroName", fit=92), word("tag_shengdao", "lv.", color="gold"), word("grade"), word("tag_ji"))))),
    well("", 60, 96, 500, 160, body_text("noItems", "No items were found.", 250, 80),
         scroll("itemPanel", 0, 0, 500, 160, hidden(panel("rewardItem", 0, 0, 64, 120,
             item_cell("item_bg", "itemPicture", 32, 80, size=76),
             paragraph("itemName", "", 32, 14, 102, 48, size=14, align="center"))), direction="horizontal")),
    text_button("confirm_btn", "OK", 310, 54), close=None, title_name="guanqiaName"))


def task_dialog(title, picture, caption, action):
    def reward(icon, name, text, x, icon_name="", caption_name=""):
        return [image(icon_name, icon, x, 218, w=36, h=32, contain=True),
                body_text(caption_name, text, x + 24, 229, size=14, align="left", color="gold"),
                number(name, "+0", x + 24, 209, align="left", fit=92)]

    return dialog(title, 760, 460,
        image("", "backdrop 230x380 scenery=garden radius=8 rim=gold", 147, 220),
        image("", picture, 147, 104, anchor=(0.5, 0)), caption,
        title_text("lb_taskName", "All Is Done", 505, 392, fit=420),
        image("", "scroll 450x112", 505, 324),
        paragraph("lb_taskContent", "No task is waiting for you.", 505, 324, 376, 66, size=17, color="ink", valign="center"),
        heading("Rewards", 505, 256, 420),
        reward(GOLD, "lb_jinbi", "Gold", 312), reward("common/common_task_exp.png", "lb_jingyan", "Experience", 458),
        reward(PRESTIGE, "lb_sw", "Prestige", 604, "iv_swicon", "lb_swtitle"),
        panel("pl_item", 290, 84, 430, 106, hidden(panel("taskItem", 45, 0, 100, 106,
            item_cell("itemKuangImageView", "itemImageView", 50, 66, size=72),
            item_caption("itemNameLabel", 50, 16, 112)))),
        action, close="closeBtn")


layout("taskDialog.csb", task_dialog("Tasks", "figure 210x260 who=guide",
    slab("Pl_tasklist", 42, 40, 210, 62, body_text("", "Main task", 105, 44, size=15, color="gold"),
         number("taskListLabel", "None", 105, 22, size=19, fit=184), tone="red", style="plain"),
    text_button("goBtn", "Go", 505, 52)))

layout("taskRewardDialog.csb", task_dialog("Task Complete", "figure 210x260 who=sanzang",
    image("", 'ribbon 220x52 text="Well Done!"', 147, 70), text_button("linquBtn", "Claim", 505, 52)))
