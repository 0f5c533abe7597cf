"""The settings popup and its about page."""

from content.kit import *

W, H = 520, 400


def row(caption, x, y, w, value):
    return row_panel("", x, y, w, 56, image("", f"setting/pic_{caption}.png", 68, 28), value)


layout("setting.csb", dialog(
    "Settings", W, H,
    panel("panel_setting", 0, 0, W, H,
          row("role_name", 32, 290, 456, body_text("label_role_name", "", 436, 28, size=21, align="right", fit=310)),
          row("server_text", 32, 228, 456, body_text("label_server", "", 436, 28, size=21, align="right", fit=310)),
          row("music_text", 32, 166, 224, button("bnt_music", "setting/btn_music_open.png", 162, 28)),
          row("effect", 264, 166, 224, button("btn_effect", "setting/btn_effect_open.png", 162, 28)),
          [button(f"btn_{name}", f"setting/btn_{name}.png", x, y)
           for name, (x, y) in zip(("gonggao", "cdk", "about", "exit"), grid(2, 2, W / 2, 92, 200, 60))]),
    panel("panel_about", 0, 0, W, H,
          image("", "setting/pic_about.png", W / 2, 224),
          button("btn_zhan", "setting/btn_zhan.png", W / 2, 58)),
    close="btn_close"))
