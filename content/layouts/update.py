"""The two screens that check for a newer resource package and fetch it; no road of the game leads to them."""

from content.kit import *

CORNER_X, CORNER_Y = WIDTH - 46, 40
ROW_W = 300


def corner_button(name, caption, y):
    """A lacquer row with its caption, and the tick that acts at its right end."""
    return [image("", f"panel {ROW_W}x44 style=plain", CORNER_X - ROW_W / 2 + 30, y,
                  body_text("", caption, ROW_W / 2 - 72, 0, size=20, align="right", fit=200)),
            button(name, "CloseNormal.png", CORNER_X, y, pressed="CloseSelected.png")]


def heading_band(*children):
    return image("", "band 700x52 opacity=0.8", CX, HEIGHT - 40, *children)


layout("versioncheck.csb",
       image("", "update/background.jpg", CX, CY),
       image("", "brush 460x160", CX, 300),
       image("", "lettering 280x108 text=Tarno", CX - 8, 296),
       heading_band(),
       title_text("progressLabel", "new  so file", CX, HEIGHT - 40, size=24, fit=600),
       corner_button("downloadButton", "Check and download", CORNER_Y),
       corner_button("skipButton", "Skip", CORNER_Y + 60))

layout("update.csb",
       image("", "update/background.jpg", CX, CY),
       image("", "glow 300 tone=gold opacity=0.5", CX, CY),
       image("", "icon.png", CX, CY),
       corner_button("backButton", "Back", CORNER_Y))
