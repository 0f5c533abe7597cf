"""What the other tables share: the currencies' ids and the way a list is written in a column."""

GOLD, YUANBAO, PRESTIGE, STAMINA = 1, 2, 3, 4
TOP_LEVEL = 60
WHITE, GREEN, BLUE, PURPLE = QUALITIES = 1, 2, 3, 4
ATTRIBUTES = HP, ATK, DEF, CRT, TNY, HIT, EVA, PRY = "hp", "atk", "def", "crt", "tny", "hit", "eva", "pry"


def entries(*parts):
    """(1001, 2), (1002, 5) as "1001,2;1002,5"; a bare number is an entry of one part."""
    return ";".join(",".join(map(str, part)) if isinstance(part, tuple) else str(part) for part in parts)


def numbered(rows, start=1, key="id"):
    return [{key: number, **row} for number, row in enumerate(rows, start)]


def rounded(value, step=10):
    return int(round(value / step) * step)
