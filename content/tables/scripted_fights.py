"""The two battles that the story stages, written as the values of a fight report."""

from builder import table
from content.tables.heroes import FIGURES, attribute_at, fight_power
from content.tables.lists import HP, entries, numbered
from content.tables.skills import BUFFS, HEALING, SKILLS, skill_id

#: A blow that takes at least this share of its target's health is shown as critical.
CRITICAL = 0.5


def scripted_fight(ours, theirs, rounds, won):
    """A side is {figure: (station, level)}. A round is a caster and the (target, percent of health) of each blow;
    a third value False shows the blow without its critical mark."""
    cast = {who: (team, *place) for team, side in enumerate((ours, theirs), 1) for who, place in side.items()}
    key = {who: 10 * team + station for who, (team, station, _) in cast.items()}
    health = {who: attribute_at(who, HP, level) for who, (_, _, level) in cast.items()}

    def blow(skill, target, percent, critical=True):
        amount = -(-health[target] * percent // 100)
        landed = [int(critical and percent >= 100 * CRITICAL), 0, amount]  # critical, parried, damage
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


# A number rises from above its target, and a wide one covers the next fighter of the same row: so the sides keep off
# the top row, whose numbers would rise into the bars, and each blow of a round strikes a row of its own. The
# figures stay at three or four digits. The banners of the casts draw their streaks from a generator that only serves
# what looks, so the number of casts changes no chance of the battles that follow.
GODS = dict(wukong=(1, 10), erlang=(3, 10), nuwa=(4, 10), houyi=(6, 10))
HORDE = dict(chiyou=(1, 30), mamian=(3, 10), niutou=(4, 10), baigu=(6, 10))
PROLOGUE = scripted_fight(GODS, HORDE, won=False, rounds=(
    ("houyi", ("chiyou", 6), ("mamian", 45)),
    ("baigu", ("wukong", 30), ("erlang", 35)),
    ("erlang", ("niutou", 60), ("mamian", 60)),
    ("wukong", ("niutou", 45), ("baigu", 30), ("baigu", 35), ("chiyou", 12), ("chiyou", 14)),
    ("chiyou", ("wukong", 130), ("erlang", 130)),
    # The back row stands at the screen's left edge, where the mark beside a number would be cut off.
    ("chiyou", ("nuwa", 130, False), ("houyi", 130, False))))

# The tutorial has these three arrive when the Dragon King has been fought for the first time.
FRIENDS = dict(wukong=(1, 30), nezha=(2, 30), erlang=(3, 30))
DRAGON_COURT = dict(xiejiang=(2, 15), xiabing=(3, 15), aoguang=(1, 25))
RESCUE = scripted_fight(FRIENDS, DRAGON_COURT, won=True, rounds=(
    ("aoguang", *everyone(FRIENDS, 12)),
    ("nezha", ("xiejiang", 140)),
    ("erlang", ("xiabing", 125)),
    ("wukong", *(("aoguang", percent) for percent in (12, 14, 16, 18, 55)))))

table("moniFight", numbered(dict(value=report) for report in (PROLOGUE, RESCUE)))
