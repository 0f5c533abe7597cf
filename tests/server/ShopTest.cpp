/*
 * Buys from the shop and renews its goods, checking prices, sold-out marks and refusals. The
 * helpers request a listing or a sale and apply its cost and goods to the game's copy, which
 * expectAgreement later needs. One test lets the clock and a payment renew the goods; the others
 * use the control request to put chosen rows on show, so that prices and positions are known in
 * advance.
 */
#include "data/ShopRules.h"
#include "message/ShopMessages.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;

// Rows of the shop table: souls for gold, souls for yuanbao, stones for gold, a piece at +2, an artifact.
constexpr int kWhiteSouls = 1, kBlueSouls = 3, kStonesForGold = 5, kHalberdPlusTwo = 24, kPagoda = 27;

/// Applies each reply to the game's copy as the shop does.
class ServerShop : public ServerTest {
protected:
    RefPtr<shopRefreshInfo> show(bool paid = false) {
        auto goods = client->ask<shopRefreshInfo>(Msg::ShopRefresh, {paid});
        user().yuanbaoChange(-goods->getCost());
        return goods;
    }

    static std::vector<int> idsOf(const shopRefreshInfo& goods) {
        std::vector<int> ids;
        for (const auto& entry : goods.getGoodsArr()) ids.push_back(entry->getgoodsId());
        return ids;
    }

    // The sale must succeed, since the goods and the cost are applied without looking at a status;
    // refusals are tested with statusOf instead. The cost type decides which of the two balances
    // is charged.
    RefPtr<shopBuyInfo> buy(int id) {
        auto sale = client->ask<shopBuyInfo>(Msg::ShopBuy, {id});
        user().addItems({Item::createById(sale->getIdInItem(), sale->getItemNum(), sale->getKey())});
        if (sale->getCostType() == RewardId::Gold) user().goldChange(-sale->getCostNum());
        if (sale->getCostType() == RewardId::Yuanbao) user().yuanbaoChange(-sale->getCostNum());
        return sale;
    }
};

TEST_F(ServerShop, GoodsRenewAtTheHoursOfRenewalAndForFiftyYuanbao) {
    signIn("veteran", "yuanbao=99");
    // The clock starts at 08:00.
    const auto morning = show();
    EXPECT_EQ(morning->getTimeNow(), 1);
    ASSERT_EQ(morning->getGoodsArr().size(), ShopRules::kGoodsOnShow);
    const std::vector<int> ids = idsOf(*morning);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    for (const auto& entry : morning->getGoodsArr()) EXPECT_EQ(entry->getIsSellout(), 1);

    buy(ids[0]);
    advance(3h + 59min);
    const auto later = show();
    EXPECT_EQ(idsOf(*later), ids);
    // The mark reads the opposite way to its name: 1 means still for sale and 0 means sold. The
    // purchase must survive a new listing at 11:59, a minute before the renewal.
    EXPECT_EQ(later->getGoodsArr()[0]->getIsSellout(), 0);

    // The slots that follow are 18:00, 21:00 and tomorrow's 12:00, each with goods of its own.
    for (const auto& [wait, slot] : {std::pair{1min, 2}, {6h, 3}, {3h, 4}, {3h, 1}}) {
        // The number stands for the renewal to come, not the one just past. The waits lead to
        // 12:00, 18:00, 21:00 and midnight, and at midnight the number returns to 1 because 12:00
        // of the same day is next.
        advance(wait);
        const auto renewed = show();
        EXPECT_EQ(renewed->getTimeNow(), slot);
        EXPECT_EQ(renewed->getGoodsArr()[0]->getIsSellout(), 1);
    }
    EXPECT_EQ(show()->getCost(), 0);

    const std::vector<int> before = idsOf(*show());
    // Of the 99 yuanbao at most 49 remain after this renewal at 50, so the second paid request
    // must be refused.
    const auto paid = show(true);
    EXPECT_EQ(paid->getCost(), ShopRules::kRenewalPrice);
    EXPECT_NE(idsOf(*paid), before);
    EXPECT_EQ(client->statusOf(Msg::ShopRefresh, {true}), ErrorCode::NotEnoughYuanbao);
    expectAgreement();
}

TEST_F(ServerShop, EachGoodsSellsOnceForItsPriceAndAsItsTableSays) {
    signIn("veteran", "gold=3000&yuanbao=980&bag=empty");
    control("shop?code=veteran&goods=1,3,24,27,5,6,7,8");
    EXPECT_EQ(buy(kWhiteSouls)->getItemNum(), 5);
    EXPECT_EQ(client->statusOf(Msg::ShopBuy, {kWhiteSouls}), ErrorCode::SoldOut);
    EXPECT_EQ(client->statusOf(Msg::ShopBuy, {2}), ErrorCode::NotFound);

    // A piece's count is its strengthen level and one more.
    const auto halberd = buy(kHalberdPlusTwo);
    EXPECT_EQ(halberd->getItemNum(), 3);
    EXPECT_EQ(halberd->getCostType(), RewardId::Yuanbao);
    EXPECT_EQ(client->statusOf(Msg::ShopBuy, {kStonesForGold}), ErrorCode::NotEnoughGold);
    buy(kBlueSouls);
    expectAgreement();
    EXPECT_EQ(user().player().getGold(), 0);
    // The halberd and the blue souls together took 380 of the 980 yuanbao, and the pagoda then
    // takes exactly the remaining 600. The white souls had used all the gold, which is why the
    // stones were refused.
    EXPECT_EQ(user().player().getYuanbao(), 600);

    buy(kPagoda);
    EXPECT_EQ(user().player().getYuanbao(), 0);
    expectAgreement();
    // The listing keeps the order given to the control request, so position 3 is row 27, the
    // pagoda, now sold.
    EXPECT_EQ(show()->getGoodsArr()[3]->getIsSellout(), 0);
}

TEST_F(ServerShop, AFullBagTakesNoPieceAndCostsNothing) {
    signIn("veteran", "yuanbao=1000&bag=full");
    control("shop?code=veteran&goods=24,27");
    EXPECT_EQ(client->statusOf(Msg::ShopBuy, {kHalberdPlusTwo}), ErrorCode::BagFull);
    EXPECT_EQ(show()->getGoodsArr()[0]->getIsSellout(), 1);
    expectAgreement();
}

}  // namespace
}  // namespace tarno
