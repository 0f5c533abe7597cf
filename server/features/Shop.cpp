// The shop: eight goods of its table, renewed at fixed hours of the day or at once for yuanbao, each sold
// once for every renewal.

#include "data/ShopRules.h"
#include "server/Feature.h"
#include "server/account/Enrolment.h"
#include "util/TextUtils.h"

namespace server {
namespace {

using namespace ShopRules;

/// The local moment of the renewal whose goods are on show.
constexpr const char* kRenewedFor = "shop.renewedFor";
/// Shop table ids, in the order of the cards.
constexpr const char* kGoods = "shop.goods";
constexpr const char* kSold = "shop.sold";

struct Goods {
    int id;
    bool sold;
};

void write(Message& message, const Goods& goods) {
    // The flag is 1 while the goods can still be bought.
    message.add(int{!goods.sold}, goods.id);
}

/// Counted as the reply names it: the next renewal's place among the hours, today's first being 1.
int nextSlot(int64_t timeOfDay) {
    const auto later = std::find_if(kRenewalHours.begin(), kRenewalHours.end(),
                                    [timeOfDay](int hour) { return timeOfDay < hour * kHour; });
    return static_cast<int>(later - kRenewalHours.begin()) + 1;
}

int64_t lastRenewal() {
    const int64_t local = localTime(), midnight = local - local % kDay;
    const int slot = nextSlot(local % kDay);
    return slot == 1 ? midnight - kDay + kRenewalHours.back() * kHour
                     : midnight + kRenewalHours[slot - 2] * kHour;
}

void renew(Account& account) {
    std::vector<int> rows = tables().getShopConfigDictionary().keys();
    std::vector<int64_t>& goods = account.store.list(kGoods);
    goods.clear();
    while (!rows.empty() && std::ssize(goods) < kGoodsOnShow) {
        const auto chosen = rows.begin() + world().random().between(0, static_cast<int>(rows.size()) - 1);
        goods.push_back(*chosen);
        rows.erase(chosen);
    }
    account.store.list(kSold).clear();
}

/// Renews the goods whose time has come.
void keepCurrent(Account& account) {
    const int64_t due = lastRenewal();
    if (account.store[kRenewedFor] == due) return;
    account.store[kRenewedFor] = due;
    renew(account);
}

void show(Request& request) {
    Account& account = request.account();
    const bool paid = request.readBool();
    keepCurrent(account);
    if (paid) {
        spend(account, RewardId::Yuanbao, kRenewalPrice);
        renew(account);
    }
    std::vector<Goods> goods;
    for (const int64_t id : account.store.list(kGoods))
        goods.push_back({static_cast<int>(id), account.store.listHas(kSold, id)});
    request.reply(paid ? kRenewalPrice : 0, goods, nextSlot(localTime() % kDay));
}

void buy(Request& request) {
    Account& account = request.account();
    const int id = request.readInt();
    keepCurrent(account);
    require(account.store.listHas(kGoods, id), Error::NotFound);
    require(!account.store.listHas(kSold, id), Error::SoldOut);
    const shopConfig& goods = row(tables().getShopConfigDictionary(), id);
    const int currency = goods.getcostType();
    if (currency == Currency::Gold) spend(account, RewardId::Gold, goods.getcostNum());
    if (currency == Currency::Yuanbao) spend(account, RewardId::Yuanbao, goods.getcostNum());

    // A piece of equipment comes strengthened to the table's count, which counts as for the pieces
    // themselves.
    const bool isStack = itemRow(goods.getgoodsId()).getType() == ItemType::Stack;
    OwnedItem gain = grantItem(account, goods.getgoodsId(), goods.getnumber(), IfBagFull::Refuse);
    if (!isStack) account.item(gain.key).amount = gain.amount = std::max(1, goods.getnumber());
    account.store.list(kSold).push_back(id);
    request.reply(id, gain.key, gain.id, gain.amount, currency, goods.getcostNum());
}

std::vector<int64_t> idsOf(const Query& query, const std::string& name) {
    std::vector<int64_t> ids;
    if (!query.has(name)) return ids;
    for (const auto& id : TextUtils::split(query.text(name), ",")) {
        ids.push_back(std::stoi(id));
        require(tables().getShopConfigDictionary().contains(ids.back()), Error::NotFound);
    }
    return ids;
}

/// Puts chosen goods on show until the next renewal: `goods` and `sold` list shop table ids.
std::string setGoods(const Query& query) {
    Account& account = world().edit(found(findByCode(query.text("code")), Error::NoSuchPlayer).id);
    account.store[kRenewedFor] = lastRenewal();
    account.store.list(kGoods) = idsOf(query, "goods");
    account.store.list(kSold) = idsOf(query, "sold");
    return "ok";
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::ShopRefresh, show);
    routes.on(Msg::ShopBuy, buy);
    routes.control("shop", setGoods);
});

}  // namespace
}  // namespace server
