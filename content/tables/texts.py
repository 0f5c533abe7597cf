"""Tips, random names, and the templates of mail and broadcasts."""

from builder import table
from content.tables.lists import numbered

table("loadHint", numbered((dict(Prompt=tip) for tip in (
    "When a portrait glows in battle, tap it to cast that hero's skill.",
    "Strong heroes belong in front, scholars and healers behind them.",
    "Win a mission with three stars, and you can sweep it from then on.",
    "Elite missions drop artifact shards. A thousand make an artifact.",
    "Souls recruit heroes in the treasure house.",
    "Stuck? Strengthen your gear and raise your skills.",
    "Refining a hero returns souls, and its experience as elixirs.",
    "The peach banquet restores stamina for free.")), key="ID"))
LOADING_RUNNERS = ("wukong", "bajie", "wujing", "erlang")
table("loadAnim", numbered(dict(animStr=name) for name in ("taiji", *LOADING_RUNNERS)))

table("randomSurName", (dict(surname=name) for name in "Bai Chen Du Fang Gao Han Jiang Li Lin Lu Mei Qin Shen Su Tang Wei Xiao Ye Yun Zhao".split()))
table("randomName", (dict(name=name) for name in "An Feng Hai Hua Jin Lan Lei Ling Long Ming Ning Qing Rui Shan Shuang Tian Xing Xue Yan Yu Yue".split()))

MESSAGE, REWARD = 1, 2
_GOLD, _YUANBAO, _PRESTIGE = "common/main_jingbi.png", "common/main_yuanbao_icon.png", "common/shengwang_coin.png"
# The mail screen knows each kind by its number, and pieces the messages together from language texts.
table("mail", numbered(dict(type=kind, content=content, iconName=icon) for kind, content, icon in (
    (MESSAGE, "Defeated in the arena", "mail/zhandou.png"),
    (MESSAGE, "Escort raided", "mail/yunbaoxiang.png"),
    (MESSAGE, "Rank defended in the arena", "mail/zhandou.png"),
    (REWARD, "Stamina from a friend", "mail/taozi.png"),
    (REWARD, "%s sent you stamina.", "mail/taozi.png"),
    (REWARD, "For holding arena rank %s:", _PRESTIGE),
    (REWARD, "A gift from the Heavenly Court.", "mail/baoxiang.png"),
    (REWARD, "Your pilgrim has arrived safely.", _GOLD),
    (REWARD, "Your bag was full, so we kept this:", "mail/baoxiang.png"),
    (REWARD, "A gift for you:", "mail/baoxiang.png"),
    (MESSAGE, "Friend request accepted", "mail/bangpai.png"),
    (MESSAGE, "Friend request declined", "mail/bangpai.png"),
    (REWARD, "With the thanks of the Heavenly Court.", _YUANBAO),
    (REWARD, "You ranked %s against the world boss.", _PRESTIGE),
    (REWARD, "You dealt the world boss %s damage.", _GOLD),
    (REWARD, "You struck the last blow against %s.", "mail/baoxiang.png"))))

# A broadcast reads: adjectives, the player's name, content, the name of the goods.
table("radio", numbered(dict(adjectives=before, content=after) for before, after in (
    ("Fortune smiles! ", " opened a chest and found "),
    ("Fortune smiles! ", " opened a chest and met "),
    ("All hail ", ", the new champion of the arena!"),
    ("The brave ", " has slain the world boss!"),
    ("A legend answers! ", " has recruited "),
    ("The furnace roars! ", " has obtained "),
    ("", "Jiuying has risen. To arms!"),
    ("", "The peach banquet has begun."))))
