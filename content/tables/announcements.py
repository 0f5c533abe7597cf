"""The announcement board, which the practice server hands out as the game's rich-text markup."""

from builder import table
from content.tables.lists import numbered

_NEWS = (
    ("Welcome to Tarno", "The sky is broken and demons walk the hills.", "Gather your heroes and set out from Flower-Fruit Mountain."),
    ("Gifts for travellers", "Enter WELCOME1, ELIXIR88 or SOULS888 under Settings.", "Each code works once, and its gift arrives by mail."),
    ("The peach banquet", "A new sitting begins every six hours, with 100 stamina."),
)
_TEXT, _LINE_BREAK = 1, dict(type="3,1")


def _elements():
    for heading, *lines in _NEWS:
        yield dict(type=_TEXT, color="240,200,110", fontSize=24, text=heading)
        for line in lines:
            yield _LINE_BREAK
            yield dict(type=_TEXT, color="245,235,215", fontSize=19, text=line)
        yield dict(type="3,2")


table("announcements", numbered(_elements()))
