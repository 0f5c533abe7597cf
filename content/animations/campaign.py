"""Effects of the campaign map and its mission popup."""

from content.kit import *

frame_sheet("raidPopUp/bosssuo.plist", "unlock 150", 33, names="bosssuo_%04d.png")
frame_sheet("raidPopUp/xiaoguaisuo.plist", "unlock 120", 31, names="guaisuo_%04d.png")
particles("raid/particle2.plist", "raid/fire.png")
lettered_font("fonts/missionName.fnt", 22, tone="cream")
