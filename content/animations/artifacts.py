"""The artifacts that float beside their owners, and what they let loose."""

from builder import picture
from content.kit import *
from content.pictures.rows import ITEM_ICONS
from content.tables.skills import ARTIFACT_SKILLS

# picture: (the item's icon, the picture of its light, the light's tone)
RESTING = {
    "lnt": ("artifact_pagoda", "lntBgLight", "fire"), "ld": ("artifact_bell", "ldBgLight", "violet"),
    "zyj": ("artifact_mirror", "zyjBgLight", "sky"), "pp": ("artifact_pipa", "ppLight", "jade"),
    "zjlan": ("artifact_basket", "zjlanLight", "jade"),
}
# picture: (size in flight, the picture of the name, item id)
LAUNCHED = {"lnt": (280, "lnt", 511004), "ld": (160, "zjling", 511009), "zyj": (120, "zyj", 511003)}

for name, (item, light, tone) in RESTING.items():
    picture(f"fb/{name}.png", "icon 46", name=ITEM_ICONS[item])
    picture(f"fb/{light}.png", "glow 76", tone=tone)
    if name in LAUNCHED:
        size, title, item_id = LAUNCHED[name]
        picture(f"fb/{name}Big.png", f"icon {size}", name=ITEM_ICONS[item])
        picture(f"fb/{light}Big.png", f"rays {size * 3 // 2}", tone=tone)
        picture(f"fb/fb_name_{title}.png", "lettering 320x64 size=44", text=ARTIFACT_SKILLS[item_id].name)
picture("fb/ppg.png", "spark 24 tone=jade")

frame_sheet("fb/guang4.plist", "burst 60 count=5", 8)
frame_sheet("fb/ldg2.plist", "burst 32 count=4 tone=violet", 24)
frame_sheet("fb/jg.plist", "shine 30x24", 12)
frame_sheet("fb/lg1.plist", "shine 44x24", 17)

frame_sheet("fb/guang2.plist", "chime 130x90 tone=gold", 5)
frame_sheet("fb/guang3.plist", "chime 130x56 tone=fire", 5)
frame_sheet("fb/ldg.plist", "chime 380x320", 11)
frame_sheet("fb/jg2.plist", "beam 220x200", 15)
