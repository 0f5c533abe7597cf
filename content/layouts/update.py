"""The two screens that check for a newer resource package and fetch it; no road of the game leads to them."""

from content.kit import *

CORNER_X, CORNER_Y = WIDTH - 40, 40


def corner_button(name, caption, y):
    return [button(name, "CloseNormal.png", CORNER_X, y, pressed="CloseSelected.png"),
            image("", "plate 220x34", CORNER_X - 150, y, body_text("", caption, 100, 0, align="right", fit=190))]


layout("versioncheck.csb",
       image("", "update/background.jpg", CX, CY),
       title_text("progressLabel", "new  so file", CX, HEIGHT - 40, size=24, fit=600),
       corner_button("downloadButton", "Check and download", CORNER_Y),
       corner_button("skipButton", "Skip", CORNER_Y + 60))

layout("update.csb",
       image("", "update/background.jpg", CX, CY),
       image("", "icon.png", CX, CY),
       corner_button("backButton", "Back", CORNER_Y))
