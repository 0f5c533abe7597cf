/*
 * Opens a chapter's popup on a test stage, presses its buttons by name and checks the labels,
 * toasts, requests and player values that follow. A test first sets the player's stamina, yuanbao
 * or tries, then calls open(), which builds the popup from a list of stars. Server replies are
 * given by hand through answer() or refuse(), right after the press that sends the request.
 * Animations and delays are passed with run(), so many checks depend on the exact seconds run
 * before them. Scene and player are shared by the cases of a loop, and each case sets again what
 * it relies on.
 */
#include <gmock/gmock.h>

#include "activity/campaign/RaidPopUp.h"
#include "data/ConfigUtils.h"
#include "data/Item.h"
#include "data/Text.h"
#include "kit/Screen.h"
#include "message/CampaignMessages.h"
#include "message/FightMessages.h"
#include "message/Records.h"
#include "message/ShopMessages.h"
#include "tests/support/GameStage.h"
#include "ui/ListViews.h"
#include "user/UserInfoCache.h"

namespace {
using namespace tarno;

// A chapter and its elite twin, six missions each; the numbers are the content's.
// And a chapter of eight missions, 31 to 38.
enum : int {
    // open() adds an index to the first id, so the missions of a chapter must be numbered without
    // gaps: eight stars from kLongFirst reach 38.
    kChapter = 10,
    kEliteChapter = 20,
    kFirst = 11,
    kEliteFirst = 1011,
    kLongChapter = 50,
    kLongFirst = 31
};

// The helpers are static and work on the shared scene, so a test holds no popup of its own unless
// it needs the pointer that open() returns.
class Campaign : public support::GameStage {
protected:
    // The 120 is the figure behind the slash in "4/120". Stamina itself may stand above it, as the
    // sweep of 99 needs with 495.
    Campaign() {
        role().level = 30;
        player().setMaxTili(120);
    }

    /// The popup of a chapter whose first missions have these stars; the rest are locked.
    static RaidPopUp* open(int chapter, const std::vector<int>& stars, int selected = 0) {
        // The popup of the case before must go first, or a lookup by name could find its widgets
        // instead of the new ones.
        scene().removeAllChildren();
        auto* progress = RaidReceiveInfo::create();
        const int first = chapter == kEliteChapter  ? kEliteFirst
                          : chapter == kLongChapter ? kLongFirst
                                                    : kFirst;
        // The map is keyed by mission id: {3} for kChapter gives 11 three stars and leaves 12 to
        // 16 without an entry.
        for (size_t index = 0; index < stars.size(); ++index)
            progress->getMissionMap()[first + static_cast<int>(index)] = stars[index];
        RaidPopUp* popup = scene().add(RaidPopUp::create(chapter, progress, selected));
        // These 0.3 s also count towards whatever the popup plays on opening; the unlock test
        // subtracts them from its own wait.
        run(0.3f);
        return popup;
    }

    /// The first widget of this name that is drawn: a strip's cells clone a hidden model.
    static Widget* drawn(Node& root, std::string_view name) {
        // A hidden node ends the search for its whole subtree, so a named widget inside a hidden
        // model is not returned even if its own flag says visible.
        if (!root.isDrawn()) return nullptr;
        auto* widget = dynamic_cast<Widget*>(&root);
        if (widget && widget->getName() == name) return widget;
        for (const auto& child : root.getChildren()) {
            if (Widget* found = drawn(*child, name)) return found;
        }
        return nullptr;
    }
    static Widget& drawn(std::string_view name) {
        Widget* found = drawn(scene(), name);
        if (!found) ADD_FAILURE() << "nothing drawn is named " << name;
        // ADD_FAILURE() does not leave the function, so a reference is still owed. A fresh widget
        // lets the test run on as failed instead of dereferencing null.
        return found ? *found : *Widget::create();
    }

    /// The sweep dialog of the first mission, won with three stars, on this count.
    static void openSweep(int count) {
        open(kChapter, {3});
        press(drawn("saodang_btn"));
        run(0.5f);
        MyScrollView* wheel = nodeOf<MyScrollView>(scene());
        // An ASSERT here returns from this helper alone; the test that called it runs on with the
        // failure recorded.
        ASSERT_NE(wheel, nullptr);
        // The numbers stand 110 apart, so a count of 1 is at 0, 3 at -220 and 99 at -10780.
        // adjustScroll() then has to settle the wheel on that number, which the price label
        // confirms: 3 sweeps cost 15.
        wheel->setContentOffset({-110.f * static_cast<float>(count - 1), 0});
        wheel->adjustScroll();
        run(0.5f);
        ASSERT_EQ(shownText("Label_xiaohaotili"), formatText(Text::SweepCost, 5 * count));
        // The number in the box swells, and it is the count.
        std::vector<std::string> swollen;
        // All enlarged numbers are gathered, not just the first, so a neighbour that stays swollen
        // fails the check too. A count of 3 must read "03".
        for (const auto& number : wheel->getContainer()->getChildren()) {
            if (number->getScaleX() > 1) swollen.push_back(dynamic_cast<TextWidget&>(*number).getText());
        }
        EXPECT_THAT(swollen, testing::ElementsAre(formatText("%02d", count)));
    }

    /// Sweeps, and answers with this drop.
    static void sweepFor(int gold, int exp, const std::vector<std::pair<int, int>>& items = {}) {
        auto* drop = DropInfo::create();
        drop->setGold(gold);
        drop->setExp(exp);
        // A repeated id stays as an entry of its own; adding up the stacks is left to the screen.
        for (const auto& [id, amount] : items)
            drop->getDropItemArr().emplace_back(Item::createById(id, amount));
        // The number of items is a field apart from the array and must agree with its length.
        drop->setDropItemNum(static_cast<int>(items.size()));
        auto* reply = SaoDangRecieveInfo::create();
        reply->setDropInfo(drop);
        // Press and answer follow each other without a frame between, because a request still open
        // at the next frame would be refused.
        press("startSaodang_btn");
        answer(Msg::Sweep, reply);
    }

    /// Where the strip of missions stands.
    static float stripOffset() {
        MyTableView* strip = nodeOf<MyTableView>(scene());
        // NAN is unequal to every number and greater than none, so a missing strip fails each
        // comparison made with this value.
        return strip ? strip->getContentOffset().x : NAN;
    }

    // Depth first, the root included, and matching derived types as well. Unlike drawn(), it does
    // not ask whether the node is visible.
    template <class T>
    static T* nodeOf(Node& root) {
        if (auto* found = dynamic_cast<T*>(&root)) return found;
        for (const auto& child : root.getChildren()) {
            if (T* found = nodeOf<T>(*child)) return found;
        }
        return nullptr;
    }

    /// Runs until a request goes, so that it can be answered before the next frame refuses it.
    static void runUntilSent(const support::SentRequests& sent) {
        // The limit of 600 frames ends the loop if no request ever goes; the ASSERT after it then
        // reports that.
        for (int frame = 0; frame < 600 && sent.actions().empty(); ++frame) run(kFrame);
        ASSERT_FALSE(sent.actions().empty());
    }
};

TEST_F(Campaign, AChallengeNeedsTheMissionsStaminaAndAnEliteOneATryLeft) {
    // A normal mission costs 5 and an elite one 10, tried just below, at and just above the price.
    // Nine earlier tries do not stop a normal mission, while an elite one is refused after three.
    const struct {
        int chapter;
        int stamina;
        int triesToday;
        bool sent;
        std::optional<Text> refusal;
    } cases[] = {
        {kChapter, 4, 0, false, Text::NotEnoughStamina},
        {kChapter, 5, 0, true, {}},
        {kChapter, 6, 9, true, {}},
        {kEliteChapter, 9, 0, false, Text::NotEnoughStamina},
        {kEliteChapter, 10, 0, true, {}},
        {kEliteChapter, 11, 2, true, {}},
        {kEliteChapter, 11, 3, false, Text::NoEliteTries},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.chapter << " with " << each.stamina << " stamina, "
                                        << each.triesToday << " tries");
        player().setTili(each.stamina);
        const int mission = each.chapter == kEliteChapter ? kEliteFirst : kFirst;
        player().getMissionTiaozhanNumDic()[mission] = each.triesToday;
        open(each.chapter, {3});
        if (each.chapter == kEliteChapter) {
            // The label counts down from three: two tries made today must show "1".
            EXPECT_EQ(shownText("tianzhanNum_label"), std::to_string(3 - each.triesToday));
        }
        support::SentRequests sent;
        press(drawn("tiaozhan_btn"));
        run(0.2f);
        // Missing stamina is told in a toast, used-up tries in a dialog. An empty optional equals
        // no Text, so the cases that are sent skip both branches.
        if (each.refusal == Text::NotEnoughStamina) {
            EXPECT_THAT(toasts(), testing::ElementsAre(textOf(*each.refusal)));
        } else if (each.refusal) {
            EXPECT_EQ(shownText("contentLabel"), textOf(*each.refusal));
        }
        // The fight-start animation plays before anything is sent.
        run(3);
        EXPECT_EQ(!sent.actions().empty(), each.sent);
        // Nothing has answered the request here, so the stamina stands even where one was sent;
        // the charge comes with the reply.
        EXPECT_EQ(player().getTili(), each.stamina);
    }
}

// Our server answers a challenge with the setup of a battle that the game computes; a report of one that it
// has fought itself costs any mission the normal stamina and counts no try.
TEST_F(Campaign, AChallengesStaminaAndTryFollowTheKindOfAnswer) {
    // From 20 stamina and three tries, the battle setup takes the elite price of 10 and one try,
    // the report takes 5 and leaves all three.
    const struct {
        Msg answer;
        int staminaLeft;
        int triesLeft;
    } cases[] = {{Msg::BattleSetup, 10, 2}, {Msg::FightReport, 15, 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.answer));
        player().setTili(20);
        // The setup case leaves a counted try behind, which would otherwise lower the next case's
        // result.
        player().getMissionTiaozhanNumDic().clear();
        open(kEliteChapter, {3});
        support::SentRequests sent;
        press(drawn("tiaozhan_btn"));
        // The request goes some time after the press, once the opening animation is over, and must
        // be answered in that very frame.
        runUntilSent(sent);
        EXPECT_THAT(sent.actions(), testing::ElementsAre(static_cast<int>(Msg::CampaignBattle)));
        if (each.answer == Msg::BattleSetup) {
            answer(each.answer, AutoFightReceiveInfo::create());
        } else {
            answer(each.answer, FightReceiveInfo::create());
        }
        EXPECT_EQ(player().getTili(), each.staminaLeft);
        EXPECT_EQ(3 - player().getMissionTiaozhanNumDic()[kEliteFirst], each.triesLeft);
        run(1);
    }
}

TEST_F(Campaign, ARefusedChallengeShowsTheReasonAndMayBeTriedAgain) {
    player().setTili(20);
    open(kChapter, {3});
    // The popup is opened once, outside the loop, so the second pass shows that the same button
    // works again after a refusal.
    for (int attempt = 0; attempt < 2; ++attempt) {
        support::SentRequests sent;
        press(drawn("tiaozhan_btn"));
        runUntilSent(sent);
        refuse(Msg::CampaignBattle, "The gate is shut.");
        EXPECT_THAT(toasts(), testing::Contains("The gate is shut."));
        EXPECT_EQ(player().getTili(), 20);
        run(2);
    }
}

TEST_F(Campaign, ASweepNeedsFiveStaminaForEachOfItsCount) {
    // The price is 5 times the count: 5 for one sweep and 495 for 99, each tried with one less,
    // exactly enough and one more.
    const struct {
        int count;
        int stamina;
        bool sent;
    } cases[] = {{1, 4, false},    {1, 5, true},    {1, 6, true},
                 {99, 494, false}, {99, 495, true}, {99, 496, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.count << " with " << each.stamina);
        player().setTili(each.stamina);
        openSweep(each.count);
        support::SentRequests sent;
        press("startSaodang_btn");
        EXPECT_EQ(!sent.actions().empty(), each.sent);
        run(kFrame);
        // testing::Value turns the match into a bool, so the check holds both ways: the toast must
        // appear when nothing was sent and must be absent when something was.
        EXPECT_EQ(testing::Value(toasts(), testing::Contains(textOf(Text::NotEnoughStamina))), !each.sent);
        run(1);
    }
}

// Our server's drops are whole multiples of the count; a share that does not divide still ends on the total.
TEST_F(Campaign, ASweepHandsOutASharePerSecondAndEndsOnTheTotals) {
    player().setTili(20);
    openSweep(3);
    sweepFor(7, 10);
    EXPECT_EQ(player().getTili(), 5) << "all is taken with the reply";
    EXPECT_EQ(player().getGold(), 7);
    // The seconds are steps, not totals: the checks fall at 0.9, 1.1, 1.9 and 2.1 s, on either
    // side of each full second. Gold of 7 over three sweeps gives shares of 2, so the label reads
    // 2, then 4, and the last round goes straight to 7 instead of 6. Experience of 10 likewise
    // starts at 3 and ends on 10, not 9.
    const std::vector<std::pair<float, std::string>> steps = {
        {0.9f, "2"}, {0.2f, "4"}, {0.8f, "4"}, {0.2f, "7"}};
    ASSERT_EQ(shownText("coinNum"), "2");
    EXPECT_EQ(shownText("expNum"), "3");
    EXPECT_EQ(shownText("Label_cishu"), formatText(Text::SweepRound, 1));
    for (const auto& [seconds, coins] : steps) {
        // Checked before each step, so the button must stay locked until at least 1.9 s, while the
        // last share is still to come.
        EXPECT_FALSE(widgetIn(scene(), "confirm_btn").isTouchable());
        run(seconds);
        EXPECT_EQ(shownText("coinNum"), coins) << "after " << seconds;
    }
    EXPECT_EQ(shownText("expNum"), "10");
    EXPECT_EQ(shownText("Label_cishu"), formatText(Text::SweepRound, 3));
    EXPECT_EQ(shownText("restTime"), "00:00:00");
    EXPECT_TRUE(widgetIn(scene(), "confirm_btn").isTouchable());
}

TEST_F(Campaign, ASingleSweepEndsAtOnce) {
    player().setTili(5);
    openSweep(1);
    sweepFor(300, 40);
    // No run() stands between the reply and these checks: with one round the first share is the
    // whole drop and the button opens at once.
    EXPECT_EQ(shownText("coinNum"), "300");
    EXPECT_EQ(shownText("expNum"), "40");
    EXPECT_TRUE(widgetIn(scene(), "confirm_btn").isTouchable());
    EXPECT_EQ(player().getTili(), 0);
}

// Our server rolls each entry once a sweep; stacks of one item are summed however they come, and each item
// stands a fixed step right of the one before.
TEST_F(Campaign, ASweepsItemsAreSummedPerItemAndSetOutInARow) {
    player().setTili(10);
    openSweep(2);
    constexpr int kGear = 211001;
    // The stacks come interleaved, so adding up only neighbours would give four cells. The sums
    // are 2 + 3 = 5 stones and 1 + 1 = 2 of the gear.
    sweepFor(0, 0, {{Item::StrengthenStone, 2}, {kGear, 1}, {Item::StrengthenStone, 3}, {kGear, 1}});
    std::vector<const Node*> cells;
    for (const auto& child : widgetIn(scene(), "itemPanel").getChildren()) {
        // Only drawn cells count; a hidden one of the same name would upset both the number and
        // the positions.
        if (child->isDrawn() && child->getName() == "rewardItem") cells.push_back(child.get());
    }
    ASSERT_EQ(cells.size(), 2u);
    const auto nameOf = [](int id) { return ConfigUtils::getItemConfigById(id)->getName(); };
    EXPECT_EQ(widgetIn(const_cast<Node&>(*cells[0]), "itemName").getText(),
              nameOf(Item::StrengthenStone) + " X 5");
    EXPECT_EQ(widgetIn(const_cast<Node&>(*cells[1]), "itemName").getText(), nameOf(kGear) + " X 2");
    EXPECT_EQ(cells[0]->getPosition(), Vec2(62, 23));
    // The step from one item to the next is 104: 62 + 104 = 166.
    EXPECT_EQ(cells[1]->getPosition(), Vec2(166, 23));
    // The stones must also have reached the player's bag, not just the labels.
    EXPECT_EQ(userManager().getNormalItemNum(Item::StrengthenStone), 5);
}

TEST_F(Campaign, ARefusedSweepShowsTheReasonAndTakesNothing) {
    player().setTili(10);
    openSweep(2);
    press("startSaodang_btn");
    refuse(Msg::Sweep, "Not won yet.");
    EXPECT_THAT(toasts(), testing::Contains("Not won yet."));
    EXPECT_EQ(player().getTili(), 10);
    EXPECT_EQ(player().getMissionTiaozhanNumDic()[kFirst], 0);
    // After the refusal the view of a running sweep must not be up, and the start button must be
    // there for another try.
    EXPECT_EQ(findWidget(scene(), "SaodangIng"), nullptr);
    EXPECT_TRUE(widgetIn(scene(), "startSaodang_btn").isDrawn());
}

// The current mission is the one before the first that is not open; from the sixth on, the strip turns so
// that it stands fifth.
TEST_F(Campaign, ThePopupOpensOnTheCurrentMissionAndTurnsTheStripFromTheSixth) {
    // With five cells on show, the offset is -140 for each open mission beyond the fifth: six give
    // -140 and eight give -420.
    const struct {
        size_t open;
        float offset;
    } cases[] = {{1, 0}, {5, 0}, {6, -140}, {7, -280}, {8, -420}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.open);
        open(kLongChapter, std::vector<int>(each.open, 1), RaidPopUp::kCurrentMission);
        const MissionConfig& current = *ConfigUtils::getMissionConfig(kLongFirst + int(each.open) - 1);
        const Widget* challenge = drawn(scene(), "tiaozhan_btn");
        ASSERT_NE(challenge, nullptr);
        // The name is read beside the drawn challenge button, since a search from the scene could
        // find the label of another cell.
        EXPECT_EQ(widgetIn(*challenge->getParent(), "Label_missionName").getText(), current.getName());
        EXPECT_EQ(stripOffset(), each.offset);
    }
}

TEST_F(Campaign, AnArrowMovesTheStripOneMissionAndWaitsHalfASecondForTheNext) {
    open(kLongChapter, std::vector<int>(8, 1), 0);
    ASSERT_EQ(stripOffset(), 0);
    press("jiantou_right");
    // The second press comes 0.25 s after the first, inside the half second, and must be dropped.
    // At 0.55 s the strip stands at -140; had the press counted, it would be heading for -280.
    run(0.25f);
    press("jiantou_right");
    EXPECT_GT(stripOffset(), -140) << "still on its way";
    run(0.3f);
    EXPECT_EQ(stripOffset(), -140) << "the second press came too soon";
    press("jiantou_right");
    // A run of 0.6 s outlasts both the move and the wait, so the next press is accepted.
    run(0.6f);
    EXPECT_EQ(stripOffset(), -280);
    press("jiantou_right");
    run(0.6f);
    EXPECT_EQ(stripOffset(), -420) << "the strip of eight ends with five on show";
    EXPECT_FALSE(isOnShow("jiantou_right"));
    press("jiantou_left");
    run(0.6f);
    EXPECT_EQ(stripOffset(), -280);
}

// Stamina bought from the popup: the purchases left, the price of 20 that must be exceeded, and the
// totals that the reply gives, which our server always makes 100 more for 20 less.
TEST_F(Campaign, StaminaIsBoughtWhileAPurchaseIsLeftForMoreThanTwentyYuanbao) {
    // `asked` means that the offer is shown, `sent` that confirming it sends a request. Exactly 20
    // yuanbao is still too little; 21 is enough.
    const struct {
        int purchases, yuanbao;
        bool asked, sent;
    } cases[] = {{0, 100, false, false}, {1, 20, true, false}, {1, 21, true, true}, {2, 22, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.purchases << " purchases, " << each.yuanbao << " yuanbao");
        // Each case needs its own object, because a successful purchase lowers the count in it.
        // The test keeps the reference and reads that count back at the end.
        auto vip = makeRef<userVipPrivilateInfo>();
        vip->setBuyTiLiNum(each.purchases);
        player().setVipInfo(vip);
        player().setYuanbao(each.yuanbao);
        player().setTili(4);
        open(kChapter, {3});
        press("tiliAdd_btn");
        run(0.3f);
        // With no purchase left, the same label holds the refusal instead of the offer, and there
        // is nothing to confirm.
        if (!each.asked) {
            EXPECT_EQ(shownText("contentLabel"), formatText(Text::NoStaminaPurchases, 0));
            continue;
        }
        EXPECT_EQ(shownText("contentLabel"), formatText(Text::BuyStamina, 20, 100));
        EXPECT_EQ(shownText("buyNum"), std::to_string(each.purchases));
        support::SentRequests sent;
        press("okButton");
        EXPECT_EQ(!sent.actions().empty(), each.sent);
        if (!each.sent) {
            run(0.2f);
            EXPECT_THAT(toasts(), testing::Contains(textOf(Text::NotEnoughYuanbao)));
            continue;
        }
        auto* totals = buyTiLiReceiveInfo::create();
        // The reply carries new totals, not amounts to add. A screen that reckoned for itself
        // would get 4 + 100 = 104 stamina, and 21 - 20 = 1 yuanbao in the third case, instead of
        // 250 and 3.
        totals->setTiLi(250);
        totals->setYuanbao(3);
        answer(Msg::BuyStamina, totals);
        run(0.2f);
        EXPECT_EQ(player().getTili(), 250);
        EXPECT_EQ(player().getYuanbao(), 3);
        EXPECT_EQ(vip->getBuyTiLiNum(), each.purchases - 1);
        EXPECT_EQ(shownText("tiliNum"), "250/120");
    }
}

TEST_F(Campaign, ARefusedPurchaseLeavesTheStaminaAndThePurchases) {
    auto vip = makeRef<userVipPrivilateInfo>();
    // Two purchases and 50 yuanbao pass the popup's own checks, so the request really goes and the
    // refusal is the server's.
    vip->setBuyTiLiNum(2);
    player().setVipInfo(vip);
    player().setYuanbao(50);
    player().setTili(4);
    open(kChapter, {3});
    press("tiliAdd_btn");
    run(0.3f);
    press("okButton");
    refuse(Msg::BuyStamina, "The store is shut.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("The store is shut."));
    EXPECT_EQ(player().getTili(), 4);
    EXPECT_EQ(player().getYuanbao(), 50);
    EXPECT_EQ(vip->getBuyTiLiNum(), 2);
    EXPECT_EQ(shownText("tiliNum"), "4/120");
}

// The left arrow shows once the strip has moved more than half a cell, the right one while more than half a
// cell is left to come.
TEST_F(Campaign, TheArrowsShowWhileMoreThanHalfACellLiesBeyondTheirSide) {
    open(kLongChapter, std::vector<int>(8, 1), 0);
    MyTableView* strip = nodeOf<MyTableView>(scene());
    ASSERT_NE(strip, nullptr);
    // Five cells of 140 fill 700 and eight take 1120, so the strip ends at -420.
    const float last = 700 - 140 * 8;
    const struct {
        // Half a cell is 70: the left arrow is still hidden at -70 and shows at -71. At the other
        // end the right one shows at -349, with 71 to come, and is gone at -350.
        float offset;
        bool left, right;
    } cases[] = {{0, false, true},        {-70, false, true},       {-71, true, true},
                 {last + 71, true, true}, {last + 70, true, false}, {last, true, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offset);
        strip->setContentOffset({each.offset, 0});
        // The arrows follow the offset on the next frame, not inside setContentOffset().
        run(kFrame);
        EXPECT_EQ(isOnShow("jiantou_left"), each.left);
        EXPECT_EQ(isOnShow("jiantou_right"), each.right);
    }
}

// A mission newly opened by a win is unlocked before the player's eyes: 31 frames for a small one and 33 for
// a boss, a thirtieth of a second each, at the cell's place.
TEST_F(Campaign, ANewlyOpenedMissionPlaysItsUnlockAtThirtyFramesASecond) {
    const struct {
        size_t open;
        int frames;
    } cases[] = {{2, 31}, {3, 33}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.open);
        // The flag is cleared once the unlock has played, so each case must raise it again.
        UserInfoCache::getInstance()->setisNewVictory(true);
        std::vector<int> stars(each.open, 3);
        // The last mission is open but has no stars yet. As the next one has no entry, it is also
        // the current mission, the one whose unlock plays.
        stars.back() = -1;
        RaidPopUp* popup = open(kChapter, stars, RaidPopUp::kCurrentMission);
        // The animation is looked for as a plain Sprite directly under the popup; widgets are left
        // out because the popup's ordinary parts are widgets too. It is searched anew each time,
        // since a kept pointer could outlive the node.
        const auto unlock = [popup]() -> const Node* {
            for (const auto& child : popup->getChildren()) {
                if (dynamic_cast<const Sprite*>(child.get()) && !dynamic_cast<const Widget*>(child.get()))
                    return child.get();
            }
            return nullptr;
        };
        ASSERT_NE(unlock(), nullptr);
        const Vec2 cell = widgetIn(*popup, "tablePanel").getPosition();
        // Relative to the panel, the second cell's animation stands at x = 140 + 72 = 212 and the
        // third's at 352.
        EXPECT_EQ(unlock()->getPosition(), cell + Vec2(static_cast<float>(each.open - 1) * 140 + 72, 146));
        // 31 frames last 1.03 s, of which open() has already run 0.3. This stops about 0.1 s
        // before the end, and the 0.2 s that follow pass it by as much.
        run(each.frames / 30.f - 0.3f - 0.1f);
        EXPECT_NE(unlock(), nullptr) << "still playing";
        run(0.2f);
        EXPECT_EQ(unlock(), nullptr);
        EXPECT_FALSE(UserInfoCache::getInstance()->getisNewVictory());
    }
}

}  // namespace
