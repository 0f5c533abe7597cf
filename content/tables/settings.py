"""The game's constants and the addresses that it uses unless the launcher gives others."""

from builder import table
from content.tables.lists import numbered
from content.tables.skills import NORMAL_ATTACK

table("cConfig", numbered(dict(value=value, remark=remark) for value, remark in (
    (6, "shortest account name"), (16, "longest account name"), (6, "shortest password"), (16, "longest password"),
    (12, "longest nickname"), (5, "heroes in a team"), (100, "slots in the bag"), (NORMAL_ATTACK, "the normal attack"))))
table("cFormula", [dict(id=1, name="stones to strengthen", expression="roundup(value/8)+2*(quility-1)")])

table("server", [dict(id=1, ip="127.0.0.1", port=9100)])
table("url", numbered(dict(ip=f"http://127.0.0.1:9101/{path}")
                      for path in ("version", "giftcode", "announcements", "login", "register", "servers")))
