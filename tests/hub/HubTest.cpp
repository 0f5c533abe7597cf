/*
 * Drives the hub scene through taps and simulated server replies, and checks what the player then
 * sees: notices, red dots, a countdown and the folding bar. A test puts role or player data in
 * place, opens the hub through the fixture, and looks up widgets by name in the running scene.
 * Most replies go out on the socket broadcast, while the daily count is fed straight to a
 * ServerMessageObserver. The folded state of the bar is static and outlasts a scene, so the order
 * of taps and openings within a test matters.
 */
#include <gmock/gmock.h>

#include "ServerMessageObserver.h"
#include "activity/lottery/choujiangDlg.h"
#include "activity/rewards/onLineRewardDlg.h"
#include "dialog/Dialogs.h"
#include "engine/core/NotificationCenter.h"
#include "guide/GuideHelper.h"
#include "hub/GameSettingLayer.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/MailMessages.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"

namespace tarno {
namespace {

class Hub : public support::GameStage {
protected:
    Hub() {
        role().setRoleId(1);
        // Level 30 lies above both level gates tried below, 9 and 15, so only the test that lowers
        // the level meets them.
        role().level = 30;
        // Its pointers would cover the buttons.
        GuideHelper::getInstance()->closeGuideOptions();
    }

    // Replaces whatever scene is running, so a second call in the same test builds a fresh hub.
    // The second that follows lets the change of scene complete before a test looks for widgets.
    static void open() {
        director().replaceScene(MainScene::scene());
        run(1);
    }

    // Walks the tree depth first, parent before children, and keeps each node whose dynamic type
    // is Shown or derives from it. Presence in the tree is enough: whether the node is drawn is
    // not asked.
    template <class Shown>
    static std::vector<Shown*> allShown(Node& root = scene()) {
        std::vector<Shown*> found;
        if (auto* wanted = dynamic_cast<Shown*>(&root)) found.push_back(wanted);
        for (const auto& child : root.getChildren()) {
            const auto inside = allShown<Shown>(*child);
            found.insert(found.end(), inside.begin(), inside.end());
        }
        return found;
    }
    template <class Shown>
    static int countShown() {
        return static_cast<int>(allShown<Shown>().size());
    }

    /// The text of the notice on show, if there is one.
    static std::string notice() {
        // Only the first notice in tree order is read. With none the result is empty, which the
        // tests take as the sign that nothing was refused.
        const auto notices = allShown<OperaHintDialog>();
        return notices.empty() ? "" : widgetIn(*notices.front(), "contentLabel").getText();
    }

    // Hands a reply to whatever listens to the socket broadcast, with no connection involved, then
    // runs a tenth of a second before the caller looks at the result.
    static void answer(Msg id, Ref* record) {
        ResponseResult* result = ResponseResult::create();
        result->setAction(id);
        result->setResult(record);
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, result);
        run(0.1f);
    }
    static void answerMailList(int mails) {
        mailInfo* list = mailInfo::create();
        list->setMailNum(mails);
        answer(Msg::MailList, list);
    }
    static bool hasRedDot(std::string_view button) {
        // A null from findWidget means that there is no dot. widgetIn gives a reference instead,
        // so it does not suit a widget that may be absent.
        return findWidget(scene(), std::string(button) + "/img_red") != nullptr;
    }
};

// Each gate is tried on both sides of its limit: levels 14 and 15, levels 8 and 9, and reward
// index -1 and 0. Closed must give the refusal and open nothing; open must open the target and
// give no notice.
TEST_F(Hub, AFeatureThatIsNotOpenSaysWhyAndOpensNothing) {
    const struct {
        const char* button;
        std::function<void(bool)> makeOpen;
        std::string refusal;
        // Success shows in different ways: the first button starts a change of scene, the other
        // two put a dialog into the tree.
        std::function<bool()> opened;
    } gates[] = {
        {"jingjichangButton", [](bool open) { role().level = open ? 15 : 14; },
         formatText(Text::OpensAtLevel, 15), [] { return director().isChangingScene(); }},
        {"qiandaoButton", [](bool open) { role().level = open ? 9 : 8; }, formatText(Text::OpensAtLevel, 9),
         [] { return countShown<choujiangDlg>() == 1; }},
        {"onlineAwardButton", [](bool open) { player().setOmLineRewardIndex(open ? 0 : -1); },
         formatText(Text::OnlineRewardsTaken, 0), [] { return countShown<onLineRewardDlg>() == 1; }},
    };
    for (const auto& gate : gates) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(gate.button) + (open ? " open" : " closed"));
            // The state is set before the hub is built, and the hub is built anew for each case,
            // so a dialog or notice left by the case before is not counted.
            gate.makeOpen(open);
            // The loop variable open hides the method of that name, hence the explicit this.
            this->open();
            tapOn(gate.button);
            EXPECT_EQ(gate.opened(), open);
            EXPECT_EQ(notice(), open ? "" : gate.refusal);
        }
    }
}

TEST_F(Hub, StaminaIsBoughtOnlyOnceConfirmedAndOnlyWithTheYuanbaoToPayForIt) {
    constexpr int kBuyStamina = 109;
    player().setVipInfo(makeRef<userVipPrivilateInfo>());
    player().getVipInfo()->setBuyTiLiNum(3);
    open();
    support::SentRequests sent;
    // A balance of 20 is refused and one of 21 accepted. The refused amount comes first because
    // the record of requests spans both rounds and must still be empty when the second round
    // checks it before the confirmation.
    for (const int yuanbao : {20, 21}) {
        player().setYuanbao(yuanbao);
        tapOn("addtiLiButton");
        run(0.5f);
        EXPECT_EQ(notice(), formatText(Text::BuyStamina, 20, 100));
        EXPECT_EQ(shownText("buyNum"), "3");
        EXPECT_THAT(sent.actions(), testing::IsEmpty()) << "before the confirmation";
        tapOn("okButton");
        run(0.5f);
        if (yuanbao > 20) {
            EXPECT_THAT(sent.actions(), testing::ElementsAre(kBuyStamina));
        } else {
            EXPECT_THAT(sent.actions(), testing::IsEmpty());
            EXPECT_EQ(shownText("Label_Text"), textOf(Text::NotEnoughYuanbao));
        }
    }

    // With no purchase left, only the notice.
    player().getVipInfo()->setBuyTiLiNum(0);
    run(2);
    // Drops the purchase recorded above, so that the last check speaks of this tap alone.
    sent.forget();
    tapOn("addtiLiButton");
    run(0.5f);
    EXPECT_EQ(notice(), formatText(Text::NoStaminaPurchases, 0));
    tapOn("okButton");
    EXPECT_THAT(sent.actions(), testing::IsEmpty());
}

TEST_F(Hub, ARefusalIsToastedByTheHubAndByTheDialogOverItThoughTheDialogAskedNothing) {
    open();
    run(2);
    ASSERT_THAT(toasts(), testing::IsEmpty()) << "the notices of the requests on entry have gone";
    allShown<MainScene>().front()->addChild(GameSettingLayer::create());
    run(0.5f);
    // Neither the hub nor the settings dialog has asked to claim a task, yet the same text is
    // expected twice: one toast from each of the two layers.
    refuse(Msg::ClaimTask, kRefusal);
    EXPECT_THAT(toasts(), testing::ElementsAre(kRefusal, kRefusal));
}

TEST_F(Hub, TheBarIgnoresTapsWhileItMoves) {
    open();
    // The flag is static and can carry over from another hub, so the starting state is checked
    // before the taps are counted from it.
    ASSERT_FALSE(MainScene::mIsOptionsBtnExpand) << "the first hub starts folded";
    const Vec2 expand = widgetIn(scene(), "expandButton").getWorldBox().center();
    tap(expand);
    // No time has run since the first tap, so the bar is still moving and this tap must be
    // dropped. Had it counted, the bar would be folding back and the flag would be false below.
    // The third tap comes after the bar has settled and does fold it.
    tap(expand);
    run(0.5f);
    EXPECT_TRUE(MainScene::mIsOptionsBtnExpand);
    EXPECT_FALSE(widgetIn(scene(), "chatPanel").isDrawn()) << "the bar covers the chat";
    tap(expand);
    run(0.5f);
    EXPECT_FALSE(MainScene::mIsOptionsBtnExpand);
    EXPECT_TRUE(widgetIn(scene(), "chatPanel").isDrawn());
}

TEST_F(Hub, NewMailShowsADotOnTheMailButtonOrOnTheFoldedBar) {
    open();
    answerMailList(0);
    EXPECT_FALSE(hasRedDot("expandButton"));
    EXPECT_FALSE(hasRedDot("mailButton"));
    // Two mails give one dot with two possible places: the expand button while the bar is folded,
    // the mail button while it is unfolded. No further reply is posted below, so the hub has to
    // keep the news and place the dot again at each fold.
    answerMailList(2);
    EXPECT_TRUE(hasRedDot("expandButton")) << "folded";
    tapOn("expandButton");
    run(0.5f);
    EXPECT_FALSE(hasRedDot("expandButton"));
    EXPECT_TRUE(hasRedDot("mailButton"));
    tapOn("expandButton");
    run(0.5f);
    EXPECT_TRUE(hasRedDot("expandButton")) << "folded again";
}

TEST_F(Hub, TheDotOfTheFoldedBarStaysInThePictureWhicheverWayTheBarWasFolded) {
    // Two opposite corners inside the screen mean that the whole box is inside. The result of the
    // lookup is used without a test for null, so each call has to follow an ASSERT that the dot
    // exists.
    const auto dotIsInThePicture = [] {
        const Rect dot = findWidget(scene(), "expandButton/img_red")->getWorldBox();
        const Rect picture{{0, 0}, kScreenSize};
        return picture.contains(dot.origin()) && picture.contains({dot.right(), dot.top()});
    };
    open();
    answerMailList(2);
    ASSERT_TRUE(hasRedDot("expandButton"));
    EXPECT_TRUE(dotIsInThePicture()) << "folded as the hub opened";
    tapOn("expandButton");
    run(0.5f);
    // A hub opened with the bar unfolded turns the button the other way as it folds.
    open();
    // The static flag carries the unfolded state into this new hub, so the tap folds the bar. No
    // second mail reply is posted, yet the dot is expected again.
    tapOn("expandButton");
    run(0.5f);
    ASSERT_TRUE(hasRedDot("expandButton"));
    EXPECT_TRUE(dotIsInThePicture()) << "folded by hand";
}

TEST_F(Hub, NewsFromTheServerLightsItsMarkAndNoNewsLightsNothing) {
    // Returns a closure, so that a row holds a question to be asked after its reply has been
    // posted.
    const auto dotOn = [](const char* button) { return [button] { return hasRedDot(button); }; };
    const struct {
        const char* what;
        Msg id;
        std::function<Ref*(bool)> record;
        std::function<bool()> isLit;
    } news[] = {
        {"login reward", Msg::LoginRewardState,
         [](bool news) {
             auto* state = LoginRewardInfo::create();
             // The flag is the opposite of news: a reward already taken leaves the button without
             // its dot.
             state->setisGet(!news);
             return state;
         },
         dotOn("denglujaingli_btn")},
        {"banquet", Msg::BanquetState, [](bool news) { return KavInteger::create(news ? 1 : 0); },
         dotOn("activityButton")},
        // A chat message is news by itself.
        {"chat", Msg::ChatMessage, [](bool news) { return news ? KavInteger::create() : nullptr; },
         [] { return widgetIn(scene(), "hasMessage_tag").isDrawn(); }},
    };
    for (const auto& item : news) {
        for (const bool isNews : {false, true}) {
            SCOPED_TRACE(std::string(item.what) + (isNews ? "" : ", nothing new"));
            this->open();
            // A null record means that no reply is posted at all. The chat row needs this, since a
            // chat reply without news does not exist; its quiet case checks just the freshly
            // opened hub.
            if (Ref* record = item.record(isNews)) answer(item.id, record);
            EXPECT_EQ(item.isLit(), isNews);
        }
    }
}

TEST_F(Hub, TheOnlineRewardCountsDownFromTheServersTimeAndThenSaysItIsReady) {
    open();
    // The reply counts in milliseconds and the player's data in seconds: 185,000 becomes 185,
    // shown as 3 minutes and 5 seconds.
    answer(Msg::OnlineTime, KavInteger::create(185'000));
    EXPECT_EQ(shownText("onlineTime_label"), "03:05");
    EXPECT_EQ(player().getOnLineTime(), 185);
    run(1);
    EXPECT_EQ(shownText("onlineTime_label"), "03:04");
    EXPECT_FALSE(widgetIn(scene(), "omlinereward_huan").isDrawn());
    // A later reply replaces the countdown in progress. 1,000 milliseconds are one second, so a
    // run of 1.5 seconds passes zero, where the ready text takes the place of the clock.
    answer(Msg::OnlineTime, KavInteger::create(1'000));
    run(1.5f);
    EXPECT_EQ(shownText("onlineTime_label"), textOf(Text::OnlineRewardReady));
    EXPECT_TRUE(widgetIn(scene(), "omlinereward_huan").isDrawn());
}

TEST_F(Hub, TheDailyDotShowsWhileADailyRewardCanBeClaimed) {
    open();
    const auto isDailyDotShown = [] {
        // The dot is recognised by being a sprite at this exact position, so moving it in the
        // layout means changing this value too. The explicit failure below is needed because a
        // bare false would satisfy the checks for a hidden dot.
        constexpr Vec2 kDailyDot{70, 266};
        for (const auto& child : TopLayer::sCurrTopLayer->getChildren()) {
            if (dynamic_cast<Sprite*>(child.get()) && child->getPosition() == kDailyDot)
                return child->isDrawn();
        }
        ADD_FAILURE() << "no daily dot";
        return false;
    };
    // The replies go straight to this observer, which keeps the count of claimable tasks that the
    // dot follows.
    const RefPtr<ServerMessageObserver> observer = ServerMessageObserver::create();
    const auto hear = [&](Msg id, Ref* record) {
        ResponseResult* result = ResponseResult::create();
        result->setAction(id);
        result->setResult(record);
        observer->messageReceived(nullptr, result);
        run(0.1f);
    };
    // The task number is set apart from the list, so a reply can disagree with its own entries, as
    // the last one does with 0 tasks and one entry.
    const auto dailyState = [](int taskNumber, std::vector<int> states) {
        DailyInfo* daily = DailyInfo::create();
        daily->setTaskNum(taskNumber);
        RefVector<DailyInfoGet> tasks;
        for (const int state : states) tasks.emplace_back(DailyInfoGet::create())->setIsFinish(state);
        daily->setTaskInfo(tasks);
        return daily;
    };
    EXPECT_FALSE(isDailyDotShown());
    // State 1 marks a task that can be claimed, so 1, 0, 1 counts two. Each successful claim takes
    // one off, and the dot goes when the count passes from 1 to 0.
    hear(Msg::DailyActivityState, dailyState(3, {1, 0, 1}));
    EXPECT_TRUE(isDailyDotShown()) << "two to claim";
    hear(Msg::ClaimDailyActivity, SuccessReceiveInfo::create());
    EXPECT_TRUE(isDailyDotShown()) << "one to claim";
    hear(Msg::ClaimDailyActivity, SuccessReceiveInfo::create());
    EXPECT_FALSE(isDailyDotShown()) << "all claimed";
    hear(Msg::DailyActivityState, dailyState(1, {1}));
    EXPECT_TRUE(isDailyDotShown());
    hear(Msg::DailyActivityState, dailyState(0, {1}));
    EXPECT_FALSE(isDailyDotShown()) << "no tasks, whatever is listed";
}

// Our server always says that the claim was today's; a claim that says otherwise leaves the button's dot.
TEST_F(Hub, TheSignInRewardsDotGoesOnlyWithAClaimThatCountsForToday) {
    for (const bool countsForToday : {false, true}) {
        SCOPED_TRACE(countsForToday);
        open();
        const auto nothingClaimed = [] {
            auto* state = LoginRewardInfo::create();
            state->setisGet(0);
            state->setLoginDay(0);
            return state;
        };
        answer(Msg::LoginRewardState, nothingClaimed());
        ASSERT_TRUE(hasRedDot("denglujaingli_btn"));
        press("denglujaingli_btn");
        // The same reply is posted again because the press has just opened the reward dialog,
        // which was not there to hear the first one.
        answer(Msg::LoginRewardState, nothingClaimed());
        press("item_panel_1/btn_get");
        auto* claim = LoginRewardItem::create();
        // Both rounds claim day 0, the login day of the replies above, so this flag alone decides
        // whether the dot stays.
        claim->setIsGet(countsForToday);
        claim->setDay(0);
        answer(Msg::ClaimLoginReward, claim);
        EXPECT_EQ(hasRedDot("denglujaingli_btn"), !countsForToday);
    }
}

}  // namespace
}  // namespace tarno
