"""The gift-code dialog: a code is typed into the field and sent with the button below it."""

from content.kit import *

W, H = 480, 300

layout("cdkdialog.csb", dialog(
    "Gift Code", W, H,
    body_text("", "Enter a gift code to receive its gift by mail.", W / 2, 204, fit=W - 80),
    well("", 60, 124, W - 120, 52,
         field("text_cdk", (W - 120) / 2, 26, W - 160, 40, size=24, placeholder="8 letters or digits",
               anchor=(0.5, 0.5))),
    text_button("btn_ok", "Redeem", W / 2, 62),
    close="close_btn"))
