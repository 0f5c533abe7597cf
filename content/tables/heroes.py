"""The roles, heroes and monsters, and the experience that their levels take."""

import math
from typing import NamedTuple

from builder import table
from content.tables import items, skills
from content.tables.lists import *

STRENGTH, AGILITY, INTELLECT = 1, 2, 3


class Figure(NamedTuple):
    id: int
    name: str
    quality: int
    type: int


def _figures(first_id, quality, **cast):
    return {who: Figure(number, name, quality, kind) for number, (who, (name, kind)) in enumerate(cast.items(), first_id)}


# All by picture name. Only HEROES can be recruited.
ROLES = _figures(1, PURPLE, zj_001=("Warrior", STRENGTH), zj_002=("Swordswoman", AGILITY), zj_003=("Scholar", INTELLECT))
HEROES = {
    **_figures(110001, WHITE, tudi=("Earth God", INTELLECT), tianbing=("Sky Soldier", STRENGTH), xiabing=("Shrimp Guard", AGILITY),
               xiejiang=("Crab General", STRENGTH), hetong=("Crane Page", INTELLECT), yecha=("Sea Yaksha", AGILITY)),
    **_figures(120001, GREEN, wujing=("Sha Wujing", STRENGTH), tieshan=("Iron Fan", INTELLECT), jingwei=("Jingwei", AGILITY),
               kuafu=("Kuafu", STRENGTH), daji=("Daji", INTELLECT), xiaoqing=("Xiao Qing", AGILITY), ludongbin=("Lü Dongbin", AGILITY)),
    **_figures(130001, BLUE, bajie=("Zhu Bajie", STRENGTH), change=("Chang'e", INTELLECT), leigong=("Lei Gong", AGILITY),
               niumowang=("Bull King", STRENGTH), baisuzhen=("Bai Suzhen", INTELLECT), zhongkui=("Zhong Kui", STRENGTH),
               aoguang=("Ao Guang", INTELLECT), honghaier=("Red Boy", AGILITY)),
    **_figures(140001, PURPLE, wukong=("Sun Wukong", STRENGTH), erlang=("Erlang Shen", AGILITY), nezha=("Nezha", AGILITY),
               nuwa=("Nüwa", INTELLECT), xingtian=("Xingtian", STRENGTH), xiwangmu=("Queen Mother", INTELLECT), houyi=("Hou Yi", AGILITY)),
}
MONSTERS = {
    **_figures(310001, WHITE, shanxiao=("Mountain Imp", AGILITY), langyao=("Wolf Demon", AGILITY), sheyao=("Snake Demon", INTELLECT)),
    **_figures(320001, GREEN, huyao=("Tiger Demon", STRENGTH), zhizhu=("Spider Spirit", INTELLECT), mamian=("Horse-Face", AGILITY)),
    **_figures(330001, BLUE, heixiong=("Black Bear", STRENGTH), niutou=("Ox-Head", STRENGTH)),
    **_figures(340001, PURPLE, baigu=("White Bone", AGILITY), chiyou=("Chiyou", STRENGTH)),
}
WORLD_BOSS = _figures(300000, PURPLE, jiuying=("Jiuying", INTELLECT))
# These only speak.
SPEAKERS = _figures(400001, WHITE, guide=("Xiao Li", AGILITY), sanzang=("Tang Sanzang", INTELLECT))
FIGURES = {**HEROES, **MONSTERS, **WORLD_BOSS, **SPEAKERS}

# (at level 0, with each level) for a common hero
CURVE = {HP: (640, 130), ATK: (150, 32), DEF: (160, 45), CRT: (6, 0.6), TNY: (3, 0.3), HIT: (20, 2), EVA: (30, 3), PRY: (400, 60)}
BY_QUALITY = {WHITE: 1, GREEN: 1.12, BLUE: 1.26, PURPLE: 1.42}
BY_TYPE = {STRENGTH: {HP: 1.2, ATK: 0.92, DEF: 1.25, PRY: 2},
           AGILITY: {HP: 0.96, ATK: 1.06, CRT: 1.6, EVA: 1.6},
           INTELLECT: {HP: 0.9, ATK: 1.14, DEF: 0.85, HIT: 1.2}}
# Monsters start far below heroes, so that a new role wins alone, and nearly keep pace afterwards.
MONSTER_BASE, MONSTER_GROWTH = 0.35, 0.85


def curve(who, attribute):
    figure = ROLES.get(who) or FIGURES[who]
    base, growth = (value * BY_QUALITY[figure.quality] * BY_TYPE[figure.type].get(attribute, 1) for value in CURVE[attribute])
    if who in MONSTERS:
        base, growth = base * MONSTER_BASE, growth * MONSTER_GROWTH
    return round(base, 1), round(growth, 2)


def attribute_at(who, attribute, level):
    base, growth = curve(who, attribute)
    return int(base + growth * level)


def fight_power(who, level):
    """As the game shows it for one hero."""
    weights = dict(zip(ATTRIBUTES, (1, 3.4, 6.7, 50, 100, 10, 10, 2)))
    return int(math.sqrt(sum(attribute_at(who, attribute, level) * weight for attribute, weight in weights.items())))


def exp_to_reach(level):
    return 0 if level == 1 else 200 * level + 60 * level**2


def _row(who, figure, **more):
    return dict(name=figure.name, quality=figure.quality, type=figure.type, img=who,
                skillId=skills.skill_id(who) if who in skills.SKILLS else 0, **more,
                **{f"{name}Ame": curve(who, name)[0] for name in ATTRIBUTES}, **{f"{name}Coe": curve(who, name)[1] for name in ATTRIBUTES})


#: What recruiting a hero costs in souls of its quality; refining gives half back.
SOULS_TO_RECRUIT = {WHITE: 10, GREEN: 20, BLUE: 30, PURPLE: 40}
HERO_ROWS = [
    dict(id=figure.id, **_row(who, figure, bestWeaponId=items.FAMED_WEAPONS.get(who, (0,))[0],
                              sell_prestigeCoin=entries((items.SOUL[figure.quality], SOULS_TO_RECRUIT[figure.quality] // 2))))
    for who, figure in FIGURES.items()]
table("hero", HERO_ROWS)

ROLE_ROWS = [_row(who, figure, nameImg=picture, Description=description) for (who, figure), (picture, description) in zip(ROLES.items(), (
    ("name_warrior", "Stands at the front and stays there. His great axe cleaves a whole line of foes."),
    ("name_swordswoman", "Quick and hard to hit. Her blade dances from one foe to the next."),
    ("name_scholar", "Strikes from afar. A wave of his fan brings the stars down on every foe.")))]
table("userAttribute", ROLE_ROWS)

_LEVELS = range(1, TOP_LEVEL + 1)
table("userExp", (dict(lev=level, needExp=exp_to_reach(level)) for level in _LEVELS))
table("heroExp", (dict(lev=level, **{f"needExp{column}": rounded(exp_to_reach(level) * share)
                                     for column, share in zip("ABCD", (0.7, 0.8, 0.9, 1))}) for level in _LEVELS))
table("formation", numbered(dict(lev=level) for level in (1, 1, 1, 10, 18, 18)))
