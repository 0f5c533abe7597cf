"""The announcement board; its blocks of rich text are 600 wide."""

from content.kit import *

layout("gonggao.csb", veil(), panel(
    "uiPanel", CX, CY, 690, 460,
    image("", "ribbon 320x56", 345, 452), image("", "gonggao/ggbiaoti.png", 345, 454),
    well("", 30, 92, 630, 324,
         body_text("noNews", "No news has come from the Heavenly Court.", 315, 162, color="grey"),
         listview("listView", 15, 10, 604, 304, spacing=16)),
    button("okbutton", "gonggao/haoba.png", 345, 54),
    image="gonggao/ggbeijikuang2.png", anchor=(0.5, 0.5), touchable=True))
