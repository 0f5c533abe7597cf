"""The campaign's chapters, their elite twins, their missions and the tasks that lead through them.

The missions of chapter n are 10n + 1, 10n + 2, ...: the game takes a change of the tens for the end of a chapter.
"""

from typing import NamedTuple

from builder import table
from content.tables import items
from content.tables.heroes import FIGURES, exp_to_reach, fight_power
from content.tables.lists import *
from content.tables.story import MISSION_STORIES

ELITE_MAP, ELITE_MISSION = 10, 1000


class Chapter(NamedTuple):
    name: str
    scenery: str
    icon: str
    #: Of its drops.
    quality: int
    #: (name, the level that it is meant for, the foes in order of station); the last is the chapter's boss.
    missions: tuple


CHAPTERS = (
    Chapter("Flower-Fruit Mountain", "huaguo", "sjdt_001", WHITE, (
        ("Peach Grove", 1, "shanxiao shanxiao"),
        ("Iron Bridge", 2, "shanxiao langyao"),
        ("Wolf Hollow", 2, "langyao shanxiao"),
        ("Misty Stair", 3, "langyao sheyao"),
        ("Water Curtain", 4, "huyao shanxiao"),
        ("Tiger's Den", 4, "huyao langyao shanxiao"))),
    Chapter("Eastern Sea", "donghai", "sjdt_002", WHITE, (
        ("Tide Flats", 5, "sheyao shanxiao langyao"),
        ("Coral Maze", 6, "xiabing sheyao"),
        ("Kelp Forest", 6, "xiejiang sheyao shanxiao"),
        ("Pearl Gate", 7, "yecha xiabing"),
        ("Crystal Hall", 8, "xiejiang xiabing sheyao"),
        ("Dragon Throne", 9, "sheyao aoguang xiabing"))),
    Chapter("Flaming Mountains", "huoyan", "sjdt_017", GREEN, (
        ("Ash Road", 10, "huyao langyao shanxiao"),
        ("Cinder Pass", 11, "langyao huyao sheyao shanxiao"),
        ("Black Wind Cave", 12, "heixiong langyao langyao"),
        ("Ember Fields", 13, "huyao heixiong shanxiao sheyao"),
        ("Fire Cloud Cave", 14, "huyao honghaier langyao shanxiao"),
        ("Lava Ford", 15, "heixiong huyao langyao zhizhu"),
        ("Plantain Cave", 17, "niutou huyao tieshan"),
        ("Bull King's Hall", 18, "huyao niumowang tieshan"))),
    Chapter("White Bone Ridge", "baiguling", "sjdt_011", BLUE, (
        ("Silent Village", 20, "langyao huyao mamian sheyao"),
        ("Silken Cave", 21, "huyao langyao zhizhu zhizhu"),
        ("Lantern Marsh", 22, "mamian huyao langyao zhizhu"),
        ("Fox Shrine", 24, "huyao langyao daji sheyao"),
        ("Ghost Gate", 25, "niutou mamian huyao zhizhu sheyao"),
        ("Yellow Springs", 27, "niutou mamian mamian zhizhu xiaoqing"),
        ("Judge's Court", 28, "niutou zhongkui mamian zhizhu sheyao"),
        ("Bone Throne", 30, "niutou baigu mamian zhizhu daji"))),
    Chapter("Kunlun Snows", "kunlun", "sjdt_004", BLUE, (
        ("Frozen Ford", 32, "heixiong huyao langyao hetong zhizhu"),
        ("Crane Terrace", 33, "tianbing heixiong jingwei hetong hetong"),
        ("Giant's Trail", 35, "heixiong kuafu huyao jingwei zhizhu"),
        ("Sword Peak", 36, "tianbing ludongbin heixiong hetong xiaoqing"),
        ("Ice Cavern", 38, "niutou heixiong xiaoqing baisuzhen zhizhu"),
        ("Moon Ledge", 40, "kuafu houyi tianbing change hetong"),
        ("Hanging Garden", 41, "heixiong xingtian kuafu jingwei daji"),
        ("Jade Pool", 43, "kuafu xingtian ludongbin xiwangmu change"))),
    Chapter("Heavenly Court", "tianting", "sjdt_003", PURPLE, (
        ("South Gate", 45, "tianbing niutou tianbing leigong hetong"),
        ("Thunder Hall", 47, "tianbing leigong wujing tieshan aoguang"),
        ("Milky Way", 49, "wujing bajie tianbing change aoguang"),
        ("Lotus Court", 51, "bajie nezha tianbing leigong baisuzhen"),
        ("Elixir Furnace", 53, "niumowang honghaier baigu tieshan ludongbin"),
        ("Star Terrace", 55, "zhongkui erlang nezha leigong change"),
        ("Cloud Palace", 57, "xingtian erlang nezha houyi xiwangmu"),
        ("Broken Sky", 60, "xingtian chiyou baigu niumowang xiwangmu houyi"))),
)


def _elite_level(level):
    return round(level * 1.2) + 6


def _drops(chapter, number, elite):
    quality = min(chapter.quality + elite, PURPLE)
    piece = (items.gear(quality, items.SLOTS[(number - 1) % len(items.SLOTS)]), 1)
    if elite:
        rarity = (items.BOOST_SCROLL, items.SPIRIT_STONE, items.MANUAL[max(WHITE, quality - 1)])[number % 3]
        return piece, (items.SOUL[quality], 2), (items.SHARD, 20 * quality), (rarity, 1)
    return piece, (items.SOUL[quality], 1), (items.STONE, 1 + quality), ((items.PAGE, items.SMALL_PILL)[number % 2], quality)


def _mission_exp(level):
    """A win is half a level at first and a tenth at the end."""
    return rounded(exp_to_reach(level + 1) / (2 + level / 8))


def _mission(index, number, elite):
    chapter = CHAPTERS[index]
    name, level, foes = chapter.missions[number - 1]
    mission, is_last = ELITE_MISSION * elite + 10 * (index + 1) + number, number == len(chapter.missions)
    next_chapter = 0 if elite or chapter is CHAPTERS[-1] else 10 * (index + 2) + 1
    level = _elite_level(level) if elite else level
    before, after = MISSION_STORIES.get(mission, ("", ""))
    return dict(
        id=mission, name=name, bigMapId=10 + 20 * index + ELITE_MAP * elite, special=elite,
        icon="boss" if is_last or number == len(chapter.missions) // 2 else "small",
        openMission=next_chapter if is_last else mission + 1, itemDrop=entries(*_drops(chapter, number, elite)),
        missionFight=sum(fight_power(who, level) for who in foes.split()),
        exp=_mission_exp(level), money=(300 + 90 * level) * (1 + elite),
        fightPreDialogues=before, fightAftDialogues=after,
        # Only the server reads this: hero id, level and station.
        foes=entries(*((FIGURES[who].id, level, station) for station, who in enumerate(foes.split(), 1))))


def _missions(index, elite):
    return [_mission(index, number + 1, elite) for number in range(len(CHAPTERS[index].missions))]


def _map(index, elite):
    chapter, missions = CHAPTERS[index], _missions(index, elite)
    return dict(id=missions[0]["bigMapId"], name=chapter.name, mission=entries(*(mission["id"] for mission in missions)),
                lev=max(1, chapter.missions[0][1] - 1), iconName=chapter.icon, bigMap=chapter.scenery,
                smallMap=f"{chapter.scenery}_small", titleMap=f"{chapter.scenery}_title",
                openSpecialMission=0 if elite else ELITE_MISSION + missions[0]["id"])


_EDITIONS = [(index, elite) for index in range(len(CHAPTERS)) for elite in (False, True)]
MAP_ROWS = [_map(*edition) for edition in _EDITIONS]
MISSION_ROWS = [mission for edition in _EDITIONS for mission in _missions(*edition)]
table("bigMap", MAP_ROWS)
table("mission", MISSION_ROWS)
table("star", (dict(star_num=stars, hpcoe=percent) for stars, percent in ((1, 0), (2, 35), (3, 60))))


def _task_items(chapter, number, level):
    """Souls for a first companion at once, then gear for each slot and souls of a better kind."""
    quality = min(chapter.quality + (level >= 5), PURPLE)
    if level == 1:
        return (items.gear(WHITE, items.WEAPON), 1), (items.SOUL[WHITE], 10), (items.STONE, 10)
    if number <= len(items.SLOTS):
        return (items.gear(quality, number), 1), (items.SOUL[quality], 4), (items.STONE, 5 * quality)
    return (items.SOUL[quality], 6), (items.MANUAL[chapter.quality], 1), (items.SMALL_PILL, level)


def _tasks():
    """One for each normal mission. Early on its experience carries the player to the next mission's level."""
    steps = [(chapter, number, level, foes.split(), _mission(index, number, False))
             for index, chapter in enumerate(CHAPTERS) for number, (_, level, foes) in enumerate(chapter.missions, 1)]
    for task, (chapter, number, level, foes, mission) in enumerate(steps, 1):
        next_level = steps[task][2] if task < len(steps) else level
        climb = sum(map(exp_to_reach, range(level + 1, next_level + 1))) - mission["exp"]
        leader = max((FIGURES[who] for who in foes), key=lambda figure: figure.quality).name
        yield dict(
            id=task, nextID=task + 1 if task < len(steps) else 0, type=1, taskName=mission["name"], taskUnit=mission["id"],
            describe=f"{leader} bars the way at {mission['name']}, in the {chapter.name} chapter. Win the battle there.",
            taskCondition=f"Win at {mission['name']}", taskMoney=1000 + 300 * level, taskPopularity=20 * level,
            taskExp=rounded(max(climb * (1 if level < 25 else 0.7), mission["exp"] / 2)),
            taskItem=entries(*_task_items(chapter, number, level)))


table("task", _tasks())
