"""Chat, friends, rankings, another player's profile, the guild screens and the mailbox."""

from content.kit import *

BACKDROP = "scene/bg_z_001.png"


def caption(text, x, y, **attributes):
    return body_text("", text, x, y, color="gold", **attributes)


def player_popup(*actions):
    """The buttons are btn_1, btn_2 and so on, from the top."""
    h = 58 + 48 * len(actions)
    return hidden(slab("popupPanel", 0, 0, 164, h,
        number("playerName", "", 82, h - 26, color="gold", fit=140),
        [text_button(f"btn_{place}", text, 82, h - 22 - 48 * place, tone=tone, size=(136, 42))
         for place, (text, tone) in enumerate(actions, 1)], style="plain", touchable=True), disabled=True)


LOOK, DUEL, WHISPER, BEFRIEND = ("Look", "blue"), ("Duel", "red"), ("Whisper", "purple"), ("Add Friend", "green")


def nothing_here(text, x, y, icon):
    return hidden(panel("emptyPanel", x, y, 0, 0,
                        image("", f"icon 96 name={icon} opacity=0.45", 0, 30), body_text("", text, 0, -44, size=20)))


# Chat.
CHANNELS = (("zonghe_btn", "ListView_zonghe", "zonghe"), ("shijie_btn", "ListView_world", "world"),
            ("bangpai_btn", "ListView_bangpai", "bangpai"), ("siliao_btn", "ListView_siliao", "siliao"))


def picture_tab(name, off, on, x, y):
    return button(name, off, x, y, pressed=on, disabled=on)


layout("chat_system.csb", screen("Chat",
    slab("", 44, 8, 872, 470, well("", 22, 78, 828, 372), opacity=244),
    [[picture_tab(name, f"chatSystem/{art}_an.png", f"chatSystem/{art}_liang.png", 384 + 130 * place, 511),
      listview(lines, 80, 92, 800, 360)] for place, (name, lines, art) in enumerate(CHANNELS)],
    nothing_here("All is quiet. Say something!", CX, 280, "chat-bubble"),
    panel("Panel_input_1", 66, 32, 660, 44, image("input_bg", "chatSystem/input_bg.png", 330, 22)),
    panel("Panel_input_2", 66, 32, 660, 44,
          image("", "chatSystem/niDui.png", 22, 22),
          image("", "chatSystem/siliao_friendname_bg.png", 121, 22, number("Label_chater", " ", color="#00ffff", fit=136)),
          image("input_2_content_bg", "chatSystem/siliao_input_bg.png", 432, 22)),
    button("biaoqing_btn", "chatSystem/biaoqing.png", 756, 54),
    button("send_btn", "chatSystem/send_btn.png", 840, 54),
    player_popup(LOOK, DUEL, WHISPER, BEFRIEND), backdrop=BACKDROP, back="close_btn"))

# The game counts the rows down from y = 210 in steps of 70, so the last one lies below their panel.
layout("chatFace.csb", panel("topPanel", 500, 84, 380, 380,
    scroll("scrollPanel", 15, 15, 350, 350, panel("rows", 0, 70, 350, 280,
        panel("PanelRow_0", 0, 0, 350, 70, [
            [image("", "panel 62x62 style=row", x, 35), image(f"face_{column}", None, x, 35, w=48, h=48)]
            for column, x in enumerate(spread(5, 175, 70))])), bounce=False),
    close_button("close_btn", 378, 376), image="chatSystem/face_bg.png", touchable=True))


# Friends and rankings.
def player_cells(x, y, size, w, badge=True):
    """The head, name, level and VIP level of a list's row, from x on, and the mark that selects them. Without the
    badge, which the rankings clear, the level carries its own lettering."""
    left = x + size + 12
    vip = (atlas("vipLa", "1", left + 112, y - size * 0.21, anchor=(0, 0.5), scale=0.75) if badge
           else vip_level("vipLa", left + 130, y - size * 0.21, scale=0.75, text="1"))
    return [
        hidden(image("selectIv", f"band {w}x{size} tone=amber opacity=0.7", x + w / 2 - 10, y)),
        portrait("kuangIv", "txIv", x + size / 2, y, size=size),
        number("nameLb", "", left, y + size * 0.19, size=22, align="left", fit=w - size - 30),
        caption("lv.", left + 20, y - size * 0.21, align="right"),
        number("lvLb", "", left + 20, y - size * 0.21, align="left"),
        image("vipIv", "main/vip.png", left + 92, y - size * 0.21), vip]


def friend_panel(name, last_title, *buttons):
    return hidden(panel(name, 0, 0, 700, 432,
        caption("Player", 150, 416, size=20), caption("Power", 440, 416, size=20),
        image("", f"friend/fd_{last_title}.png", 600, 416),
        panel("itemPanel", 0, 0, 700, 100, row_panel("", 2, 3, 696, 94), player_cells(14, 50, 78, 320),
              body_text("bpLb", "", 340, 34, fit=90), number("zlLb", "", 440, 50, size=22, color="gold"), *buttons)))


layout("friend.csb", screen("Friends",
    image("", "shade 180x40", 110, 62), image("", "figure 240x254 who=change", 108, 180),
    panel("panel_tab", 0, 0, 200, 480,
          tab("djBtn", "My Friends", 108, 436, w=176, h=52), tab("zlBtn", "Requests", 108, 376, w=176, h=52)),
    slab("", 208, 6, 744, 472, well("", 18, 16, 708, 408), opacity=244),
    panel("panel_content", 230, 30, 700, 432,
          friend_panel("friendsPanel", "stl",
                       button("stlBtn", "friend/fd_btn_zs.png", 600, 50, disabled="friend/fd_btn_zs_d.png")),
          friend_panel("applicationsPanel", "cz",
                       button("tyBtn", "friend/fd_btn_ty.png", 600, 72), button("jjBtn", "friend/fd_btn_jj.png", 600, 28))),
    panel("tvPanel", 230, 26, 700, 400),
    nothing_here("Nobody is here. Meet players in the chat or the rankings.", 580, 230, "three-friends"),
    player_popup(LOOK, DUEL, WHISPER, ("Remove", "wood")), backdrop=BACKDROP, back="closeButton"))

RANKINGS = (("djBtn", "dj"), ("zlBtn", "zlb"), ("dsBtn", "ds"), ("swBtn", "sw"))
layout("paihangbang.csb", screen("Rankings",
    panel("uiPanel", 0, 0, WIDTH, HEIGHT, [
        picture_tab(name, f"paihangbang/phb_tag_{art}.png", f"paihangbang/phb_tag_{art}_s.png", 384 + 130 * place, 511)
        for place, (name, art) in enumerate(RANKINGS)]),
    panel("userPanel", 10, 12, 236, 460,
          image("", "glow 230 tone=gold opacity=0.55", 118, 290), image("", "paihangbang/phb_zt.png", 118, 178),
          image("roleImageView", None, 118, 290, w=216, h=228, contain=True),
          image("", "plate 200x36", 118, 428, number("nameLabel", "", size=22, fit=190)),
          well("", 16, 16, 204, 120,
               [attribute_row(name, text, 24, 96 - 36 * place, text="-", gap=84) for place, (name, text) in
                enumerate((("levelLabel", "Level"), ("zhanliLabel", "Power"), ("paimingLabel", "Rank")))]),
          image="paihangbang/phb_ziji_bg.png"),
    slab("", 252, 6, 700, 472, well("", 18, 16, 664, 408), opacity=244),
    panel("titlePanel", 274, 432, 656, 28, caption("Rank", 54, 14, size=20), caption("Player", 250, 14, size=20),
          image("Iv_06", "paihangbang/phb_zl.png", 560, 14)),
    panel("tvPanel", 274, 26, 656, 400),
    panel("zlItemPanel", 0, 0, 656, 76, row_panel("", 2, 2, 652, 72),
          image("medalIv", None, 54, 38), number("pmLb", "", 54, 38, size=26), player_cells(110, 38, 62, 320, badge=False),
          number("lastLb", "", 560, 38, size=24, color="gold")),
    nothing_here("Nobody has been ranked yet.", 602, 230, "podium-winner"),
    player_popup(LOOK, WHISPER, BEFRIEND), backdrop=BACKDROP, back="closeButton"))

# Another player's profile.
SLOTS = ("wuqiPanel", "toukuiPanel", "kuijiaPanel", "xieziPanel", "fabaoPanel", "jinengPanel")
ATTRIBUTES = (("hpLevel", "hp"), ("atkLabel", "atk"), ("fangyuLabel", "def"), ("baojiLabel", "crt"),
              ("renxingLabel", "tny"), ("mingzhongLabel", "hit"), ("shanbiLabel", "eva"), ("gedangLabel", "pry"))

layout("playerInfomation.csb", dialog("Profile", 900, 490,
    well("", 24, 24, 104, 424), panel("listPanel", 30, 26, 92, 420),
    panel("renwuItem", 0, 0, 92, 84, portrait("kuangImageView", "touxiangImageView", 46, 42, size=76),
          panel("shadomPanel", 8, 4, 76, 76, fill="#00000066"),
          image("selectImageView", "common/common_select_guang.png", 46, 42, scale=0.9),
          image("shangzhengImageView", "common/common_shangzheng.png", 46, 12, scale=0.8),
          image("duizhangImageView", "common/common_duizhang.png", 30, 73, scale=0.8)),
    panel("heroPanel", 138, 76, 450, 372,
          image("", "pedestal 200x64", 225, 78),
          image("heroImageView", None, 225, 80, anchor=(0.5, 0), w=228, h=240, contain=True),
          image("roleImageView", None, 225, 80),
          image("", "plate 300x36", 225, 344),
          number("heroNameLabel", "", 104, 344, size=22, align="left", fit=190), number("heroLevelLabel", "", 0, 344, align="left"),
          [panel(name, x - 38, y - 38, 76, 76, item_cell("itemBgImageView", "itemImageView", 38, 38, size=76))
           for name, (x, y) in zip(SLOTS, grid(2, 3, 225, 184, 346, 92))],
          image("", "plate 220x34", 225, 26, caption("Power", -60, 0), atlas("zanliLabelAtlas", "0", 36, 0)),
          image="backdrop 450x372 scenery=tianting dim=0.25 radius=10 rim=gold"),
    image("", "plate 450x40", 363, 46, image("", "common/common_total_zhanli_font.png", -80, 0),
          atlas("totalzanliLabelAtlas", "0", 10, 0, anchor=(0, 0.5))),
    well("RenWuPropretyPanel", 598, 24, 278, 424,
         number("name", "", 139, 394, size=24, fit=250), attribute_row("levelLabel", "Level", 50, 358, gap=130),
         heading("Base Attributes", 139, 318, 250),
         [attribute_row(name, kind, 50, 276 - 35 * place, gap=130) for place, (name, kind) in enumerate(ATTRIBUTES)]),
    hidden(well("ItemPropretyPanel", 598, 24, 278, 424,
         number("name", "", 16, 394, size=22, align="left", fit=190), number("strongValue", "", 0, 394, align="left", color="gold"),
         item_cell("shownFrame", "shownIcon", 139, 322), body_text("type", "", 139, 262),
         heading("Base Bonuses", 139, 224, 250),
         [[body_text(f"Label_{row}", "", 50, 214 - 30 * row, align="left", color="gold"),
           number(f"addValue_{row}", "", 180, 214 - 30 * row, align="left")] for row in (1, 2)],
         divider(139, 128, 250), paragraph("Label_itemDiscribe", "", 139, 64, 246, 106))),
    body="topPanel", close="close_btn", y=CY - 12))

# The guild screens.
layout("bangpaiList.csb", image("", "bangpai/bangpai_bg.jpg", CX, CY, w=WIDTH, h=HEIGHT), dialog("Guilds", 680, 344,
    [caption(text, x, 278, size=16) for text, x in (("Guild", 160), ("Leader", 300), ("Level", 383), ("Members", 452))],
    well("", 27, 30, 626, 228), panel("PanelList", 33, 36, 614, 216),
    panel("ItemPanel", 0, 0, 614, 54, row_panel("", 0, 2, 614, 50), image("paiming", None, 28, 27),
          number("Label_BP_name", "", 130, 27, fit=150), body_text("Label_BZ_name", "", 267, 27, fit=104),
          number("Label_dengji", "", 352, 27), number("Label_renshu", "", 417, 27),
          text_button("shenqing_btn", "Apply", 492, 27, size=(78, 38)),
          image("shenjing-ing", "badge 78x26 text=Pending tone=green", 492, 27),
          text_button("chakan_btn", "View", 572, 27, size=(72, 38), tone="blue")), close="close_btn"))

HALLS = (("cangbaoge_btn", "cangbaoge", 140, 140), ("zhongshendian_btn", "zhognshendian", 330, 180),
         ("qunyingdian_btn", "qunyingian", 630, 180), ("wanyao_btn", "wanyao", 820, 140))
layout("bangpaiScene.csb", screen("Guild Hall",
    image("", "figure 200x212 who=wukong", CX, 226),
    [[image("", "bangpai/shadow_1.png", x, y - 76), button(name, f"bangpai/{art}_btn.png", x, y)] for name, art, x, y in HALLS],
    image("", "bangpai/shadow_2.png", CX, 22), button("guanli_btn", "bangpai/guanli.png", CX, 64),
    backdrop="bangpai/bangpai_bg.jpg", back="back_btn"))


# The mailbox. The game places each text and icon of a row at the right end of the one before.
def mail_row(name, *children):
    return hidden(panel(name, 0, 0, 850, 55, panel("", 0, 1, 850, 53, image="panel 48x80 style=row tone=wood", insets=12),
                        image("img_type", None, 34, 27, w=40, h=40, contain=True),
                        number("label_text", "", 68, 27, size=20, align="left", fit=420), *children), disabled=True)


layout("mail.csb", dialog("Mail", 910, 466,
    panel("btn_panel", 30, 378, 400, 44,
          image("img_reward", "mail/img_reward_gray.png", 66, 22), image("img_msg", "mail/img_msg_gray.png", 196, 22),
          image("highlight", None, z=1), hidden(image("img_red", "badge 18 tone=red", 122, 38, z=2))),
    button("btn_onekey", "mail/btn_onekey_lingqu.png", 455, 44),
    well("", 24, 72, 862, 307), scroll("reward_panel", 30, 78, 850, 295), scroll("msg_panel", 30, 78, 850, 295),
    nothing_here("There is no mail here.", 455, 215, "envelope"),
    mail_row("panel_msg_item"),
    mail_row("panel_reward_item",
             image("img_reward_icon", "mail/baoxiang.png", 560, 27, anchor=(0, 0.5), w=36, h=30, contain=True),
             number("label_reward", "", 596, 27, size=20, align="left", fit=300),
             text_button("btn_lingqu", "Claim", 786, 27, size="small", z=1)), close="btn_close"))
