"""The game's one typeface."""

import functools
from pathlib import Path

from PIL import ImageFont

FONT_FAMILY = "LXGW WenKai"
REGULAR = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf")
BOLD = REGULAR.with_name("LXGWWenKai-Bold.ttf")
_MEASURING_SIZE = 100


@functools.cache
def _face(bold):
    return ImageFont.truetype(str(BOLD if bold else REGULAR), _MEASURING_SIZE)


def text_width(text, size, bold=True):
    """The width of one line of text at a font size."""
    return _face(bold).getlength(text) * size / _MEASURING_SIZE
