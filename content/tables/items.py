"""Items, what equipment gives and costs to strengthen, and the recipes."""

from builder import table
from content.tables import skills
from content.tables.lists import *

STACK, EQUIPMENT = 1, 2
USABLE, MATERIAL = 1, 2
WEAPON, HELMET, ARMOUR, SHOES = SLOTS = 1, 2, 3, 4
#: Both the quality and the slot of an artifact.
ARTIFACT = 10

SOUL = {quality: 411000 + quality for quality in QUALITIES}
STONE, BOOST_SCROLL, SPIRIT_STONE, SHARD, PAGE = 411005, 411006, 411007, 411008, 411010
MANUAL = {quality: 411010 + quality for quality in QUALITIES}
SMALL_PILL, GREAT_PILL, GOLDEN_PILL = 411023, 411024, 411025
PILL_EXP = {SMALL_PILL: 1000, GREAT_PILL: 5000, GOLDEN_PILL: 25000}

# id: (name, picture, quality, price, description)
STACKS = {
    **{SOUL[quality]: (f"{colour} Soul", f"soul_{colour.lower()}", quality, 50 * quality**2,
                       f"Gather these to recruit {kind} hero in the treasure house.")
       for quality, colour, kind in zip(QUALITIES, ("White", "Green", "Blue", "Purple"), ("a common", "a fine", "a rare", "an epic"))},
    STONE: ("Tempering Stone", "stone", GREEN, 20, "Strengthens weapons and armour."),
    BOOST_SCROLL: ("Boost Scroll", "scroll_boost", BLUE, 60, "Strengthens an artifact."),
    SPIRIT_STONE: ("Spirit Stone", "stone_spirit", PURPLE, 100, "Fifty of these unseal an artifact of level 10."),
    SHARD: ("Artifact Shard", "shard", BLUE, 10, "The furnace fuses a thousand into an artifact."),
    PAGE: ("Torn Page", "page", WHITE, 30, "Five of these bind into a Novice Manual."),
    **{MANUAL[quality]: (f"{rank} Manual", f"manual_{rank.lower()}", quality, 60 * 3**quality,
                         f"Raises a skill from level {2 * quality - 1}" + (f" or {2 * quality}." if quality < PURPLE else "."))
       for quality, rank in zip(QUALITIES, ("Novice", "Adept", "Master", "Immortal"))},
    **{pill: (f"{size} Elixir", f"pill_{size.lower()}", quality, PILL_EXP[pill] // 20, f"Gives a hero {PILL_EXP[pill]} experience.")
       for pill, size, quality in zip(PILL_EXP, ("Small", "Great", "Golden"), (GREEN, BLUE, PURPLE))},
}

# id: (what is used up, how many, what comes of it). The furnace asks for recipe 13 by its number.
FUSION = 13
RECIPES = {
    1: (PAGE, 5, MANUAL[WHITE]),
    **{1 + quality: (MANUAL[quality], 3, MANUAL[quality + 1]) for quality in (WHITE, GREEN, BLUE)},
    **{4 + quality: (SOUL[quality], 4, SOUL[quality + 1]) for quality in (WHITE, GREEN, BLUE)},
}

WEAR_LEVEL = {WHITE: 1, GREEN: 6, BLUE: 16, PURPLE: 28, ARTIFACT: 10}
RAISES = {WEAPON: (ATK, HIT), HELMET: (HP, TNY), ARMOUR: (DEF, PRY), SHOES: (EVA, CRT)}
# quality: (description, then a name and a picture for each slot)
SETS = {
    WHITE: ("Honest work from a village smith.", ("Iron Sword", "sword_iron"), ("Straw Hat", "hat_straw"),
            ("Hemp Robe", "robe_hemp"), ("Straw Sandals", "sandals_straw")),
    GREEN: ("Worn by the guards of the Eastern Sea.", ("Coral Spear", "spear_coral"), ("Pearl Helm", "helm_pearl"),
            ("Scale Mail", "mail_scale"), ("Tide Boots", "boots_tide")),
    BLUE: ("Forged in the snows of Kunlun.", ("Frost Sabre", "sabre_frost"), ("Jade Crown", "crown_jade"),
           ("Frost Armour", "armour_frost"), ("Snow Boots", "boots_snow")),
    PURPLE: ("From the armoury of Heaven.", ("Sky Halberd", "halberd_sky"), ("Phoenix Cap", "cap_phoenix"),
             ("Golden Mail", "mail_golden"), ("Cloud Shoes", "shoes_cloud")),
}
# By the picture name of the hero who made the weapon famous: (id, name, picture, description)
FAMED_WEAPONS = {
    "wukong": (214101, "Ruyi Staff", "staff_ruyi", "The pillar that once measured the seas."),
    "erlang": (214102, "Three-Point Blade", "blade_three_point", "It split Peach Mountain in two."),
    "nezha": (214103, "Fire-Tipped Spear", "spear_fire", "Its point never cools."),
    "houyi": (214104, "Sun Bow", "bow_sun", "Nine arrows, nine suns."),
}
FAMED_BONUS = 200
# id: (name, picture, what it raises)
ARTIFACTS = {
    511003: ("Demon Mirror", "artifact_mirror", (ATK, HIT)),
    511004: ("Exquisite Pagoda", "artifact_pagoda", (HP, DEF)),
    511009: ("Purple-Gold Bell", "artifact_bell", (ATK, CRT)),
    511016: ("Bamboo Basket", "artifact_basket", (HP, TNY)),
    511019: ("Jade Pipa", "artifact_pipa", (ATK, EVA)),
}


def gear(quality, slot):
    return 210000 + quality * 1000 + slot


def _code(attribute):
    return ATTRIBUTES.index(attribute) + 1


def _stack(item, name, picture, quality, price, description):
    return dict(id=item, name=name, type=STACK, subType=USABLE if item in PILL_EXP else MATERIAL, quality=quality,
                img=picture, description=description, sell_money=price,
                exchangeFromId=next((recipe for recipe, (_, _, made) in RECIPES.items() if made == item), 0),
                exchangeToId=next((recipe for recipe, (used, _, _) in RECIPES.items() if used == item), 0))


def _piece(item, name, picture, quality, slot, raises, description):
    return dict(id=item, name=name, type=EQUIPMENT, subType=slot, quality=quality, img=picture, description=description,
                sell_money=200 * quality**2, wear=WEAR_LEVEL[quality], equipAttr=entries(tuple(map(_code, raises))))


def _artifact(item, name, picture, raises):
    skill = next(row for row in skills.SKILL_ROWS if row["id"] == skills.skill_id(item))
    # The client learns an artifact's skill from the server, which reads it here.
    return dict(_piece(item, name, picture, ARTIFACT, ARTIFACT, raises, f"{skill['name']}: {skill['intro']}"), skillId=skill["id"])


# In the order of a tidied bag.
ITEM_ROWS = numbered([
    *(_artifact(item, *artifact) for item, artifact in ARTIFACTS.items()),
    *(_piece(item, name, picture, PURPLE, WEAPON, RAISES[WEAPON], description)
      for item, name, picture, description in FAMED_WEAPONS.values()),
    *(_piece(gear(quality, slot), *SETS[quality][slot], quality, slot, RAISES[slot], SETS[quality][0])
      for quality in reversed(QUALITIES) for slot in SLOTS),
    *(_stack(item, *stack) for item, stack in STACKS.items()),
], key="order")
table("item", ITEM_ROWS)

table("exchange", (dict(id=recipe, consume=entries((used, count)), output=entries((made, 1)))
                   for recipe, (used, count, made) in {**RECIPES, FUSION: (SHARD, 1000, min(ARTIFACTS))}.items()))
table("bestWeapon", numbered(dict(bestWeaponId=item, bestWeaponAttr=_code(ATK), bestWeaponAttrPer=FAMED_BONUS,
                                  bestWeaponDescription=f"A famed weapon: its attack counts {FAMED_BONUS // 10}% more.")
                             for item, *_ in FAMED_WEAPONS.values()))
table("expdan", numbered(dict(itemid=pill, expnum=exp) for pill, exp in PILL_EXP.items()))
table("skillLevUpConsume", (dict(lev=level, needItem=MANUAL[(level + 1) // 2], needMoney=500 * level**2, userlev=max(1, 7 * (level - 1)))
                            for level in range(1, skills.LEVELS + 1)))

# What a common piece gains with each strengthen level; at level 1 it has five such steps.
STEP = {HP: 22, ATK: 5, DEF: 24, CRT: 0.25, TNY: 0.2, HIT: 0.6, EVA: 1.2, PRY: 30}
WORTH = {WHITE: 1, GREEN: 1.5, BLUE: 2.2, PURPLE: 3.2, ARTIFACT: 2.6}
table("equipAttr", (
    dict(quality=quality, lev=level, **{f"{name}Coe": int(step * worth * (level + 4)) for name, step in STEP.items()},
         streng_sto=1 + level // 6 + int(worth) // 2, streng_money=rounded(worth * (60 + 40 * level + 2 * level**2)),
         streng_rate=max(40, min(100, 110 - 2 * level)))
    for quality, worth in WORTH.items() for level in range(1, TOP_LEVEL + 1)))
