"""The two battles that the story stages, written as the values of a fight report."""

from builder import table
from content.tables.heroes import FIGURES, attribute_at, fight_power
from content.tables.lists import HP, entries, numbered
from content.tables.skills import BUFFS, HEALING, SKILLS, skill_id

#: A blow that takes at least this share of its target's health is shown as critical.
CRITICAL = 0.5


def scripted_fight(ours, theirs, rounds, won):
    """A side is {figure: (station, level)}. A round is a caster and the (target, percent of health) of each blow."""
    cast = {who: (team, *place) for team, side in enumerate((ours, theirs), 1) for who, place in side.items()}
    key = {who: 10 * team + station for who, (team, station, _) in cast.items()}
    health = {who: attribute_at(who, HP, level) for who, (_, _, level) in cast.items()}

    def blow(skill, target, percent):
        amount = -(-health[target] * percent // 100)
        landed = [int(percent >= 100 * CRITICAL), 0, amount]  # critical, parried, damage
        if skill.is_combo:
            return [key[target], *landed]
        buffs = [1, list(BUFFS).index(skill.buff[0]) + 1] if skill.buff else [0]
        return [key[target], *buffs, *([amount] if skill.hurt_type == HEALING else [1, *landed])]

    values = [*(sum(fight_power(who, level) for who, (_, level) in side.items()) for side in (ours, theirs)), len(cast)]
    for who, (team, station, level) in cast.items():
        values += [key[who], team, station, 0, 0, FIGURES[who].id, level, health[who]]  # no artifact, no role
    values.append(len(rounds))
    for who, *blows in rounds:
        skill = SKILLS[who]
        values += [key[who], 0, 0, skill_id(who)]  # no damage over time, no buffs gone
        values += [1, len(blows)] if skill.is_combo else [0, skill.hurt_type, len(blows)]
        values += [value for each in blows for value in blow(skill, *each)]
    # Stars, victory, a winner's empty drop, and no list of the health left.
    return entries((*values, *((3, 1, 0, 0, 0) if won else (0, 0)), 0))


def everyone(side, percent):
    return [(who, percent) for who in side]


GODS = dict(wukong=(1, 60), nezha=(2, 60), erlang=(3, 60), nuwa=(4, 60), houyi=(6, 60))
HORDE = dict(niutou=(2, 55), mamian=(3, 55), chiyou=(1, 99), baigu=(5, 60), zhizhu=(6, 55))
PROLOGUE = scripted_fight(GODS, HORDE, won=False, rounds=(
    ("houyi", ("chiyou", 6), ("niutou", 45), ("mamian", 45), ("baigu", 40), ("zhizhu", 45)),
    ("baigu", ("wukong", 30), ("nezha", 35), ("erlang", 35)),
    ("erlang", ("mamian", 60), ("zhizhu", 60)),
    ("nuwa", *everyone(GODS, 20)),
    ("wukong", ("niutou", 60), ("baigu", 30), ("baigu", 35), ("chiyou", 12), ("chiyou", 14)),
    ("chiyou", *everyone(GODS, 130))))

# The tutorial has these three arrive when the Dragon King has been fought for the first time.
FRIENDS = dict(wukong=(1, 30), nezha=(2, 30), erlang=(3, 30))
DRAGON_COURT = dict(xiejiang=(2, 15), xiabing=(3, 15), aoguang=(1, 25))
RESCUE = scripted_fight(FRIENDS, DRAGON_COURT, won=True, rounds=(
    ("aoguang", *everyone(FRIENDS, 12)),
    ("nezha", ("xiejiang", 140)),
    ("erlang", ("xiabing", 125)),
    ("wukong", *(("aoguang", percent) for percent in (12, 14, 16, 18, 55)))))

table("moniFight", numbered(dict(value=report) for report in (PROLOGUE, RESCUE)))
