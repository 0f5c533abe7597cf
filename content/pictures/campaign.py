"""The campaign's pictures that are more than one recipe."""

from builder import Picture, picture
from content.art.landscape import HEIGHT
from content.art.world_map import LENGTH, cloud_bank, world_map
from content.kit import layers

picture("raid/bg_map.png", Picture(LENGTH, HEIGHT, world_map()))
picture("raid/yun_right.png", Picture(900, 560, cloud_bank(900, 560)))

for kind, size, icon, tone in (("boss", 98, "oni", "red"), ("small", 80, "imp-laugh", "blue")):
    whole = size + 40
    picture(f"raidPopUp/{kind}Chosed.png", layers(whole, whole, *(
        (part, whole / 2, whole / 2) for part in (f"rays {whole} tone=gold", f"ring {size + 26}", f"medallion {size} icon={icon} tone={tone}"))))
