"""The pieces that the screens about heroes and equipment share."""

from .components import number, portrait, screen
from .widgets import CX, CY, hidden, image, panel

__all__ = ["SLOT_PANELS", "hero_list_cell", "selection", "terrace_screen"]

SLOT_PANELS = ("wuqiPanel", "toukuiPanel", "kuijiaPanel", "xieziPanel", "fabaoPanel")


def terrace_screen(title, *children, back, shade="#00000055"):
    """A screen whose backdrop lets touches through to the code behind it."""
    return [image("backdrop", "scene/bg_z_001.png", CX, CY), panel("", fill=shade),
            screen(title, *children, backdrop=None, back=back)]


def selection(name, x, y, cell=84):
    """The glow around a selected cell of this size."""
    return hidden(image(name, "common/common_select_guang.png", x, y, scale=cell / 84))


def hero_list_cell(frame, head, leader, in_team, selected, level=None):
    return panel("renWuListPanel", 0, 0, 91, 84,
                 portrait(frame, head, 45, 42, size=76),
                 image("shadomPanel", "flat 72x72 opacity=0.35 radius=8", 45, 42),
                 level and [image("", "plate 54x20", 55, 15), number(level, "", 55, 15, size=15)],
                 selection(selected, 45, 42, 76),
                 image(in_team, "renwu/renwu_shangzheng.png", 18, 69, scale=0.9),
                 image(leader, "medallion 30 icon=crown tone=red", 18, 69))
