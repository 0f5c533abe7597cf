"""The pieces that give every screen the same look. Unless said otherwise, x and y are a piece's centre."""

from builder import draw

from .widgets import CX, CY, HEIGHT, WIDTH, atlas, bar, button, image, label, panel

__all__ = [
    "GOLD", "PRESTIGE", "PRESTIGE_COINS", "YUANBAO", "attribute_row", "body_text", "close_button", "currency", "currency_bar", "dialog",
    "divider", "heading", "icon_button", "ink_text", "item_caption", "item_cell", "number", "paragraph", "portrait", "progress",
    "row_panel", "screen", "slab", "tab", "text_button", "title_text", "veil", "vip_level", "well",
]

GOLD, YUANBAO, PRESTIGE = "common/main_jingbi.png", "common/main_yuanbao_icon.png", "common/shengwang_coin.png"
PRESTIGE_COINS = "common/shengwangbi.png"
_BUTTON_SIZES = {"small": (104, 42), "medium": (140, 52), "large": (200, 64)}
_ATTRIBUTE_TAGS = {"hp": "life", "atk": "atk", "def": "fangyu", "crt": "baoji", "tny": "renxing", "hit": "mingzhong",
                   "eva": "shanbi", "pry": "gedang"}
_TOP_BAR = 56


def _style(**defaults):
    def styled(name, text, x=0, y=0, *children, **attributes):
        return label(name, text, x, y, *children, **{**defaults, **attributes})

    return styled


title_text = _style(size=24, color="#f6d67c", outline="ink")
body_text = _style(size=18, color="#f0e4c6")
ink_text = _style(size=18, color="ink")
number = _style(size=18, color="white", outline="ink")


def paragraph(name, text, x, y, w, h, **attributes):
    """Text that wraps inside a box."""
    defaults = {"align": "left", "valign": "top", "anchor": (0.5, 0.5)}
    return body_text(name, text, x, y, w=w, h=h, **{**defaults, **attributes})


def item_caption(name, x, y, w, size=15, text="%s×%d"):
    """An item's name and count under its cell: a long one takes a second line rather than a smaller size than its
    neighbours'."""
    return paragraph(name, text, x, y, w, round(size * 2.4), size=size, align="center", valign="center", color="white",
                     outline="ink")


def heading(text, x, y, w=260, name=""):
    return image(name, draw(f"band {w}x32 tone=red", text=text), x, y)


def divider(x, y, w, name=""):
    return image(name, f"divider {w}x8", x, y)


def veil(name="Panel_black"):
    """Darkens the screen below and takes its touches. It is anchored at its centre, since dialogs scale it."""
    return panel(name, CX, CY, WIDTH, HEIGHT, anchor=(0.5, 0.5), fill="#00000099", touchable=True)


def slab(name, x, y, w, h, *children, tone="lacquer", style="ornate", **attributes):
    """A framed panel; x, y is its lower left corner."""
    return panel(name, x, y, w, h, *children, image=f"panel {w}x{h} tone={tone} style={style}", **attributes)


def well(name, x, y, w, h, *children, **attributes):
    """A dark inset for lists and texts; x, y is its lower left corner."""
    return panel(name, x, y, w, h, *children, image="panel 48x48 style=well", insets=12, **attributes)


def row_panel(name, x, y, w, h, *children, **attributes):
    """A raised strip for one entry of a list; x, y is its lower left corner."""
    return panel(name, x, y, w, h, *children, image="panel 48x80 style=row", insets=12, **attributes)


def close_button(name, x, y, **attributes):
    return button(name, "common/common_close.png", x, y, **attributes)


def _title(title, name, x, y, w):
    """A lettered ribbon. A `name` makes its text a label, or the picture that `title` names, for code to change."""
    if title is None:
        return None
    if not name and not title.endswith(".png"):
        return image("", draw(f"ribbon {w}x56", text=title), x, y)
    inscription = image(name, title, x, y + 2) if title.endswith(".png") else title_text(name, title, x, y + 2, fit=w - 116)
    return [image("", f"ribbon {w}x56", x, y), inscription]


def dialog(title, w, h, *children, body="uiPanel", close="closeButton", veil_name="Panel_black", title_name=None,
           tone="lacquer", x=CX, y=CY - 8):
    """A veil and a w x h body, from whose lower left the children are placed. None leaves a part out."""
    frame = slab(body, x, y, w, h, _title(title, title_name, w / 2, h - 8, min(320, w - 70)), *children,
                 close_button(close, w - 16, h - 16, z=10) if close else None,
                 tone=tone, anchor=(0.5, 0.5), touchable=True)
    return [veil(veil_name) if veil_name else None, frame]


def screen(title, *children, backdrop="common/common_bg.png", back="backButton", title_name=None,
           backdrop_name="backdrop"):
    """A backdrop and a top bar with the title at its left and the back button at its right; y < 480 is free."""
    middle = HEIGHT - _TOP_BAR / 2
    return [
        image(backdrop_name, backdrop, CX, CY, w=WIDTH, h=HEIGHT, touchable=True) if backdrop else None,
        image("", f"panel {WIDTH + 40}x{_TOP_BAR + 20} style=plain opacity=0.94", CX, middle + 10),
        _title(title, title_name, 150, middle - 3, 290),
        *children,
        button(back, "common/common_back_btn.png", WIDTH - 44, middle - 3, z=10) if back else None,
    ]


def text_button(name, text, x, y, *children, tone="red", size="medium", icon=None, live=False, **attributes):
    """A lettered button, grey when not bright. With `live` the text is the button's own, for code to change."""
    w, h = _BUTTON_SIZES.get(size, size)

    def face(colour):
        return draw(f"button {w}x{h}", text="" if live else text, tone=colour, icon=icon)

    if live:
        attributes.update(text=text, fontSize=round(h * 0.42), textColor="cream")
    return button(name, face(tone), x, y, *children, **{"disabled": face("grey"), **attributes})


def icon_button(name, icon, text, x, y, *children, tone="red", size=76, **attributes):
    """A round gilt button with an optional caption."""
    return button(name, draw(f"medallion {size}", icon=icon, text=text, tone=tone), x, y, *children, **attributes)


def tab(name, text, x, y, *children, w=124, h=44, selected=False, **attributes):
    """A tab button. The selected tab is the one that is not bright."""
    off, on = (draw(f"tab {w}x{h}", text=text, selected=state) for state in (False, True))
    return button(name, off, x, y, *children, pressed=on, disabled=on, bright=not selected, **attributes)


def item_cell(name, icon_name, x, y, *children, count=None, size=84, icon=None, frame="common/common_white_kuang.png",
              **attributes):
    """A quality frame holding an icon and, if `count` names one, a number."""
    inner, corner = round(size * 0.86), size / 2 - 8
    return image(name, frame, x, y, image(icon_name, icon, w=inner, h=inner, contain=True),
                 number(count, "", corner, 7 - corner, size=16, align="right", z=2) if count else None,
                 *children, w=size, h=size, **attributes)


def portrait(name, head_name, x, y, *children, level=None, caption=None, size=84, **attributes):
    """A hero's head in a quality frame; `level` and `caption` name labels in its corner and below it."""
    name_label = number(caption, "", 0, -size / 2 - 12, size=16, fit=size + 16) if caption else None
    return item_cell(name, head_name, x, y, name_label, *children, count=level, size=size, **attributes)


def currency(label_name, icon, x, y, *children, w=140, name="", icon_name="", **attributes):
    """An amount on a plate, behind its currency's icon."""
    return image(name, f"plate {w}x30", x, y, image(icon_name, icon, 14 - w / 2, 0, w=34, h=34, contain=True),
                 number(label_name, "0", 12, 0, fit=w - 46), *children, **attributes)


def currency_bar(gold="goldLabel", yuanbao="yuanbaoLabel", x=700, y=HEIGHT - _TOP_BAR / 2):
    """Gold and yuanbao side by side, by default in a screen's top bar."""
    return [currency(gold, GOLD, x - 80, y), currency(yuanbao, YUANBAO, x + 80, y)]


def progress(name, x, y, w, *children, h=18, tone="gold", text=None, track="", percent=0):
    """A bar in its track; `text` names a label on top of it."""
    return image(track, f"track {w}x{h}", x, y, bar(name, f"bar {w - 4}x{h - 4} tone={tone}", percent=percent),
                 number(text, "", size=max(13, h - 4), z=1) if text else None, *children)


def attribute_row(label_name, caption, x, y, text="0", tag_name="", gap=100):
    """A caption and its value; x is the left end. `caption` is hp, atk, def, crt, tny, hit, eva, pry or any text."""
    if caption in _ATTRIBUTE_TAGS:
        tag = image(tag_name, f"common/tag_{_ATTRIBUTE_TAGS[caption]}.png", x, y, anchor=(0, 0.5))
    else:
        tag = body_text(tag_name, caption, x, y, align="left", color="gold", fit=gap - 6)
    return [tag, number(label_name, text, x + gap, y, align="left")]


def vip_level(name, x, y, scale=1.0, text="0"):
    """A level's number behind the lettering VIP, which hides with it; x is the number's left end."""
    return atlas(name, text, x, y, image("", "common/com_vip.png", -27, 0), anchor=(0, 0.5), scale=scale)
