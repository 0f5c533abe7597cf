// The money paid so far, and the gifts of the VIP levels and of the first recharge.

#include "server/Feature.h"

namespace server {
namespace {

// Lies in the account's lasting store and not among the daily counts, so a gift can be claimed
// once and no more.
constexpr const char* kClaimed = "vip.giftsClaimed";
/// The gift of the first recharge, which any VIP level may claim.
constexpr int kFirstRechargeGift = 10000;

void tellPaid(Request& request) {
    const Account& account = request.account();
    request.reply(account.vipLevel, account.paid);
}

void tellClaimed(Request& request) {
    const auto& claimed = request.account().store.list(kClaimed);
    request.reply(std::vector<int>(claimed.begin(), claimed.end()));
}

// Amounts of 0 are dropped, so that neither the grant nor the reply has empty entries. A gift of 0
// gold and 50 yuanbao with one item gives two rewards, the yuanbao and then the item. The items
// are added after the filter and keep their counts as the table has them.
Rewards contentsOf(const vipgiftConfig& gift) {
    Rewards rewards{{RewardId::Gold, gift.getJinbi()},
                    {RewardId::Yuanbao, gift.getYuanbao()},
                    {RewardId::Prestige, gift.getShengwang()},
                    {RewardId::Stamina, gift.getTili()}};
    std::erase_if(rewards, [](const Reward& reward) { return reward.count == 0; });
    for (const auto& item : gift.getRewardItems()) rewards.push_back({item->getId(), item->getNum()});
    return rewards;
}

void claim(Request& request) {
    Account& account = request.account();
    const int giftId = request.readInt();
    const vipgiftConfig& gift = row(tables().getVipgiftConfigDictionary(), giftId);
    require(!account.store.listHas(kClaimed, giftId), Error::AlreadyClaimed);
    // The id of an ordinary gift is also the VIP level it needs, so gift 3 takes level 3. The
    // first recharge's id is no level, and it is held to level 1 instead.
    require(account.vipLevel >= (giftId == kFirstRechargeGift ? 1 : giftId), Error::VipLevelTooLow);
    account.store.list(kClaimed).push_back(giftId);
    // The reply lists what grant returns and not the table's row.
    request.reply(RewardEntries{grant(account, contentsOf(gift))});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::PaidTotal, tellPaid);
    routes.on(Msg::VipGiftState, tellClaimed);
    routes.on(Msg::ClaimVipGift, claim);
});

}  // namespace
}  // namespace server
