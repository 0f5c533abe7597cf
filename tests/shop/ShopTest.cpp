/*
 * Plays the shop through its widgets: the cards and the hour of the next renewal, paying for new
 * goods, and buying, with the replies of the server made up by the test. Opening a shop adds the
 * dialog and then answers its refresh request with the goods to show. Later requests are sent by a
 * press, which can deliver a reply or a refusal before the next frame runs. Money and bag belong
 * to the player, who outlasts a single shop, so tests with several cases set them anew for each.
 */
#include <gmock/gmock.h>

#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "message/ShopMessages.h"
#include "shop/shopDlg.h"
#include "tests/support/GameStage.h"

namespace tarno {
namespace {

// Rows of the shop table.
constexpr int kWhiteSouls = 1, kPlainSpear = 16, kHalberdPlusTwo = 24, kPagoda = 27, kMissing = 999;
/// A row that the test adds, priced in prestige coins.
constexpr int kForPrestige = 100;
/// A row that the test adds, priced in yuanbao.
constexpr int kForYuanbao = 101;
// The second number of each goods pair. It goes through setIsSellout, yet 1 stands for goods still
// on sale and 0 for those sold out.
constexpr int kAvailable = 1, kSoldOut = 0;

class ShopTest : public support::GameStage {
protected:
    ShopTest() {
        player().setPackageNum(100);
        addRow(kForPrestige, RewardId::Prestige);
        addRow(kForYuanbao, RewardId::Yuanbao);
    }

    /// A row of the white souls' goods under another id and price currency.
    static void addRow(int id, int costType) {
        auto rows = tables().getShopConfigDictionary();
        // The row is copied, so the white souls keep their own id and currency. The price figure
        // is copied along: the added rows cost 3000 too, in another currency.
        auto row = makeRef<shopConfig>(*rows.get(kWhiteSouls));
        row->setId(id);
        row->setcostType(costType);
        rows.set(id, row);
        tables().setShopConfigDictionary(rows);
    }

    // Each pair becomes one record of goods id and flag. The slot decides the hour and day of the
    // next renewal: in these tests 1 is 12:00 today, 2 is 18:00 today and 4 is 12:00 tomorrow. The
    // cost is what the player is charged on arrival, 0 when a shop is just opened.
    static void showGoods(std::vector<std::pair<int, int>> goods, int slot, int cost = 0) {
        auto* reply = shopRefreshInfo::create();
        reply->setGoodsArr(recordsOf<shopGoods>(goods, &shopGoods::setgoodsId, &shopGoods::setIsSellout));
        reply->setTimeNow(slot);
        reply->setCost(cost);
        answer(Msg::ShopRefresh, reply);
    }

    shopDlg& open(std::vector<std::pair<int, int>> goods, int slot = 2) {
        shopDlg* shop = scene().add(shopDlg::create());
        showGoods(std::move(goods), slot);
        return *shop;
    }

    static bool showsDetail(shopDlg& shop) {
        // Only direct children are searched, as the detail dialog is added to the shop itself.
        const auto& children = shop.getChildren();
        return std::any_of(children.begin(), children.end(),
                           [](const auto& child) { return dynamic_cast<shopItemPropretyDlg*>(child.get()); });
    }
    static Widget& find(std::string_view path) { return widgetIn(scene(), path); }
    static bool shown(std::string_view path) { return find(path).isShown(); }
    /// Taps a widget. A request that the tap sends is answered by `reply` at once, ahead of the frame in
    /// which a request without a connection is refused.
    static void press(std::string_view path, const std::function<void()>& reply = {}) {
        const Vec2 point = find(path).getWorldBox().center();
        director().touchBegan(point);
        director().touchEnded(point);
        if (reply) reply();
        run(2 * kFrame);
    }

    static void renew(int cost, int slot) {
        press("refresh_btn");
        // The reply must be handed over within this press, since by its end the unanswered request
        // would have been refused.
        press("okButton", [&] { showGoods({{kWhiteSouls, kAvailable}}, slot, cost); });
    }
};

TEST_F(ShopTest, CardsShowTheirGoodsWithTheFlagZeroForSoldOut) {
    open({{kWhiteSouls, kSoldOut},
          {kPlainSpear, kAvailable},
          {kHalberdPlusTwo, kAvailable},
          {kMissing, kAvailable}});
    EXPECT_TRUE(shown("panel_0/tag_maiwangle"));
    EXPECT_FALSE(find("panel_0/bg_btn").isTouchable());
    // A stack shows its count and an improved piece its level with a plus, while the plain spear
    // shows no number at all.
    EXPECT_EQ(find("panel_0/strongNum").getText(), "5");
    EXPECT_FALSE(shown("panel_1/tag_maiwangle"));
    EXPECT_TRUE(find("panel_1/bg_btn").isTouchable());
    EXPECT_FALSE(shown("panel_1/strongNum"));
    EXPECT_EQ(find("panel_2/strongNum").getText(), "+2");
    EXPECT_EQ(find("panel_2/itemName").getText(), "Sky Halberd");
    // Goods without a row in the shop table leave their card hidden.
    EXPECT_FALSE(shown("panel_3"));
    EXPECT_EQ(find("refretimeLabel").getText(), "18:00");
    EXPECT_TRUE(shown("today_tag"));
}

TEST_F(ShopTest, NewGoodsCostFiftyYuanbaoAndTellWhetherTheNextRenewalIsTomorrow) {
    open({{kWhiteSouls, kSoldOut}});
    // One short of the price, so OK brings up the notice instead of new goods, and the 49 are
    // still there.
    userManager().yuanbaoChange(49);
    press("refresh_btn");
    press("okButton");
    EXPECT_EQ(find("contentLabel").getText(), textOf(Text::NotEnoughYuanbao));
    press("cancelButton");

    userManager().yuanbaoChange(1);
    // 49 + 1 is exactly the price of 50, which leaves 0. Slot 4 moves the renewal to tomorrow.
    renew(50, 4);
    EXPECT_EQ(player().getYuanbao(), 0);
    EXPECT_FALSE(shown("panel_0/tag_maiwangle"));
    EXPECT_EQ(find("refretimeLabel").getText(), "12:00");
    EXPECT_TRUE(shown("mingtian_tag"));
    EXPECT_FALSE(shown("today_tag"));

    // After midnight the same hour is today's.
    userManager().yuanbaoChange(50);
    renew(50, 1);
    EXPECT_EQ(find("refretimeLabel").getText(), "12:00");
    EXPECT_TRUE(shown("today_tag"));
    EXPECT_FALSE(shown("mingtian_tag"));
}

TEST_F(ShopTest, APurchaseMarksItsCardAndCreditsTheItemOfItsClassOnce) {
    struct Case {
        int row;
        int itemId;
        int itemNum;
        int gold, yuanbao;
    };
    const Case cases[] = {
        {kWhiteSouls, Item::WhiteSoul, 5, 3000, 0},
        {kHalberdPlusTwo, 214001, 3, 0, 320},
        {kPagoda, 511004, 1, 0, 600},
        {kForPrestige, Item::WhiteSoul, 5, 0, 0},
    };
    for (const Case& sale : cases) {
        SCOPED_TRACE(sale.row);
        // A new player record gives each case an empty bag. The room in the bag was set on the old
        // record and has to be set again.
        userManager().setUserInfo(makeRef<UserInfo>());
        player().setPackageNum(100);
        player().setGold(sale.gold);
        player().setYuanbao(sale.yuanbao);
        // The goods without a row take the first card, so the sale is on the second. Marking the
        // first card instead would show.
        shopDlg& shop = open({{kMissing, kAvailable}, {sale.row, kAvailable}});
        press("panel_1/bg_btn");
        auto* reply = shopBuyInfo::create();
        reply->setIdInShop(sale.row);
        reply->setKey("k1");
        reply->setIdInItem(sale.itemId);
        reply->setItemNum(sale.itemNum);
        const auto* row = tables().getShopConfigDictionary().get(sale.row);
        reply->setCostType(row->getcostType());
        reply->setCostNum(row->getcostNum());
        press("confirm_btn", [reply] {
            // The same reply arrives twice, and the second must neither charge nor credit again.
            broadcast(Msg::ShopBuy, reply);
            broadcast(Msg::ShopBuy, reply);
        });
        EXPECT_FALSE(showsDetail(shop));

        EXPECT_TRUE(shown("panel_1/tag_maiwangle"));
        EXPECT_EQ(player().getGold(), 0);
        EXPECT_EQ(player().getYuanbao(), 0);
        ASSERT_EQ(player().getUserItem().size(), 1);
        Item* item = player().getUserItem()[0];
        EXPECT_EQ(item->getId(), sale.itemId);
        EXPECT_EQ(dynamic_cast<FaBaoItem*>(item) != nullptr, sale.itemId == 511004);
        const auto* piece = dynamic_cast<EquipItem*>(item);
        const auto* stack = dynamic_cast<NormalItem*>(item);
        // A piece carries the number as its value, a stack as its count. An item that is neither
        // gives -1, which matches no case, so the pagoda has to be one of the two besides being an
        // artifact.
        EXPECT_EQ(piece ? piece->getValue() : stack ? stack->getNum() : -1, sale.itemNum);
        // The shop leaves before the next case opens, or the search by name could find its cards.
        shop.removeMe();
        run(kFrame);
    }
}

TEST_F(ShopTest, ARefusedPurchaseOrRenewalKeepsTheMoneyTheBagAndTheGoodsOnShow) {
    const struct {
        const char* what;
        const char *first, *confirm;
        Msg id;
    } refusals[] = {
        {"purchase", "panel_0/bg_btn", "confirm_btn", Msg::ShopBuy},
        {"renewal", "refresh_btn", "okButton", Msg::ShopRefresh},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.what);
        player().setGold(5000);
        player().setYuanbao(500);
        // One card is on sale, one is sold out and the renewal is at 12:00, so a refusal that
        // altered the goods would show in one of them.
        shopDlg& shop = open({{kWhiteSouls, kAvailable}, {kPlainSpear, kSoldOut}}, 4);
        run(2);
        press(each.first);
        // A refusal comes with its text and no reply object.
        press(each.confirm, [&] { broadcast(each.id, nullptr, kRefusal); });
        EXPECT_EQ(player().getGold(), 5000);
        EXPECT_EQ(player().getYuanbao(), 500);
        EXPECT_THAT(player().getUserItem(), testing::IsEmpty());
        EXPECT_FALSE(shown("panel_0/tag_maiwangle"));
        EXPECT_TRUE(find("panel_0/bg_btn").isTouchable());
        EXPECT_TRUE(shown("panel_1/tag_maiwangle"));
        EXPECT_EQ(find("refretimeLabel").getText(), "12:00");
        EXPECT_THAT(toasts(), testing::Contains(kRefusal));
        shop.removeMe();
        run(kFrame);
    }
}

TEST_F(ShopTest, GoodsThatThePlayerCannotAffordStayUnsent) {
    // One gold less than the 3000 that the white souls cost.
    player().setGold(2999);
    shopDlg& shop = open({{kWhiteSouls, kAvailable}});
    press("panel_0/bg_btn");
    press("confirm_btn");
    EXPECT_EQ(find("contentLabel").getText(), textOf(Text::NotEnoughGold));
    EXPECT_TRUE(showsDetail(shop));
}

TEST_F(ShopTest, GoodsAreBoughtFromExactlyTheirPriceInGoldAndInYuanbao) {
    const auto& rows = tables().getShopConfigDictionary();
    // Both rows have the same price and goods and differ in the currency alone.
    for (const int row : {kWhiteSouls, kForYuanbao}) {
        const int price = rows.get(row)->getcostNum();
        for (const int held : {price - 1, price, price + 1}) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", " << held << " held for " << price);
            scene().removeAllChildren();
            // The currency that the row does not ask for stays at 0, so a check of the wrong purse
            // would refuse the cases that can pay.
            player().setGold(row == kWhiteSouls ? held : 0);
            player().setYuanbao(row == kForYuanbao ? held : 0);
            open({{row, kAvailable}});
            press("panel_0/bg_btn");
            // Created after the card is pressed, so that it records what the confirm button sends.
            const support::SentRequests sent;
            press("confirm_btn");
            const bool canPay = held >= price;
            EXPECT_EQ(sent.actions(),
                      canPay ? std::vector{static_cast<int>(Msg::ShopBuy)} : std::vector<int>{});
            // The notice may be absent or merely hidden. Both are read as an empty text below,
            // which is what a purchase that goes through expects.
            const Widget* notice = findWidget(scene(), "contentLabel");
            EXPECT_EQ(
                notice && notice->isVisible() ? notice->getText() : "",
                canPay ? "" : textOf(row == kWhiteSouls ? Text::NotEnoughGold : Text::NotEnoughYuanbao));
        }
    }
}

}  // namespace
}  // namespace tarno
