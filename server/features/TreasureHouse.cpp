// The treasure house: heroes for souls, items for prestige coins.

#include "server/Feature.h"

namespace server {
namespace {

// The checks stand before the payment, so that a hero already owned costs no souls. The price must
// be a single entry, which also makes front() valid below.
void recruitForSouls(Request& request, const DuiHuanConfig& goods) {
    Account& account = request.account();
    const Rewards price = parseRewards(goods.getNeedSoul());
    require(price.size() == 1, Error::NotFound);
    require(!account.heroes.contains(goods.getGoodsId()), Error::AlreadyOwned);
    const OwnedItem paid = spend(account, price.front().id, price.front().count);
    const Hero& hero = recruit(account, goods.getGoodsId());
    request.reply(GoodsType::Hero, hero.id, hero.exp, hero.level, hero.skillId, paid);
}

void buyWithCoins(Request& request, const DuiHuanConfig& goods) {
    Account& account = request.account();
    // Called for its lookup alone, with the result dropped, and placed ahead of the payment.
    itemRow(goods.getGoodsId());
    // Prestige is a threshold and is not used up. Goods that need 500 prestige and cost 80 coins
    // take the 80 coins and leave the 500 as they were.
    require(account.prestige >= goods.getNeedPrestige(), Error::NotEnoughPrestige);
    spendPrestigeCoins(account, goods.getPrestigeCoin());
    const OwnedItem gained = grantItem(account, goods.getGoodsId(), 1, IfBagFull::Refuse);
    request.reply(GoodsType::Item, gained, goods.getPrestigeCoin());
}

// The row's type decides how its goods id is read, as a hero or as an item; a row of another type
// is refused as NotFound.
void exchange(Request& request) {
    const DuiHuanConfig& goods = row(tables().getPrestigeExchangeDictionary(), request.readInt());
    if (goods.getType() == GoodsType::Hero) return recruitForSouls(request, goods);
    require(goods.getType() == GoodsType::Item, Error::NotFound);
    buyWithCoins(request, goods);
}

const Feature kFeature([](Routes& routes) { routes.on(Msg::Exchange, exchange); });

}  // namespace
}  // namespace server
