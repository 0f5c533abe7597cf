"""The timed activities and what they give."""

from builder import table
from content.tables import skills
from content.tables.heroes import MONSTERS, WORLD_BOSS
from content.tables.items import *

# Waits in seconds. This dialog shows items only, at most four.
table("onreward", numbered(dict(time=seconds, reward=entries(*reward)) for seconds, *reward in (
    (60, (STONE, 5)),
    (180, (SOUL[WHITE], 5), (SMALL_PILL, 2)),
    (300, (STONE, 10), (PAGE, 5)),
    (600, (SOUL[GREEN], 4), (SMALL_PILL, 5), (SHARD, 30)),
    (1200, (SOUL[BLUE], 3), (GREAT_PILL, 2), (BOOST_SCROLL, 5)),
    (1800, (SOUL[PURPLE], 2), (SPIRIT_STONE, 3), (SHARD, 60), (MANUAL[GREEN], 1)))))

# Gold, yuanbao and stacks only, at most three a day.
table("loginreward", numbered((dict(reward=entries(*reward)) for reward in (
    ((GOLD, 5000), (YUANBAO, 50), (SOUL[WHITE], 10)),
    ((GOLD, 8000), (YUANBAO, 60), (SOUL[GREEN], 10)),
    ((GOLD, 12000), (STONE, 40), (GREAT_PILL, 3)),
    ((YUANBAO, 100), (SOUL[BLUE], 15), (MANUAL[GREEN], 1)),
    ((GOLD, 20000), (SHARD, 300), (BOOST_SCROLL, 20)),
    ((YUANBAO, 150), (SPIRIT_STONE, 20), (GOLDEN_PILL, 2)),
    ((GOLD, 50000), (YUANBAO, 300), (SOUL[PURPLE], 20)))), key="day"))

# In the order of the pictures daily/pic_task_N.png.
table("dayact", numbered(
    dict(task_name=name, task_des=description, task_num=times, openlev=level, reward=entries(reward), exp=400 + 250 * level)
    for name, description, times, level, reward in (
        ("On the Road", "Win 5 missions.", 5, 1, (GOLD, 5000)),
        ("Hard Road", "Win 2 elite missions.", 2, 6, (SHARD, 40)),
        ("Contender", "Fight 3 times in the arena.", 3, 15, (PRESTIGE, 200)),
        ("At the Anvil", "Strengthen gear 3 times.", 3, 1, (STONE, 10)),
        ("Lucky Draw", "Open a chest in the lottery.", 1, 9, (YUANBAO, 10)),
        ("Windfall", "Shake the money tree twice.", 2, 11, (YUANBAO, 10)),
        ("Westward", "Escort a pilgrim.", 1, 12, (PRESTIGE, 150)),
        ("Demon Hunter", "Catch 2 demons.", 2, 14, (SOUL[BLUE], 2)),
        ("Nine Heads", "Attack the world boss.", 1, 25, (YUANBAO, 30)),
        ("Honoured Guest", "Attend the peach banquet.", 1, 1, (GOLD, 3000)),
        ("Good Company", "Send stamina to a friend.", 1, 1, (STAMINA, 10)),
        ("Into the Furnace", "Refine a hero.", 1, 9, (GREAT_PILL, 1)))))

table("zhuoyaonpc", numbered(dict(npc_id=monster.id, name=monster.name) for monster in MONSTERS.values()))

table("xitian", numbered(dict(time=minutes, moneycoe=gold, swcoe=prestige, probup=up, probdown=down)
                         for minutes, gold, prestige, up, down in (
                             (5, 200, 4, 70, 0), (8, 300, 6, 50, 10), (10, 450, 9, 35, 15), (12, 650, 13, 20, 20), (15, 1000, 20, 0, 25))))

table("boss", (dict(id=boss.id, name=boss.name, lv=TOP_LEVEL, hp=3_000_000, atk=2600, **{"def": 3000}, crt=40, tny=30, hit=400, eva=0,
                    pry=5000, skillid=skills.skill_id(who), position=1) for who, boss in WORLD_BOSS.items()))
