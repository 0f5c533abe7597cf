"""The fire under the refining furnace."""

from content.kit import *

frame_sheet("lianhua/fire.plist", "flame 110x120", 24)
