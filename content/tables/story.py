"""The story's lines, the comments that fly across them, and its scripted fights."""

from builder import table
from content.tables.heroes import FIGURES, attribute_at, fight_power
from content.tables.lists import HP, TOP_LEVEL, entries, numbered
from content.tables.skills import DAMAGE, SKILLS, skill_id

NOBODY, LEFT, RIGHT = 0, 1, 2

# The prologue shows line 1 as a page, plays 2 to 4 before its fight and ends on page 5.
table("Dialogue", numbered(
    dict(sayerId=FIGURES[who].id if who else NOBODY, position=side, content=content, spitl=entries(*comments))
    for who, side, content, *comments in (
        (None, LEFT, "For ten thousand years the seal held. Then, one night, the stars went out."),
        ("chiyou", RIGHT, "Heaven buried me once. Tonight I bury Heaven.", 1),
        ("wukong", LEFT, "I have wrecked this palace myself, old ox. Nobody else gets to.", 2),
        ("chiyou", RIGHT, "Then fall with it, monkey!"),
        (None, LEFT, "The gods were scattered over the earth. Someone must find them and bring them home."))))
table("Spitl", numbered(dict(spitl=comment) for comment in ("He does hold a grudge.", "Go, Great Sage!")))
table("titles", [dict(id=1, type=1, sayerId=FIGURES["guide"].id, content="The road is long. Shall we?", spitl="")])
table("VS_JQ", [dict(BANK_ID=1, LEVEL=TOP_LEVEL, ZHANLI=fight_power("chiyou", TOP_LEVEL), NAME="Chiyou", HERO_ID=FIGURES["chiyou"].id, F_UNIT=2)])


def lost_duel(ours, theirs, blows):
    """A fight report in which two figures trade skills; `blows` are the shares of health taken, in turn."""
    cast = {12: ours, 22: theirs}
    health = {key: attribute_at(who, HP, TOP_LEVEL) for key, who in cast.items()}
    values = [fight_power(ours, TOP_LEVEL), fight_power(theirs, TOP_LEVEL), len(cast)]
    for key, who in cast.items():
        # key, team, station, artifact, is a role, hero, level, health
        values += [key, key // 10 - 1, key % 10, 0, 0, FIGURES[who].id, TOP_LEVEL, health[key]]
    values.append(len(blows))
    for turn, share in enumerate(blows):
        attacker, target = (12, 22) if turn % 2 == 0 else (22, 12)
        skill, damage = SKILLS[cast[attacker]], round(health[target] * share)
        # attacker, damage over time, buffs gone, skill, is a combo
        values += [attacker, 0, 0, skill_id(cast[attacker]), int(skill.is_combo)]
        if skill.is_combo:
            # blows; for each: target, critical, parried, damage
            values += [2, *[target, 0, 0, damage // 2] * 2]
        else:
            # kind, targets; target, buffs, hit, critical, parried, damage
            values += [DAMAGE, 1, target, 0, 1, 0, 0, damage]
    # stars, victory, fighters whose health is listed
    return entries((*values, 0, 0, 0))


table("moniFight", numbered(dict(value=report) for report in (
    lost_duel("wukong", "chiyou", (0.2, 0.55, 0.25, 0.55)), lost_duel("erlang", "aoguang", (0.3, 1)))))

table("tutorial", [])
table("mainTutorial", [])
