"""The pictures that the tables' rows name. A row whose picture has no icon here stops the build."""

from builder import picture
from content.animations.battle import SKILL_ART
from content.recipes.palette import QUALITIES
from content.tables.campaign import MAP_ROWS
from content.tables.heroes import ROLE_ROWS
from content.tables.items import ARTIFACT, BOOST_SCROLL, ITEM_ROWS, SHARD, SMALL_PILL, SOUL, SPIRIT_STONE, STONE
from content.tables.skills import ARTIFACT_SKILLS, SKILLS

ITEM_ICONS = {
    "artifact_mirror": "mirror-mirror", "artifact_pagoda": "pagoda", "artifact_bell": "ringing-bell",
    "artifact_basket": "basket", "artifact_pipa": "banjo",
    "staff_ruyi": "bo", "blade_three_point": "trident", "spear_fire": "flaming-trident", "bow_sun": "high-shot",
    "halberd_sky": "halberd", "cap_phoenix": "crested-helmet", "mail_golden": "lamellar", "shoes_cloud": "wingfoot",
    "sabre_frost": "sparkling-sabre", "crown_jade": "jewel-crown", "armour_frost": "breastplate",
    "boots_snow": "fur-boot",
    "spear_coral": "barbed-spear", "helm_pearl": "light-helm", "mail_scale": "scale-mail", "boots_tide": "boots",
    "sword_iron": "broadsword", "hat_straw": "outback-hat", "robe_hemp": "kimono", "sandals_straw": "sandal",
    "stone": "crystal-growth", "scroll_boost": "tied-scroll", "stone_spirit": "floating-crystal",
    "shard": "crystal-cluster",
    "page": "folded-paper", "manual_novice": "book-cover", "manual_adept": "white-book", "manual_master": "spell-book",
    "manual_immortal": "book-aura", "pill_small": "round-potion", "pill_great": "potion-ball",
    "pill_golden": "magic-potion",
    **dict.fromkeys(("soul_white", "soul_green", "soul_blue", "soul_purple"), "spark-spirit"),
}
SKILL_ICONS = {
    "mountain_cleaver": "battle-axe", "swallow_dance": "swallow", "falling_stars": "falling-star",
    "havoc_in_heaven": "monkey", "third_eye": "third-eye", "cosmic_ring": "chakram", "mend_the_sky": "rainbow-star",
    "undying_war_dance": "axe-swing", "jade_pool_decree": "peach", "nine_suns_fall": "striking-arrows",
    "ninetooth_rake": "rake", "moonlight": "moon", "thunder_drum": "lightning-storm", "bull_rush": "charging-bull",
    "flood_the_temple": "big-wave", "ghost_eater": "ghost", "dragon_tide": "sea-dragon", "samadhi_fire": "fire-breath",
    "quicksand_guard": "quicksand", "plantain_gale": "tornado", "fill_the_sea": "dove", "chase_the_sun": "sun",
    "fox_charm": "fox-head", "green_fang": "snake-bite", "flying_sword": "winged-sword", "earths_blessing": "sprout",
    "halberd_sweep": "halberd", "quick_jabs": "spears", "crushing_pincer": "crab-claw", "crane_song": "heron",
    "trident_surge": "trident", "savage_bite": "wolf-head", "tiger_pounce": "tiger-head", "venom_mist": "poison-cloud",
    "binding_silk": "spider-web", "bone_thicket": "ribcage", "black_wind": "whirlwind",
    "hurled_stone": "thrown-charcoal",
    "gate_breaker": "bull-horns", "soul_chain": "crossed-chains", "iron_storm": "sword-array",
    "fire_and_flood": "hydra",
    "revealing_light": "mirror-mirror", "pagodas_weight": "pagoda", "golden_chime": "ringing-bell",
    "bamboo_dew": "bamboo",
    "stilling_chord": "musical-notes",
}


def _two_lines(text):
    """Breaks a name at the space nearest its middle."""
    spaces = [index for index, letter in enumerate(text) if letter == " "]
    if not spaces:
        return text
    middle = min(spaces, key=lambda index: abs(index - len(text) / 2))
    return f"{text[:middle]}|{text[middle + 1:]}"


#: Where the game shows an item beside a count, under a name of its own: the item's picture at another size.
ITEM_COPIES = {
    STONE: {"common/qianghua_stone.png": 48, "qianghua/qianghua_stone.png": 48},
    BOOST_SCROLL: {"qianghua/zengfuhsu.png": 48},
    SPIRIT_STONE: {"common/shenglingshi_tag.png": 48},
    SHARD: {"common/fabaosuipian.png": 48, "lianhua/fabaosuipian.png": 60},
    SMALL_PILL: {"common/xiaohuandan_icon.png": 48},
    **{soul: {f"common/hun_{quality}.png": 48} for quality, soul in SOUL.items()},
}

for item in ITEM_ROWS:
    tone = QUALITIES[4 if item["quality"] == ARTIFACT else item["quality"] - 1]
    for path, size in {f"item/{item['img']}.png": 72, **ITEM_COPIES.get(item["id"], {})}.items():
        picture(path, f"tile {size}", icon=ITEM_ICONS[item["img"]], tone=tone)

picture("skillicon/skill_default.png", "tile 72 icon=yin-yang tone=grey")
for skill in (*SKILLS.values(), *ARTIFACT_SKILLS.values()):
    tone = SKILL_ART[skill.look][0] if skill.look else "vermilion"
    picture(f"skillicon/{skill.picture}.png", "tile 72", icon=SKILL_ICONS[skill.picture], tone=tone)
    picture(f"skillname/{skill.picture}.png", "lettering 200x100 size=42", text=_two_lines(skill.name))

# An elite map shares the pictures of its normal twin.
for chapter in {row["bigMap"]: row for row in MAP_ROWS}.values():
    picture(f"scene/{chapter['bigMap']}.png", "backdrop 960x540 ground=true", scenery=chapter["bigMap"])
    picture(f"scene/{chapter['smallMap']}.png", "backdrop 800x260 ground=true upper=true radius=6",
            scenery=chapter["bigMap"])
    picture(f"scene/{chapter['titleMap']}.png", "lettering 300x40", text=chapter["name"])

for role in ROLE_ROWS:
    picture(f"createrole/{role['img']}.png", "figure 100 view=head", who=role["img"])
