// Purchases of yuanbao, which cost nothing here.

#include "server/Feature.h"

namespace server {
namespace {

/// Credits a package and writes what the client is told of it.
void creditPackage(Account& account, const chongZhiConfig& package, Message& receipt) {
    credit(account.yuanbao, package.getYuanBao() + package.getExtraYUanbao());
    credit(account.paid, package.getRmb());
    for (const auto& [level, step] : tables().getVipLevelConfigDictionary()) {
        if (account.paid >= step->getNeedRmb()) account.vipLevel = std::max(account.vipLevel, level);
    }
    receipt.add(package.getId(), account.vipLevel, account.paid);
}

/// Stands in for the payment platform's call.
std::string charge(const Query& query) {
    Account& account = world().edit(query.number("user", 1, std::numeric_limits<int>::max()));
    for (const auto& [packageId, package] : tables().getChogZhiDictionary()) {
        if (package->getRmb() != query.number("amount")) continue;
        creditPackage(account, *package, world().push(account.id, Msg::Recharge));
        return "ok";
    }
    throw std::invalid_argument("no package costs that amount");
}

const Feature kFeature([](Routes& routes) { routes.page("/charge", charge); });

}  // namespace
}  // namespace server
