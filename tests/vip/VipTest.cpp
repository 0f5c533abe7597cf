/*
 * Drives the VIP dialogs on a test stage with made-up server answers and checks what the player
 * sees and is credited. Answers pass through the message observer and then the notification
 * centre, so both the player's data and the open dialogs can react. The dialogs showing VIP
 * progress or gifts are given the paid total first and, where gifts matter, the claim state next,
 * before their widgets are read. Claim tests also record the outgoing requests, to tell a refused
 * press from one that reached the server.
 */
#include <gmock/gmock.h>

#include "ServerMessageObserver.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/ShopMessages.h"
#include "tests/support/GameStage.h"
#include "vip/VipKit.h"
#include "vip/chongZhiDlg.h"
#include "vip/shouchongDlg.h"
#include "vip/vipIntroduce.h"

namespace {
using namespace tarno;

// Gives the stage's player an empty VIP record up front, because vip() dereferences it without a
// check. Each test sets the level and allowances it needs on that record.
class Vip : public support::GameStage {
protected:
    Vip() { player().setVipInfo(makeRef<userVipPrivilateInfo>()); }

    static userVipPrivilateInfo& vip() { return *player().getVipInfo(); }

    // The observer gets the answer before the broadcast goes out, so listeners run after it has
    // handled the result. The record may be null, which stands for an answer without content.
    static void reply(Msg id, Ref* record) {
        ResponseResult* result = ResponseResult::create();
        result->setAction(id);
        result->setResult(record);
        ServerMessageObserver::getInstance()->messageReceived(nullptr, result);
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, result);
    }

    static void paid(int packageId, int vipLevel) {
        auto* receipt = chongzhiBean::create();
        receipt->setId(packageId);
        receipt->setMyVipLevel(vipLevel);
        reply(Msg::Recharge, receipt);
    }

    // The member pointer chooses which allowance is read from the level's row. The row must exist,
    // since the lookup result is dereferenced at once; level 0 is asked for too.
    static int allowance(int level, int (vipNumConfig::*of)() const) {
        return (tables().getVipNumConfigDictionary().get(level)->*of)();
    }
};

TEST_F(Vip, APaymentCountsWithTheRechargeDialogClosedAndARiseAddsTheNewLevelsAllowances) {
    struct Case {
        int before, after, levelAfter;
    };
    // The cases are a rise, an unchanged level, an answer below the current level, and a jump over
    // several levels. The third must leave the player at 4 rather than lower him to 2.
    for (const auto [before, after, levelAfter] :
         {Case{2, 4, 4}, Case{4, 4, 4}, Case{4, 2, 4}, Case{0, 6, 6}}) {
        vip().setVipLevel(before);
        vip().setBuyTiLiNum(1);
        vip().setJingjichangNum(1);
        player().setYuanbao(0);
        chongZhiDlg* dialog = scene().add(chongZhiDlg::create());
        // The dialog is opened and gone again before the payment arrives, so the credit cannot
        // depend on it still being there.
        dialog->removeMe();
        run(kFrame);

        paid(3, after);
        const chongZhiConfig& package = *tables().getChogZhiDictionary().get(3);
        EXPECT_EQ(player().getYuanbao(), package.getYuanBao() + package.getExtraYUanbao());
        EXPECT_EQ(vip().getVipLevel(), levelAfter);
        // For an answer below the current level, both allowances are taken from the same row and
        // the expected gain is zero. On a rise from 2 to 4, the one remaining purchase grows by
        // the difference between rows 4 and 2, not by the whole of row 4.
        const int to = std::max(before, after);
        EXPECT_EQ(vip().getBuyTiLiNum(), 1 + allowance(to, &vipNumConfig::getTiliBuyNum) -
                                             allowance(before, &vipNumConfig::getTiliBuyNum))
            << before << " to " << after;
        EXPECT_EQ(vip().getJingjichangNum(), 1 + allowance(to, &vipNumConfig::getJingjiChangNum) -
                                                 allowance(before, &vipNumConfig::getJingjiChangNum));
    }
}

TEST_F(Vip, TheRechargeDialogShowsWhatIsLeftToPayForTheNextLevel) {
    struct Case {
        int level, paid;
        std::string next, left;
        int percent;
    };
    // The bar shows the paid sum against the next level's total: 40 paid and 60 missing make 40 of
    // 100, and 1500 with 500 missing make 75 percent. At level 6 there is no next level, so the
    // texts stay at vip6 with 0 left, and the panel is hidden.
    for (const auto& [level, paid, next, left, percent] :
         {Case{0, 0, "vip1", "Pay 6 more to reach", 0}, Case{2, 40, "vip3", "Pay 60 more to reach", 40},
          Case{5, 1500, "vip6", "Pay 500 more to reach", 75},
          Case{6, 2500, "vip6", "Pay 0 more to reach", 100}}) {
        SCOPED_TRACE(level);
        chongZhiDlg* dialog = scene().add(chongZhiDlg::create());
        auto* standing = LookMyVipPay::create();
        standing->setMyVipLevel(level);
        standing->setMyPayMoney(paid);
        reply(Msg::PaidTotal, standing);
        run(kFrame);
        // Without a VIP level there is no current level to show.
        EXPECT_EQ(widgetIn(*dialog, "nowLevelLabel").isVisible(), level != 0);
        Widget& panel = widgetIn(*dialog, "showPanel");
        EXPECT_EQ(panel.isVisible(), level != 6);
        EXPECT_EQ(widgetIn(panel, "nextLevelLabel").isVisible(), level != 6);
        EXPECT_EQ(widgetIn(panel, "Label_5").getText(), next);
        EXPECT_EQ(widgetIn(panel, "Label_3").getText(), left);
        EXPECT_EQ(widgetIn<LoadingBar>(panel, "loadingBar").getPercent(), percent);
        dialog->removeMe();
        run(kFrame);
    }
}

TEST_F(Vip, ThePagesOfAPlayerWithoutVipStartAtTheFirstLevelAndTheArrowsStopAtTheEnds) {
    // Level 0 has no page of its own, so the first page must open instead.
    vip().setVipLevel(0);
    vipIntroduce* pages = scene().add(vipIntroduce::create());
    reply(Msg::PaidTotal, LookMyVipPay::create());
    reply(Msg::VipGiftState, VipGiftInitReceiveInfo::create());
    run(1);
    // Checks title and arrows together: the left arrow is dead on page 1, the right one on page 6,
    // and both work in between.
    const auto shows = [&](int level) {
        EXPECT_EQ(widgetIn(*pages, "libaoLabel").getText(), formatText(Text::VipGiftTitle, level));
        EXPECT_EQ(widgetIn(*pages, "jiantou_left").isTouchable(), level > 1) << level;
        EXPECT_EQ(widgetIn(*pages, "jiantou_right").isTouchable(), level < 6) << level;
    };
    shows(1);
    for (int level = 2; level <= 6; ++level) {
        // Each tap is followed by a second of running time, so that the page has turned before it
        // is read.
        tapOn("jiantou_right");
        run(1);
        shows(level);
    }
    EXPECT_EQ(widgetIn<PageView>(*pages, "PageView").getPageCount(), 6);
    tapOn("jiantou_left");
    run(1);
    shows(5);
}

TEST_F(Vip, TheFirstRechargeGiftIsClaimableOnlyUnclaimedAndFromVipOne) {
    struct Case {
        int level;
        std::vector<int> claimed;
        bool claimable;
    };
    // Having claimed gifts 2 and 3 does not block this one; only its own id in the list does.
    // Level 0 fails even with nothing claimed.
    for (const auto& [level, claimed, claimable] :
         {Case{0, {}, false}, Case{1, {}, true}, Case{3, {2, 3}, true},
          Case{3, {kFirstRechargeGiftId}, false}}) {
        vip().setVipLevel(level);
        shouchongDlg* dialog = scene().add(shouchongDlg::create());
        auto* state = VipGiftInitReceiveInfo::create();
        state->setClaimedIds(claimed);
        reply(Msg::PaidTotal, LookMyVipPay::create());
        reply(Msg::VipGiftState, state);
        run(kFrame);
        const Widget& button = widgetIn(*dialog, "lingqu_btn");
        EXPECT_EQ(button.isTouchable(), claimable) << level;
        EXPECT_EQ(button.isBright(), claimable) << level;
        dialog->removeMe();
        run(kFrame);
    }
}

TEST_F(Vip, ALevelGiftIsAskedForFromItsOwnLevelAndCreditsWhatTheAnswerNames) {
    constexpr int kGiftLevel = 5;
    // One level below the gift, exactly on it, and one above, so that both sides of the boundary
    // are covered.
    for (const int level : {kGiftLevel - 1, kGiftLevel, kGiftLevel + 1}) {
        SCOPED_TRACE(testing::Message() << "VIP " << level);
        vip().setVipLevel(level);
        player().setGold(0);
        player().setYuanbao(0);
        vipIntroduce* pages = scene().add(vipIntroduce::create());
        reply(Msg::PaidTotal, LookMyVipPay::create());
        reply(Msg::VipGiftState, VipGiftInitReceiveInfo::create());
        run(1);
        // The pages open on the player's own level.
        const std::string wanted = formatText(Text::VipGiftTitle, kGiftLevel);
        // From level 6 the wanted page lies to the left, from level 4 to the right, and from level
        // 5 no turn is needed.
        const char* arrow = level > kGiftLevel ? "jiantou_left" : "jiantou_right";
        // The limit of six turns ends the loop if the title does not turn up; the assertion after
        // it then reports the failure.
        for (int turns = 0; turns < 6 && widgetIn(*pages, "libaoLabel").getText() != wanted; ++turns) {
            tapOn(arrow);
            run(1);
        }
        ASSERT_EQ(widgetIn(*pages, "libaoLabel").getText(), wanted);
        // Recording starts after the pages are open, so that only what the press itself sends is
        // compared.
        const support::SentRequests sent;
        const Vec2 claim = widgetIn(*pages, "lingqu_btn").getWorldBox().center();
        director().touchBegan(claim);
        director().touchEnded(claim);
        const bool isAllowed = level >= kGiftLevel;
        EXPECT_EQ(sent.actions(),
                  isAllowed ? std::vector{static_cast<int>(Msg::ClaimVipGift)} : std::vector<int>{});
        // Amounts of the answer's own, not the table's.
        auto* gift = getVipGiftInfo::create();
        gift->setGoldNum(123);
        gift->setYuanbaoNum(7);
        if (isAllowed) reply(Msg::ClaimVipGift, gift);
        run(0.1f);
        // The notice exists only when the level is too low, so the lookup may come back null and
        // counts as empty text.
        const Widget* notice = findWidget(*pages, "contentLabel");
        EXPECT_EQ(notice ? notice->getText() : "",
                  isAllowed ? "" : formatText(Text::VipLevelTooLow, kGiftLevel));
        // At level 4 no answer is sent, and both balances must still be at the zero set above.
        EXPECT_EQ(player().getGold(), isAllowed ? 123 : 0);
        EXPECT_EQ(player().getYuanbao(), isAllowed ? 7 : 0);
        pages->removeFromParent();
        run(kFrame);
    }
}

TEST_F(Vip, ARefusedPaymentOrLevelGiftCreditsNothingAndTheGiftMayBeAskedAgain) {
    vip().setVipLevel(5);
    vip().setBuyTiLiNum(1);
    player().setGold(0);
    player().setYuanbao(0);
    chongZhiDlg* dialog = scene().add(chongZhiDlg::create());
    run(0.3f);
    // A null record is the refused payment: yuanbao, level and remaining purchases must all keep
    // the values set at the start.
    reply(Msg::Recharge, nullptr);
    EXPECT_EQ(player().getYuanbao(), 0);
    EXPECT_EQ(vip().getVipLevel(), 5);
    EXPECT_EQ(vip().getBuyTiLiNum(), 1);
    dialog->removeMe();
    run(kFrame);

    vipIntroduce* pages = scene().add(vipIntroduce::create());
    reply(Msg::PaidTotal, LookMyVipPay::create());
    reply(Msg::VipGiftState, VipGiftInitReceiveInfo::create());
    run(1);
    ASSERT_EQ(widgetIn(*pages, "libaoLabel").getText(), formatText(Text::VipGiftTitle, 5));
    const Widget& claim = widgetIn(*pages, "lingqu_btn");
    // Every call records afresh, so its result holds the requests of that one press and the two
    // claims can be compared separately.
    const auto sentByClaim = [&] {
        const support::SentRequests sent;
        support::GameStage::press(claim);
        return sent.actions();
    };
    ASSERT_EQ(sentByClaim(), std::vector{static_cast<int>(Msg::ClaimVipGift)});
    // The refusal must show its text and credit nothing, yet leave the button usable for the
    // second press below.
    refuse(Msg::ClaimVipGift, kRefusal);
    EXPECT_EQ(player().getGold(), 0);
    EXPECT_EQ(player().getYuanbao(), 0);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    EXPECT_EQ(sentByClaim(), std::vector{static_cast<int>(Msg::ClaimVipGift)}) << "and may be tried again";
}

TEST_F(Vip, TheFirstRechargeGiftCreditsOnlyWhatItsAnswerNamesAboveNothingAndARefusalLetsItBeAskedAgain) {
    constexpr int kSouls = 411001;
    player().setPackageNum(100);
    vip().setVipLevel(1);
    struct Case {
        int gold, yuanbao, prestige, stamina, souls;
        bool isRefused;
    };
    // Negative amounts must not take anything away, zeros must change nothing, and the last case
    // carries large amounts that must not arrive because the claim is refused.
    for (const auto& [gold, yuanbao, prestige, stamina, souls, isRefused] :
         {Case{-5, 0, 1, 3, 2, false}, Case{1, -1, 0, 0, 0, false}, Case{50, 50, 50, 50, 5, true}}) {
        SCOPED_TRACE(testing::Message() << gold << " gold, " << yuanbao << " yuanbao, " << prestige
                                        << " prestige, " << stamina << " stamina, refused " << isRefused);
        // Starting from 100 rather than 0 makes a wrongly applied negative amount visible: -5
        // would leave 95.
        player().setGold(100);
        player().setYuanbao(100);
        player().setShengwanZhi(100);
        player().setTili(100);
        userManager().setNormalItemNum(kSouls, 0);
        shouchongDlg* dialog = scene().add(shouchongDlg::create());
        reply(Msg::PaidTotal, LookMyVipPay::create());
        reply(Msg::VipGiftState, VipGiftInitReceiveInfo::create());
        run(kFrame);
        support::SentRequests sent;
        press(widgetIn(*dialog, "lingqu_btn"));
        EXPECT_EQ(sent.actions(), std::vector{static_cast<int>(Msg::ClaimVipGift)});
        auto* gift = getVipGiftInfo::create();
        gift->setGoldNum(gold);
        gift->setYuanbaoNum(yuanbao);
        gift->setShengwangNum(prestige);
        gift->setTiliNum(stamina);
        RefVector<Item> items;
        // With no souls the answer carries an empty item list instead of an item with amount 0.
        if (souls > 0) items.push_back(Item::createById(kSouls, souls, "souls"));
        gift->setitemArr(items);
        if (isRefused) {
            refuse(Msg::ClaimVipGift, kRefusal);
        } else {
            reply(Msg::ClaimVipGift, gift);
            run(kFrame);
        }
        // The expected gain is 0 after a refusal and otherwise the amount with negatives raised to
        // 0, so -5 gives 0 and 3 gives 3.
        const auto credited = [&](int amount) { return isRefused ? 0 : std::max(amount, 0); };
        EXPECT_EQ(player().getGold(), 100 + credited(gold));
        EXPECT_EQ(player().getYuanbao(), 100 + credited(yuanbao));
        EXPECT_EQ(player().getShengwanZhi(), 100 + credited(prestige));
        EXPECT_EQ(player().getTili(), 100 + credited(stamina));
        EXPECT_EQ(userManager().getNormalItemNum(kSouls), credited(souls));
        const Widget& button = widgetIn(*dialog, "lingqu_btn");
        // A granted gift leaves the button dead and dimmed, while a refused one leaves it ready
        // for another try.
        EXPECT_EQ(button.isTouchable(), isRefused);
        EXPECT_EQ(button.isBright(), isRefused);
        // The refusal text must appear exactly once, and not at all in the accepted cases, which
        // run before the refused one.
        EXPECT_EQ(std::ranges::count(toasts(), kRefusal), isRefused ? 1 : 0);
        // Clearing the record separates the second press from the first, whose request would
        // otherwise still be listed.
        sent.forget();
        press(widgetIn(*dialog, "lingqu_btn"));
        EXPECT_EQ(sent.actions(),
                  isRefused ? std::vector{static_cast<int>(Msg::ClaimVipGift)} : std::vector<int>{})
            << "asked again only after a refusal";
        dialog->removeMe();
        run(3);
    }
}

}  // namespace
