"""The treasure house, the shop, the yuanbao packages and the VIP levels."""

from builder import table
from content.tables.heroes import HEROES, SOULS_TO_RECRUIT
from content.tables.items import *

HERO_GOODS, ITEM_GOODS = 1, 2
# item: (the prestige that it takes, its price in prestige coins)
TREASURES = {
    **{gear(BLUE, slot): (1000, 800) for slot in SLOTS},
    **{gear(PURPLE, slot): (5000, 3000) for slot in SLOTS},
    **{item: (10000, 6000) for item, *_ in FAMED_WEAPONS.values()},
    **{item: (3000, 5000) for item in ARTIFACTS},
}
table("prestigeExchange", numbered([
    *(dict(type=HERO_GOODS, exchangeGoods=hero.id, img=f"hun_{hero.quality}",
           needSoul=entries((SOUL[hero.quality], SOULS_TO_RECRUIT[hero.quality]))) for hero in HEROES.values()),
    *(dict(type=ITEM_GOODS, exchangeGoods=item, img="shengwangbi", needPrestige=prestige, prestigeCoin=price)
      for item, (prestige, price) in TREASURES.items())]))

table("refreshStore", numbered(dict(goodsId=item, number=count, currency=currency, cost=price) for item, count, currency, price in (
    (SOUL[WHITE], 5, GOLD, 3000), (SOUL[GREEN], 5, GOLD, 12000), (SOUL[BLUE], 5, YUANBAO, 60), (SOUL[PURPLE], 5, YUANBAO, 150),
    (STONE, 10, GOLD, 2000), (STONE, 60, YUANBAO, 30), (BOOST_SCROLL, 10, YUANBAO, 30), (SPIRIT_STONE, 10, YUANBAO, 80),
    (SHARD, 100, YUANBAO, 50), (PAGE, 5, GOLD, 1500), (MANUAL[GREEN], 1, GOLD, 6000), (MANUAL[BLUE], 1, YUANBAO, 60),
    (SMALL_PILL, 5, GOLD, 2500), (GREAT_PILL, 3, GOLD, 7000), (GOLDEN_PILL, 2, YUANBAO, 40),
    *((gear(GREEN, slot), 1, GOLD, 5000) for slot in SLOTS), *((gear(BLUE, slot), 1, YUANBAO, 80) for slot in SLOTS),
    # For equipment the count is its strengthen level and one more.
    *((gear(PURPLE, slot), 3, YUANBAO, 320) for slot in SLOTS[:2]), (gear(BLUE, SLOTS[2]), 5, GOLD, 40000),
    (511004, 1, YUANBAO, 600))))

table("recharge", numbered(dict(rmb=price, gold=10 * price, gold_extra=bonus)
                           for price, bonus in ((6, 0), (30, 15), (68, 50), (128, 120), (328, 400), (648, 1000))))

PAID_FOR_LEVEL = {1: 6, 2: 30, 3: 100, 4: 300, 5: 1000, 6: 2000}
FIRST_RECHARGE = 10000
table("payvip", (dict(id=level, rmb=paid) for level, paid in PAID_FOR_LEVEL.items()))

ALLOWANCES = [dict(id=level, powerlimit=200, powerbuy=1 + 2 * level, jjcnum=2 * level) for level in (0, *PAID_FOR_LEVEL)]
table("vipnum", ALLOWANCES)
table("vipdes", (dict(id=level, font_1=f"Reached by paying {paid} in all.",
                      font_2=f"Buy stamina {ALLOWANCES[level]['powerbuy']} times a day.",
                      font_3=f"Buy arena challenges {ALLOWANCES[level]['jjcnum']} times a day.",
                      font_4=f"The VIP {level} gift, once.",
                      font_5="Strengthening never fails." if level == max(PAID_FOR_LEVEL) else None)
                 for level, paid in PAID_FOR_LEVEL.items()))
table("vipgift", [
    *(dict(id=level, reward=entries((GOLD, 20000 * level), (YUANBAO, 50 * level), (STONE, 30 * level),
                                    (SOUL[min(PURPLE, 2 + level // 2)], 5 * level))) for level in PAID_FOR_LEVEL),
    dict(id=FIRST_RECHARGE, reward=entries((SOUL[BLUE], 30), (GREAT_PILL, 5), (STONE, 100), (min(ARTIFACTS), 1)))])
