"""The story's lines and the comments that fly across them."""

from builder import table
from content.tables.heroes import FIGURES, fight_power
from content.tables.lists import TOP_LEVEL, entries, numbered

NOBODY, LEFT, RIGHT = 0, 1, 2
ROLE = "role"

_LINES = []


def lines(*spoken, first=None):
    """Adds (speaker, side, words, comments...) lines to the dialogue table, and gives their ids as a table lists them."""
    first = first or _LINES[-1]["id"] + 1
    _LINES.extend(numbered((dict(sayerId=-1 if who == ROLE else FIGURES[who].id if who else NOBODY, position=side, content=content,
                                 spitl=entries(*comments)) for who, side, content, *comments in spoken), start=first))
    return ";".join(map(str, range(first, first + len(spoken))))


# The prologue shows line 1 as a page, plays 2 to 4 before its fight and ends on page 5.
lines((None, LEFT, "For ten thousand years the seal held. Then, one night, the stars went out."),
      ("chiyou", RIGHT, "Heaven buried me once. Tonight I bury Heaven.", 1),
      ("wukong", LEFT, "I have wrecked this palace myself, old ox. Nobody else gets to.", 2),
      ("chiyou", RIGHT, "Then fall with it, monkey!"),
      (None, LEFT, "The gods were scattered over the earth. Someone must find them and bring them home."), first=1)

# The guild list plays lines 20 to 31.
lines(("bajie", RIGHT, "Brother, what are all these banners?"),
      ("wukong", LEFT, "Guilds. Travellers who have sworn to share the road."),
      ("bajie", RIGHT, "Do they share their dinners too?"),
      ("wukong", LEFT, "Dinners, treasures and bruises."),
      ("bajie", RIGHT, "I will take the first two."),
      ("wujing", RIGHT, "Each has a leader, and room for only so many."),
      ("wukong", LEFT, "I led forty-seven thousand monkeys once. We had no list."),
      ("wujing", RIGHT, "And Heaven sent an army."),
      ("wukong", LEFT, "A small one."),
      ("bajie", RIGHT, "So how does a hungry pig get in?"),
      ("wujing", RIGHT, "You apply, and then you wait."),
      ("wukong", LEFT, "Choose your banner, friend. The waiting may be long."), first=20)

#: By mission: what is said before its first battle, and after its first win.
MISSION_STORIES = {
    mission: (lines((foe, RIGHT, threat), (ROLE, LEFT, answer)), lines((foe, RIGHT, defeat), ("guide", LEFT, onward)))
    for mission, foe, threat, answer, defeat, onward in (
        (16, "huyao", "The monkey is gone, and his mountain is mine.", "You are only keeping his seat warm.",
         "Mercy! His staff fell into the Eastern Sea, I saw it!", "Then to the sea. I hope you can swim."),
        (26, "aoguang", "What sinks into my sea stays in my treasury.", "I have come for one small needle.",
         "Take it, and take that monkey with it.", "Smoke in the west. The Flaming Mountains are awake."),
        (38, "niumowang", "Chiyou promised me a throne. What do you offer?", "A chance to sit down before you fall down.",
         "Enough. Ask the lady of the white bones where he hides.", "White Bone Ridge. Trust no face that you meet there."),
        (48, "baigu", "I have worn a thousand faces. Yours will do nicely.", "It is taken.",
         "Too late. He is already climbing Kunlun.", "Wrap up warm. The stair to Heaven starts in the snow."),
        (58, "xiwangmu", "No mortal passes the Jade Pool untested.", "Then test me, Majesty.",
         "The gate is open. Give us back our sky.", "One climb more. The gods are right behind you."),
        (68, "chiyou", "I scattered all Heaven, and it sends me you?", "It sends me first. Look behind me.",
         "Ten thousand years more... I can wait.", "Look up. The stars are coming out."))}

table("Dialogue", _LINES)
table("Spitl", numbered(dict(spitl=comment) for comment in ("He does hold a grudge.", "Go, Great Sage!")))
table("titles", [dict(id=1, type=1, sayerId=FIGURES["guide"].id, content="The road is long. Shall we?", spitl="")])
table("VS_JQ", [dict(BANK_ID=1, LEVEL=TOP_LEVEL, ZHANLI=fight_power("chiyou", TOP_LEVEL), NAME="Chiyou", HERO_ID=FIGURES["chiyou"].id, F_UNIT=2)])

table("tutorial", [])
table("mainTutorial", [])
