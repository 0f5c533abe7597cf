"""Skills, their buffs and targets, and the frame events that battle animations raise."""

from typing import NamedTuple

from builder import table
from content.tables.lists import entries, numbered

NORMAL_ATTACK = 1
LEVELS = 8
GAIN_PER_LEVEL = 0.07

# A frame event is named by the id of one of these rows.
FRAME_HIT, FRAME_BUFF, FRAME_BLOOD, FRAME_HIT_AND_BUFF = 1, 2, 3, 4
table("frame", [dict(id=FRAME_HIT, isTriggerSkill=1), dict(id=FRAME_BUFF, isTriggerBuffer=1),
                dict(id=FRAME_BLOOD, isTriggerBlood=1), dict(id=FRAME_HIT_AND_BUFF, isTriggerSkill=1, isTriggerBuffer=1)])

# name: (kind, enemy, count, how a description says it). Only kinds 2 to 4 can keep to the caster's own side.
TARGETS = {
    "one": (1, True, 1, "one foe"),
    "all": (2, True, 6, "all foes"),
    "three": (3, True, 3, "the first three foes"),
    "weakest": (4, True, 1, "the weakest foe"),
    "front": (5, True, 3, "the front line"),
    "row": (6, True, 2, "a row of foes"),
    "team": (2, False, 6, "the whole team"),
    "two_allies": (3, False, 2, "the first two allies"),
    "hurt_ally": (4, False, 1, "the weakest ally"),
}
table("target", numbered(dict(target=kind, enemy=enemy, num=count) for kind, enemy, count, _ in TARGETS.values()))
table("combosTarget", (dict(id=count, num=count) for count in (2, 3, 4, 5)))

# name: (type, animation, how a description says it). The last two stay over the fighter as a mark.
BUFFS = {
    "fury": (1, "attack_up", "attack +{}%"),
    "guard": (2, "defence_up", "defence +{}%"),
    "weaken": (3, "attack_down", "attack -{}%"),
    "sunder": (4, "defence_down", "defence -{}%"),
    "stun": (5, "stun", "stunned"),
    "poison": (6, "poison", "{}% health lost each turn"),
    "burn": (6, "burn", "{}% health lost each turn"),
    "war_mark": (1, "attack_up", "attack +{}%"),
    "ward_mark": (2, "defence_up", "defence +{}%"),
}
table("skillBuffer", numbered(dict(bufferType=kind, remark=name, bufferAnim=animation, animList=animation, offsetX=0, offsetY=0)
                              for name, (kind, animation, _) in BUFFS.items()))

# look: (animation, hits). An animation raises one hit event for each of its hits. The game picks a sound by
# the names that start with DJ, and keeps DJ_999 on the field as a buff's mark.
LOOKS = {
    "slash": ("DJ_001", 3), "smash": ("DJ_1001", 1), "bolt": ("DJ_1002", 2), "drain": ("DJ_1003", 2),
    "bloom": ("DJ_1004", 1), "spikes": ("DJ_1005", 2), "claw": ("DJ_1006", 2), "throw": ("DJ_1007", 1),
    "petals": ("DJ_1008", 1), "ward": ("DJ_999", 1), "blaze": ("blaze", 2), "flood": ("flood", 1),
    "gale": ("gale", 2), "volley": ("volley", 3), "meteor": ("meteor", 2),
}
NO_HIT, DAMAGE, HEALING = 0, 1, 2


class Skill(NamedTuple):
    """A skill at its first level. A number as `target` makes it a combo of so many blows."""

    name: str
    look: str | None
    target: str | int
    power: float
    #: (a key of BUFFS, rounds, strength)
    buff: tuple | None = None
    rage: int = 9

    @property
    def picture(self):
        return "".join(filter(lambda letter: letter.isalnum() or letter == " ", self.name.lower())).replace(" ", "_")

    @property
    def is_combo(self):
        return isinstance(self.target, int)

    @property
    def hurt_type(self):
        if not self.power:
            return NO_HIT
        return DAMAGE if self.is_combo or TARGETS[self.target][1] else HEALING


# By the picture name of the figure that has the skill.
SKILLS = {
    "zj_001": Skill("Mountain Cleaver", "smash", "front", 1.5, rage=7),
    "zj_002": Skill("Swallow Dance", None, 3, 0.9, rage=7),
    "zj_003": Skill("Falling Stars", "meteor", "all", 1.0, rage=7),
    "wukong": Skill("Havoc in Heaven", None, 5, 0.8),
    "erlang": Skill("Third Eye", "slash", "row", 1.8, ("sunder", 2, 0.4)),
    "nezha": Skill("Cosmic Ring", "throw", "one", 2.4, ("stun", 0, 0)),
    "nuwa": Skill("Mend the Sky", "bloom", "team", 0.24, ("guard", 2, 0.3)),
    "xingtian": Skill("Undying War Dance", "ward", "team", 0, ("war_mark", 3, 0.35)),
    "xiwangmu": Skill("Jade Pool Decree", "petals", "all", 1.0, ("weaken", 1, 0.2)),
    "houyi": Skill("Nine Suns Fall", "volley", "all", 1.2),
    "bajie": Skill("Nine-Tooth Rake", "spikes", "front", 1.3, ("sunder", 2, 0.3)),
    "change": Skill("Moonlight", "bloom", "team", 0.2),
    "leigong": Skill("Thunder Drum", "bolt", "row", 1.3, ("stun", 0, 0), rage=11),
    "niumowang": Skill("Bull Rush", "smash", "row", 1.8),
    "baisuzhen": Skill("Flood the Temple", "flood", "all", 1.0),
    "zhongkui": Skill("Ghost Eater", "drain", "weakest", 2.5),
    "aoguang": Skill("Dragon Tide", "flood", "three", 1.2, ("weaken", 1, 0.15)),
    "honghaier": Skill("Samadhi Fire", "blaze", "front", 1.1, ("burn", 1, 0.06)),
    "wujing": Skill("Quicksand Guard", "ward", "team", 0, ("ward_mark", 3, 0.9)),
    "tieshan": Skill("Plantain Gale", "gale", "all", 0.85),
    "jingwei": Skill("Fill the Sea", "volley", "three", 1.1),
    "kuafu": Skill("Chase the Sun", "smash", "one", 2.3),
    "daji": Skill("Fox Charm", "petals", "one", 1.5, ("stun", 0, 0)),
    "xiaoqing": Skill("Green Fang", "claw", "one", 1.6, ("poison", 2, 0.08)),
    "ludongbin": Skill("Flying Sword", "slash", "weakest", 2.2),
    "tudi": Skill("Earth's Blessing", "bloom", "hurt_ally", 0.35),
    "tianbing": Skill("Halberd Sweep", "slash", "front", 1.1),
    "xiabing": Skill("Quick Jabs", None, 2, 1.0),
    "xiejiang": Skill("Crushing Pincer", "claw", "one", 1.8, ("sunder", 1, 0.3)),
    "hetong": Skill("Crane Song", "bloom", "two_allies", 0.18, ("fury", 1, 0.15)),
    "yecha": Skill("Trident Surge", "flood", "row", 1.4),
    "langyao": Skill("Savage Bite", "claw", "one", 1.5),
    "huyao": Skill("Tiger Pounce", "claw", "row", 1.4),
    "sheyao": Skill("Venom Mist", "drain", "one", 1.1, ("poison", 1, 0.05)),
    "zhizhu": Skill("Binding Silk", "gale", "one", 1.1, ("stun", 0, 0)),
    "baigu": Skill("Bone Thicket", "spikes", "three", 1.0, ("weaken", 1, 0.15)),
    "heixiong": Skill("Black Wind", "gale", "front", 1.2),
    "shanxiao": Skill("Hurled Stone", "throw", "one", 1.4),
    "niutou": Skill("Gate Breaker", "smash", "front", 1.1),
    "mamian": Skill("Soul Chain", "drain", "weakest", 1.7),
    "chiyou": Skill("Iron Storm", "meteor", "all", 1.1, ("burn", 1, 0.04)),
    "jiuying": Skill("Fire and Flood", "blaze", "all", 1.3),
}
# By item id. The artifact itself plays these, so they have no look and one level.
ARTIFACT_SKILLS = {
    511003: Skill("Revealing Light", None, "front", 1.2, ("sunder", 1, 0.3)),
    511004: Skill("Pagoda's Weight", None, "all", 0.9),
    511009: Skill("Golden Chime", None, "three", 1.0, ("burn", 1, 0.05)),
    511016: Skill("Bamboo Dew", None, "team", 0.15),
    511019: Skill("Stilling Chord", None, "one", 1.3, ("stun", 0, 0)),
}


def skill_id(owner, level=1):
    """The id of a figure's skill at a level; an artifact's skill has the artifact's own id."""
    return owner if owner in ARTIFACT_SKILLS else (list(SKILLS).index(owner) + 101) * 100 + level


def _describe(skill, power, strength):
    percent = round(power * 100)
    if skill.is_combo:
        return f"Strikes {skill.target} random foes for {percent}% damage each."
    whom = TARGETS[skill.target][3]
    text = {NO_HIT: f"Blesses {whom}", DAMAGE: f"Deals {percent}% damage to {whom}",
            HEALING: f"Heals {whom} by {percent}%"}[skill.hurt_type]
    if skill.buff:
        turns = skill.buff[1] + 1
        text += f"; {BUFFS[skill.buff[0]][2].format(round(strength * 100))} for {turns} turn{'s' * (turns > 1)}"
    return text + "."


def _row(owner, skill, level, top):
    gain = 1 + GAIN_PER_LEVEL * (level - 1)
    power, (buff, rounds, strength) = round(skill.power * gain, 2), skill.buff or (None, 0, 0)
    strength = round(strength * gain, 3)
    animation, hits = LOOKS.get(skill.look, ("", 1))
    return dict(
        id=skill_id(owner, level), name=skill.name, level=level, levUpId=skill_id(owner, level + 1) if level < top else 0,
        intro=_describe(skill, power, strength), iconImg=skill.picture, nameImg=skill.picture, skillAnim=animation,
        hitCount=hits, type=int(skill.look == "ward"), isfabao=owner in ARTIFACT_SKILLS, firstCast=2, period=3,
        combos=skill.is_combo, target=skill.target if skill.is_combo else list(TARGETS).index(skill.target) + 1,
        hurtType=skill.hurt_type, hurtPer=power, cycle=skill.rage,
        buffer=entries((list(BUFFS).index(buff) + 1, rounds, strength)) if buff else "")


SKILL_ROWS = [
    dict(id=NORMAL_ATTACK, name="Strike", level=1, intro="A plain blow.", hitCount=1, target=1, hurtType=DAMAGE, hurtPer=1),
    *(_row(owner, skill, level, LEVELS) for owner, skill in SKILLS.items() for level in range(1, LEVELS + 1)),
    *(_row(owner, skill, 1, 1) for owner, skill in ARTIFACT_SKILLS.items()),
]
table("skill", SKILL_ROWS)
