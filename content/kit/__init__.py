"""All that a layout or an animation is written with: `from content.kit import *`."""

from builder import bitmap_font, draw, picture, sheet  # noqa: F401

from .art import *  # noqa: F403
from .components import *  # noqa: F403
from .motion import *  # noqa: F403
from .widgets import *  # noqa: F403
