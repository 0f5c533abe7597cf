/*
 * Checks the treasure house, where souls and prestige coins are exchanged for heroes and items:
 * its pages and prices, the dialog that asks before an exchange, and what a reply changes. A test
 * first fills the tables and the bag and then opens the screen, which shows what it finds. Replies
 * are written as words and go through the real message parser. They are then either applied
 * directly or delivered as the answer to a request that the test sent by tapping.
 */
#include <gmock/gmock.h>

#include "dialog/RolePtomoteDlg.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/ServerMessageParser.h"
#include "message/ShopMessages.h"
#include "net/MessageData.h"
#include "shop/AttributeDlg.h"
#include "shop/Mystery.h"
#include "tests/message/Notation.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

constexpr int kDemonMirror = 511003;
constexpr int kFirstHeroId = 900001;

class TreasureHouse : public support::GameStage {
protected:
    TreasureHouse() { player().setPackageNum(100); }

    /// Replaces the goods by `count` heroes of one quality, each a copy of a table row, at `souls` each.
    static void offerHeroes(int count, int quality = Quality::Green, int souls = 30) {
        // This table is changed here and handed back at the end. The heroes are added to the rows
        // it has, while the goods start from an empty table, which leaves the tab of items without
        // entries.
        auto heroes = tables().getAllHerosDictionary();
        const HeroInfoConfig* model = nullptr;
        for (const HeroInfoConfig* row : heroes.values()) {
            // The last row of the quality serves as the model. The hero table must have one, as
            // the model is dereferenced for each hero.
            if (row->getQuality() == quality) model = row;
        }
        Table<DuiHuanConfig> goods;
        for (int i = 0; i < count; ++i) {
            auto hero = makeRef<HeroInfoConfig>(*model);
            // Each copy gets an id of its own, counting up from the first. With the model's id
            // they would replace one another in the table, and owning one hero would mean owning
            // them all.
            hero->setId(kFirstHeroId + i);
            heroes.set(hero->getId(), hero);
            auto entry = makeRef<DuiHuanConfig>();
            entry->setId(i + 1);
            entry->setType(GoodsType::Hero);
            entry->setGoodsId(hero->getId());
            // The price is one text of soul id and amount, separated by a comma.
            entry->setNeedSoul(formatText("%d,%d", Item::soulOfQuality(quality), souls));
            entry->setImgPath(formatText("hun_%d", quality));
            goods.set(entry->getId(), entry);
        }
        tables().setAllHerosDictionary(heroes);
        tables().setPrestigeExchangeDictionary(goods);
    }

    static void giveSouls(int id, int count) {
        // The last argument is the word by which the exchange replies below name these souls when
        // they take some away.
        userManager().addItemToBackpack(Item::createById(id, count, "souls"));
    }

    // Each call puts a new screen in place of the old scene, so a test can change the bag or the
    // tables and open again to see the effect.
    Mystery& open() {
        Mystery* screen = Mystery::create(Mystery::ToHub);
        director().replaceScene(Scene::with(screen));
        run(0.1f);
        return *screen;
    }

    static PageView& heroPages() { return widgetIn<PageView>(scene(), "PageView_shenjiang_panel"); }
    static Widget& slot(int page, int index) {
        return widgetIn(*heroPages().getPage(page), formatText("goods_panel_%d", index));
    }
    static Widget& price(int page, int index) { return widgetIn(slot(page, index), "goodsPrice"); }

    static MysteryReceiveInfo& parse(const std::string& words) {
        auto message = makeRef<SmartMessageData>(Msg::Exchange, support::bodyOf(words));
        ResponseResult* result = ServerMessageParser::getInstance()->execute(message);
        auto* reply = result->as<MysteryReceiveInfo>();
        // A reply that does not parse to an exchange ends the test with the parser's own message,
        // instead of a null reference further on.
        if (!reply) throw std::runtime_error("no reply: " + result->getErrorMsg());
        return *reply;
    }
};

TEST_F(TreasureHouse, PagesHoldEightAndTheLastShowsOnlyWhatIsLeft) {
    // 17 entries fill two pages and put one on a third. 16 must not lead to an empty third page,
    // and 8 still fit on one.
    const struct { int entries, pages, lastPageSlots; } cases[] = {{17, 3, 1}, {16, 2, 8}, {8, 1, 8}};
    for (const auto& each : cases) {
        offerHeroes(each.entries);
        Mystery& screen = open();
        EXPECT_EQ(screen.getPageCount(Mystery::Heroes), each.pages) << each.entries;
        ASSERT_EQ(heroPages().getPageCount(), each.pages) << each.entries;
        for (int index = 0; index < Mystery::kPerPage; ++index) {
            // Each page has all eight slots, and those past the last entry are hidden.
            EXPECT_EQ(slot(each.pages - 1, index).isVisible(), index < each.lastPageSlots)
                << each.entries << " entries, slot " << index;
        }
        EXPECT_EQ(shownText("Label_where"), formatText("1/%d", each.pages));
    }
}

TEST_F(TreasureHouse, AnEmptyTabSaysSoAndTurnsNowhere) {
    offerHeroes(9);
    Mystery& screen = open();
    EXPECT_EQ(screen.getItemData(Mystery::Heroes, 1, 0) != nullptr, true);
    // Nine entries leave one on the second page, so index 1 there is past the end. That gives
    // null, as does a tab out of range.
    EXPECT_EQ(screen.getItemData(Mystery::Heroes, 1, 1), nullptr);
    EXPECT_EQ(screen.getItemData(Mystery::kTabs, 0, 0), nullptr);
    EXPECT_FALSE(widgetIn(scene(), "emptyLabel").isVisible());

    screen.setScorllPage(Mystery::Items);
    EXPECT_TRUE(widgetIn(scene(), "emptyLabel").isVisible());
    for (int index = 0; index < Mystery::kPerPage; ++index) {
        // An empty tab still has its first page, with all eight slots hidden.
        EXPECT_FALSE(widgetIn(*widgetIn<PageView>(scene(), "PageView_shenqi_panel").getPage(0),
                              formatText("goods_panel_%d", index))
                         .isVisible());
    }
    screen.setPage(Mystery::Items, 0);
    // The label shows the page index plus one against the number of pages, which is 0 here.
    EXPECT_EQ(shownText("Label_where"), "1/0");
}

TEST_F(TreasureHouse, SoulsShowRedUntilTheyAreEnoughAndAnOwnedHeroTakesNoTaps) {
    offerHeroes(3, Quality::Green, 30);
    giveSouls(Item::GreenSoul, 12);
    auto owned = makeRef<HeroInfo>();
    // The third hero on offer, at index 2 of the first page.
    owned->setHeroId(kFirstHeroId + 2);
    userManager().addHero(owned);
    open();
    EXPECT_EQ(price(0, 0).getText(), "12/30");
    EXPECT_EQ(price(0, 0).getColor(), colors::kRed);
    EXPECT_TRUE(slot(0, 0).isTouchable());

    // For an owned hero the price stands alone, without the souls held.
    EXPECT_EQ(price(0, 2).getText(), "30");
    EXPECT_FALSE(slot(0, 2).isTouchable());
    EXPECT_TRUE(widgetIn(slot(0, 2), "goodsPrice").getParent()->getChildByTag(4444));

    userManager().setNormalItemNum(Item::GreenSoul, 30);
    open();
    EXPECT_EQ(price(0, 0).getText(), "30/30");
    EXPECT_EQ(price(0, 0).getColor(), colors::kGreen);
}

TEST_F(TreasureHouse, SoulsTurnGreenAtExactlyThePrice) {
    offerHeroes(1, Quality::Green, 30);
    for (const auto& [held, colour] :
         {std::pair(29, colors::kRed), {30, colors::kGreen}, {31, colors::kGreen}}) {
        // Souls add up in the bag, so they are cleared first: without this the second case would
        // hold 29 + 30.
        userManager().setNormalItemNum(Item::GreenSoul, 0);
        giveSouls(Item::GreenSoul, held);
        open();
        EXPECT_EQ(price(0, 0).getText(), formatText("%d/30", held));
        EXPECT_EQ(price(0, 0).getColor(), colour) << held << " souls";
    }
}

TEST_F(TreasureHouse, AnExchangeTakesEffectOnceAndAnArtifactStaysAnArtifact) {
    player().setshengwanBi(6000);
    applyExchange(parse(std::string("1 2 'k7 ") + std::to_string(kDemonMirror) + " 1 5000"), 5000);
    // The reply names a cost of 5000 and the caller passes 5000 as well. Taken once this leaves
    // 1000, taken twice it would be -4000.
    EXPECT_EQ(player().getshengwanBi(), 1000) << "the reply's own cost is not taken again";
    ASSERT_EQ(player().getUserItem().size(), 1u);
    EXPECT_TRUE(dynamic_cast<FaBaoItem*>(player().getUserItem().front().get()));

    giveSouls(Item::WhiteSoul, 15);
    // The reply brings the hero 110004 and takes 10 of the 15 souls. The cost is 0 here, so the
    // coins stay at 1000.
    applyExchange(parse("1 1 110004 0 1 10201 'souls 411001 10"), 0);
    EXPECT_TRUE(player().getUserHeros().get(110004));
    EXPECT_EQ(userManager().getNormalItemNum(Item::WhiteSoul), 5);
    EXPECT_EQ(player().getshengwanBi(), 1000);
}

TEST_F(TreasureHouse, EachPriceIsEnoughFromItsOwnFigureAndNoSoonerAndOnlyThenAsks) {
    // The item costs 2000 prestige and 800 coins; the hero 30 green souls.
    auto item = makeRef<DuiHuanConfig>();
    item->setId(7);
    item->setType(GoodsType::Item);
    item->setGoodsId(kDemonMirror);
    item->setNeedPrestige(2000);
    item->setPrestigeCoin(800);
    offerHeroes(1, Quality::Green, 30);
    // The cases hold plain pointers, so this reference and the one to the item keep the goods
    // alive through the loop.
    const RefPtr<DuiHuanConfig> hero = tables().getPrestigeExchangeDictionary().values().front();
    struct Case {
        DuiHuanConfig* goods;
        int prestige, coins, souls;
        std::string refusal;
    };
    const std::string noPrestige = formatText(Text::NotEnoughPrestige, 2000);
    const std::string noCoins = formatText(Text::NotEnoughPrestigeCoins, 800);
    const std::string noSouls = formatText(Text::NotEnoughSouls, 30);
    // Each price is tried one below, at and one above its figure, with the other one met. The last
    // item case lacks both and expects the refusal for prestige, which is therefore checked first.
    const Case cases[] = {
        {item, 1999, 800, 0, noPrestige}, {item, 2000, 800, 0, ""}, {item, 2001, 800, 0, ""},
        {item, 2000, 799, 0, noCoins},    {item, 2000, 801, 0, ""}, {item, 1999, 799, 0, noPrestige},
        {hero, 0, 0, 29, noSouls},        {hero, 0, 0, 30, ""},     {hero, 0, 0, 31, ""},
    };
    for (const auto& [goods, prestige, coins, souls, refusal] : cases) {
        SCOPED_TRACE(testing::Message()
                     << prestige << " prestige, " << coins << " coins, " << souls << " souls");
        player().setShengwanZhi(prestige);
        player().setshengwanBi(coins);
        userManager().setNormalItemNum(Item::GreenSoul, 0);
        if (souls > 0) giveSouls(Item::GreenSoul, souls);
        // The dialogs of the case before are cleared away, or the search by name could find their
        // labels and buttons.
        scene().removeAllChildren();
        scene().addChild(AttributeDlg::create(goods));
        run(0.3f);
        tapOn("duihuan_btn");
        const std::string asked = widgetIn(scene(), "contentLabel").getText();
        if (refusal.empty()) {
            // With enough of everything the label holds the question, so it must be none of the
            // three refusals.
            EXPECT_NE(asked, noPrestige);
            EXPECT_NE(asked, noCoins);
            EXPECT_NE(asked, noSouls);
        } else {
            EXPECT_EQ(asked, refusal);
        }
        // Recording starts after the question is up, so a request listed here was sent by the OK
        // button.
        const support::SentRequests sent;
        press("okButton");
        EXPECT_EQ(sent.actions(),
                  refusal.empty() ? std::vector{static_cast<int>(Msg::Exchange)} : std::vector<int>{});
        run(0.3f);
        EXPECT_EQ(findWidget(scene(), "duihuan_btn") != nullptr, refusal.empty())
            << "a refusal closes the details, a request leaves them waiting";
        // No reply has come yet, so nothing may have been paid.
        EXPECT_EQ(player().getshengwanBi(), coins);
    }
}

// The treasure house leaves the replies to the exchange dialog over it.
TEST_F(TreasureHouse, ARefusedExchangeKeepsTheSoulsAndCoinsAndOnlyTheDialogTellsOfIt) {
    offerHeroes(1, Quality::Green, 10);
    open();
    refuse(Msg::ShopBuy, kRefusal);
    EXPECT_THAT(toasts(), testing::IsEmpty()) << "the treasure house alone tells of no refusal";
    run(2);
    giveSouls(Item::GreenSoul, 15);
    player().setshengwanBi(900);
    // Counted before the exchange, to compare with after the refusal.
    const size_t heroes = player().getUserHeros().size();
    // The way of a real exchange: the card opens the details, their button asks, and OK sends the
    // request that is then refused.
    tapOn("goods_panel_0");
    tapOn("duihuan_btn");
    press("okButton");
    refuse(Msg::Exchange, kRefusal);
    run(0.3f);
    EXPECT_EQ(userManager().getNormalItemNum(Item::GreenSoul), 15);
    EXPECT_EQ(player().getshengwanBi(), 900);
    EXPECT_EQ(player().getUserHeros().size(), heroes);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
}

TEST_F(TreasureHouse, ABoughtHerosPopupGrowsPastItsSizeInAFifthOfASecondAndSettlesInATenth) {
    offerHeroes(1, Quality::Green, 10);
    giveSouls(Item::GreenSoul, 15);
    open();
    tapOn("goods_panel_0");
    tapOn("duihuan_btn");
    press("okButton");
    answer(Msg::Exchange, &parse("1 1 110004 0 1 10201 'souls 411002 10"));
    const Node* popup = nullptr;
    // The popup is looked for among the children of the screen itself, one level below the scene.
    for (const auto& child : scene().getChildren().front()->getChildren()) {
        if (dynamic_cast<RolePtomoteDlg*>(child.get())) popup = child.get();
    }
    ASSERT_TRUE(popup);
    // From four tenths of its size, from the end of the answer's frame.
    float at = 0;
    // The times count from the answer, so each round runs only the difference, 0.1, 0.1, 0.05 and
    // 0.07 s. Growing from 0.4 to 1.2 in 0.2 s passes 0.8 halfway, and shrinking to 1 in 0.1 s
    // passes 1.1 at 0.25 s. The tolerance of 0.04 is a hundredth of a second on the way up.
    for (const auto& [seconds, scale] : {std::pair(0.1f, 0.8f), {0.2f, 1.2f}, {0.25f, 1.1f}, {0.32f, 1.f}}) {
        run(seconds - at);
        at = seconds;
        EXPECT_NEAR(popup->getScaleX(), scale, 0.04f) << "at " << seconds << " s";
    }
    EXPECT_TRUE(popup->isVisible());
}

}  // namespace
