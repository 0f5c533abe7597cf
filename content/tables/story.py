"""The story's lines and the comments that fly across them."""

from builder import table
from content.tables.heroes import FIGURES, fight_power
from content.tables.lists import TOP_LEVEL, entries, numbered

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

table("tutorial", [])
table("mainTutorial", [])
