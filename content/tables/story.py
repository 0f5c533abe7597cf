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

# The tutorial. Each chain is a list of steps, and a step's id is its chain's id and its place; the screens name some.
# Windows: the hub 10, tasks 11, heroes 20, an item 21, pills 23, formation 30, forge 40, level-up 63, task reward 71,
# campaign map 80, mission 81, arena 90, money tree 91, escort 92, demons 93, world boss 95, battle 100, lottery 120 and
# the activities 130.
CIRCLE, BOX = 1, 2
PLAIN, MIRRORED = 1, 2


def talk(window, said, wait=False):
    return dict(type=1, layerId=window, dialogueIds=said, isNextNeedWaitNotify=wait)


def point(window, x, y, hint, hint_at, size=44, finger=PLAIN, wait=False):
    """A pointer at the widget centred on (x, y): a circle of that radius, or a box of (width, height)."""
    shape = dict(shadeType=CIRCLE, shadeInfo=str(size)) if isinstance(size, int) else dict(shadeType=BOX, shadeInfo=entries(size))
    return dict(type=2, layerId=window, markerCenterX=x, markerCenterY=y, dialogueIds=hint, gestureDirection=finger,
                guideRolePos=f"{hint_at[0]};{hint_at[1]}", guideRoleDirection=PLAIN if hint_at[0] > x else MIRRORED,
                isNextNeedWaitNotify=wait, **shape)


def chain(first, *steps, after=0, mission=0, skippable=()):
    """The steps from `first` on; the chain waits for step `after`, and its first step for a won mission."""
    ids = [first + place for place in range(len(steps))]
    return [{**dict(guideId=step_id, mainGuideId=first // 10, nextGuideId=ids[place + 1] if place + 1 < len(ids) else 0,
                    mustOpenGuideId=after if place == 0 else 0, mustPassMissionId=mission if place == 0 else 0,
                    isCanSkip=step_id in skippable, shadeType=0, shadeInfo="", gestureDirection=PLAIN, markerCenterX=0,
                    markerCenterY=0, guideRoleDirection=PLAIN, guideRolePos="", isNextNeedWaitNotify=False), **step}
            for place, (step_id, step) in enumerate(zip(ids, steps))]


HUB, TASKS, HEROES, ITEM, PILLS, FORMATION, FORGE, LEVEL_UP, TASK_REWARD = 10, 11, 20, 21, 23, 30, 40, 63, 71
CAMPAIGN, MISSION, ARENA, TREE, ESCORT, DEMONS, WORLD_BOSS, BATTLE, LOTTERY, ACTIVITIES = 80, 81, 90, 91, 92, 93, 95, 100, 120, 130
BUTTON, PAGE_ARROW = (150, 60), (52, 68)
# The hub's button that opens the bar; folded, the bar leaves it turned by 45 degrees, and a hole of this radius
# takes all of it.
EXPAND, EXPAND_HOLE = (900, 46), 54
# Where a hint leaves what it is about in sight: on the task dialogs, over the picture beside the rewards.
TASK_HINT = (245, 372)


def item_hint(button_x):
    """On an item: over the buttons left of the one pointed at, below the item's bonuses and description."""
    return button_x - 229, 112


def claim_after_win(mission=0):
    """Back on the map from a task's won battle, whose popup covers the task button: to the reward."""
    return (dict(point(MISSION, 900, 485, "Well fought. Close the map's popup.", (650, 420), size=30),
                 **({"mustPassMissionId": mission} if mission else {})),
            point(CAMPAIGN, 47, 394, "The task is done. Claim its reward.", (280, 330)),
            point(TASK_REWARD, 605, 84, "Claim it.", TASK_HINT, size=BUTTON))


IRON_BRIDGE = 12

WELCOME = lines(("guide", LEFT, "You are awake at last! I am Xiao Li. I sweep the Earth God's shrine, and I found you in it."),
                (ROLE, RIGHT, "The stars... Chiyou... Where are the gods?"),
                ("guide", LEFT, "Scattered, every one. But the shrine's list of tasks still hangs by the door."),
                ("guide", LEFT, "The first of them is close by. Let us start small, and start now."))
GEAR = lines(("guide", LEFT, "That was a fine sword that the grove gave up. A hero fights better with it than with bare hands."),
             ("guide", LEFT, "Tap it in your pack and put it on."))
ELITE = lines(("guide", LEFT, "Hard roads have opened beside the easy ones. Their foes are fiercer, and their spoils better."),
              ("guide", LEFT, "Each may be tried three times a day. Come back to them when you are stronger."),
              (ROLE, RIGHT, "First the sea, and the Dragon King's needle."))
RESCUE = lines(("aoguang", RIGHT, "Crawl back to your mountain, little one. The sea keeps what it takes."),
               ("wukong", LEFT, "Does it, old eel? Then it has kept my staff long enough."),
               ("nezha", LEFT, "Three against a dragon. That seems almost fair."),
               ("erlang", LEFT, "Stand behind us, friend. Watch, and learn."))
CATCH = lines(("guide", LEFT, "There! The gourd has the scent of one. Demons gather where the gods have gone."),
              ("guide", LEFT, "Catch them, and their souls are yours to trade. The gourd grows hungrier as it grows."))
RANKS = lines(("guide", LEFT, "Win or lose, the ladder remembers. Climb it, and the arena pays you every day by your place."),
              ("guide", LEFT, "Five challenges a day, and a short rest between them."))
BOSS = lines(("guide", LEFT, "Jiuying, the nine-headed, has crawled out of the northern waters."),
             ("guide", LEFT, "No one hero can fell it. Every traveller strikes, and the strongest blows are remembered."),
             (ROLE, RIGHT, "Then let mine be one of them."))


_STEPS = [
    # The first task, its battle with a skill cast by hand, and its reward.
    *chain(111, talk(HUB, WELCOME),
           point(HUB, 910, 390, "Your tasks are here.", (650, 270)),
           point(TASKS, 605, 84, "Go to the place that the task names.", TASK_HINT, size=BUTTON),
           point(MISSION, 200, 263, "Challenge the grove's imps.", (450, 200), size=(130, 50)),
           point(BATTLE, 480, 55, "Full of rage! Tap to strike.", (700, 160), size=(92, 106)),
           *claim_after_win(),
           point(LEVEL_UP, 480, 116, "A new level!", (720, 150), size=BUTTON),
           point(CAMPAIGN, 880, 495, "Back to town.", (720, 385), size=32)),
    # Gear: the sword that the first task gave.
    *chain(41, point(HUB, *EXPAND, "Open the bar of buttons.", (680, 130), size=EXPAND_HOLE),
           point(HUB, 176, 46, "Your heroes and your pack.", (400, 150)),
           talk(HEROES, GEAR),
           point(HEROES, 0, 0, "Your new sword.", (330, 440), size=(74, 74)),
           point(ITEM, 624, 126, "Put it on.", item_hint(624), size=(140, 56)),
           point(HEROES, 916, 509, "Back to the road.", (680, 440), size=32),
           point(HUB, 910, 390, "Your next task.", (650, 270)),
           *claim_after_win(IRON_BRIDGE), after=119),
    # Pills for the first hero who follows you, then the forge.
    *chain(160, point(HEROES, 0, 0, "A pill of experience. Tap it.", (330, 440), size=(74, 74)),
           point(ITEM, 552, 126, "Use it.", item_hint(552), size=(140, 56)),
           point(PILLS, 193, 391, "Feed it to a hero.", (440, 280), size=(100, 94)),
           point(PILLS, 849, 482, "Enough for now.", (620, 400), size=30),
           point(HEROES, 168, 372, "The sword again: it can be made stronger.", (380, 420), size=(80, 80)),
           point(ITEM, 552, 126, "Strengthen it.", item_hint(552), size=(140, 56)),
           point(FORGE, 869, 58, "Strike while the iron is hot.", (535, 325), size=BUTTON, wait=True),
           point(FORGE, 916, 509, "Back to your heroes.", (680, 440), size=32),
           point(HEROES, 916, 509, "On to the next task.", (680, 440), size=32), after=194),
    # Elite missions, and the friends who come when the Dragon King is fought.
    *chain(171, talk(CAMPAIGN, ELITE), talk(BATTLE, RESCUE)),
    # Features as the levels open them.
    *chain(181, point(HUB, 560, 492, "The lottery opens today.", (560, 330)),
           point(LOTTERY, 232, 98, "The first draw is free.", (480, 300), size=BUTTON)),
    *chain(190, point(HUB, *EXPAND, "A fourth station is open.", (680, 130), size=EXPAND_HOLE),
           point(HUB, 268, 46, "Formation.", (500, 150)),
           point(FORMATION, 210, 115, "Put your new hero in the team.", (560, 130), size=(108, 114)),
           point(FORMATION, 916, 509, "Done.", (680, 440), size=32),
           point(HUB, 176, 46, "Now make your new hero stronger.", (400, 150)), skippable=(190,)),
    *chain(201, point(HUB, 736, 492, "The events.", (520, 380)),
           point(ACTIVITIES, 480, 90, "The money tree.", (480, 250), size=BUTTON),
           point(TREE, 830, 92, "Shake it! The first shake is free.", (600, 220), size=(180, 62))),
    *chain(211, point(HUB, 736, 492, "The events.", (520, 380)),
           point(ACTIVITIES, 716, 90, "The road to the west.", (520, 250), size=BUTTON),
           point(ESCORT, 860, 33, "Choose a pilgrim to escort.", (640, 150), size=(166, 60), wait=True),
           point(ESCORT, 700, 128, "Set off.", (545, 350), size=BUTTON)),
    *chain(221, point(HUB, 736, 492, "The events.", (520, 380)),
           point(ACTIVITIES, 860, 260, "More this way.", (640, 350), size=PAGE_ARROW),
           point(ACTIVITIES, 716, 90, "Catch demons.", (520, 250), size=BUTTON),
           point(DEMONS, 570, 268, "To the hunting ground.", (330, 350), size=(166, 58), wait=True),
           point(DEMONS, 500, 38, "Search for a demon.", (740, 150), size=(166, 58), wait=True),
           talk(DEMONS, CATCH)),
    *chain(230, point(HUB, 676, 378, "The arena is open.", (460, 300)),
           point(ARENA, 848, 146, "Challenge the one just above you.", (620, 240), size=(126, 52), wait=True),
           talk(ARENA, RANKS)),
    *chain(241, point(HUB, 736, 492, "The events.", (520, 380)),
           point(ACTIVITIES, 860, 260, "More this way.", (640, 350), size=PAGE_ARROW),
           point(ACTIVITIES, 860, 260, "And further.", (640, 350), size=PAGE_ARROW),
           point(ACTIVITIES, 716, 90, "The world boss.", (520, 250), size=BUTTON),
           talk(WORLD_BOSS, BOSS)),
]
table("tutorial", _STEPS)
_FIRSTS = [step["guideId"] for step in _STEPS if step["guideId"] not in {other["nextGuideId"] for other in _STEPS}]
table("mainTutorial", (dict(mainGuideId=first // 10, startGuideId=first, isBreak=0, isIndependenceGuide=False,
                            nextMainGuideId=_FIRSTS[place + 1] // 10 if place + 1 < len(_FIRSTS) else 0)
                       for place, first in enumerate(_FIRSTS)))

table("Dialogue", _LINES)
table("Spitl", numbered(dict(spitl=comment) for comment in ("He does hold a grudge.", "Go, Great Sage!")))
table("titles", [dict(id=1, type=1, sayerId=FIGURES["guide"].id, content="The road is long. Shall we?", spitl="")])
table("VS_JQ", [dict(BANK_ID=1, LEVEL=TOP_LEVEL, ZHANLI=fight_power("chiyou", TOP_LEVEL), NAME="Chiyou", HERO_ID=FIGURES["chiyou"].id, F_UNIT=2)])
