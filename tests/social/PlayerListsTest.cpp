/*
 * Plays the friend, ranking and mail screens as a user would, with the server's part acted by the
 * test. A screen is opened and handed its list at once, widgets are pressed by touches at their
 * place on the stage, and replies are delivered by message id, where a null result stands for a
 * refusal. The checks then read the visible rows, the toasts and the requests recorded since a
 * SentRequests object was made. Much of it turns on replies that disagree with the tap or with the
 * list, where the screen must follow the reply.
 */
#include <gmock/gmock.h>

#include "MainLogic.h"
#include "ServerMessageObserver.h"
#include "engine/ui/ScrollPanel.h"
#include "message/FriendMessages.h"
#include "message/MailMessages.h"
#include "message/RankingMessages.h"
#include "social/friends/FriendScene.h"
#include "social/mail/Mail.h"
#include "social/rankings/PhbScene.h"
#include "tests/message/Notation.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

/// Every visible widget of a name below a node, in tree order.
void collect(Node& node, std::string_view name, std::vector<Widget*>& found) {
    for (const auto& child : node.getChildren()) {
        // A hidden node takes its whole subtree out of the search, so rows on a tab that is not
        // showing are never found.
        if (!child->isVisible()) continue;
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->getName() == name)
            found.push_back(widget);
        collect(*child, name, found);
    }
}

/// The helpers of the screens that list other players in rows.
class PlayerLists : public support::GameStage {
protected:
    static void press(std::string_view path) { press(widgetIn(scene(), path)); }
    static void press(const Widget& widget) {
        // The touch enters through the director at the widget's centre instead of calling the
        // widget, and no frame runs between its beginning and its end. A test that needs a popup
        // laid out must run one itself.
        const Vec2 place = widget.getWorldBox().center();
        director().touchBegan(place);
        director().touchEnded(place);
    }

    /// The texts of the labels of a name in the rows on show.
    static std::vector<std::string> textsOf(std::string_view label) {
        std::vector<Widget*> labels;
        collect(scene(), label, labels);
        std::vector<std::string> shown;
        for (const Widget* each : labels) shown.push_back(each->getText());
        return shown;
    }
    static std::vector<std::string> names() { return textsOf("nameLb"); }
    /// A widget in the row of the player of this name.
    static Widget& inRow(const std::string& name, std::string_view button) {
        std::vector<Widget*> labels;
        collect(scene(), "nameLb", labels);
        for (Widget* label : labels) {
            // The label's parent is taken as the row, and the wanted widget is looked up below it.
            // Of two players with the same name, the first one wins.
            if (label->getText() == name) return widgetIn(*label->getParent(), button);
        }
        // Throwing ends the test at once with the missing name, where a reference to nothing could
        // not be returned.
        throw std::runtime_error("no row of " + name);
    }
};

class Friends : public PlayerLists {
protected:
    // Builds a full answer from triples of user id, name and flag. The total equals the number of
    // entries, so the list claims no more players than it brings.
    template <class Entry>
    static RefPtr<ListPageBean<Entry>> page(
        std::initializer_list<std::tuple<int, const char*, int>> players) {
        auto list = makeRef<ListPageBean<Entry>>();
        RefVector<Entry> entries;
        for (const auto& [userId, name, given] : players) {
            auto entry = makeRef<Entry>();
            entry->setUserId(userId);
            entry->setName(name);
            // The flag has a meaning for friends only. For applications the branch is discarded at
            // compile time, so that entry type needs no such setter and the third number is
            // ignored.
            if constexpr (std::is_same_v<Entry, FriendBean>) entry->setIsGiveTiliFlag(given);
            entries.push_back(entry);
        }
        list->setTotalNum(static_cast<int>(entries.size()));
        list->setListDataArr(entries);
        return list;
    }

    /// The screen with these friends and, on its second tab, these applications. Each list is answered
    /// before a frame passes, as the request for it would otherwise be refused for want of a connection.
    static void open(const RefPtr<ListPageBean<FriendBean>>& friends,
                     const RefPtr<ListPageBean<FriendApplyBean>>& applications = nullptr) {
        director().replaceScene(FriendScene::scene());
        run(0.3f);
        scene().getChildren().front()->onEnterTransitionDidFinish();
        auto* list = GetFriendListReceiveInfo::create();
        list->setListPage(friends);
        deliver(Msg::FriendList, list);
        // Without applications the screen stays on its first tab. With them, the second tab must
        // be pressed before its answer is delivered.
        if (!applications) return;
        press("zlBtn");
        auto* asked = GetFriendApplyListReceiveInfo::create();
        asked->setListPage(applications);
        deliver(Msg::FriendRequests, asked);
    }

    static void answerFor(Msg id, int userId) {
        auto* done = SimpleReceiveInfo::create();
        // The value of this plain reply is the id of the player it is about, which a test may
        // choose differently from the one tapped.
        done->setValue(userId);
        deliver(id, done);
    }
};

TEST_F(Friends, AnAnswerToAnApplicationTakesAwayTheRowOfThePlayerItNames) {
    // The server names the player that was asked about; the screen must go by the name, not by the tap.
    struct Case {
        Msg id;
        const char* button;
        int named;
        std::vector<std::string> left;
    };
    // Ao, number 11, is tapped every time. Naming 12 must therefore remove Bai and keep Ao, and
    // naming 99, who has no row, must remove nobody. A zero makes the case a refusal, with no
    // reply object at all.
    for (const auto& [id, button, named, left] : {Case{Msg::AcceptFriend, "tyBtn", 11, {"Bai"}},
                                                  {Msg::RefuseFriend, "jjBtn", 11, {"Bai"}},
                                                  {Msg::AcceptFriend, "tyBtn", 12, {"Ao"}},
                                                  {Msg::RefuseFriend, "jjBtn", 99, {"Ao", "Bai"}},
                                                  {Msg::AcceptFriend, "tyBtn", 0, {"Ao", "Bai"}}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(id) << " naming " << named);
        open(page<FriendBean>({}), page<FriendApplyBean>({{11, "Ao", 0}, {12, "Bai", 0}}));
        ASSERT_THAT(names(), testing::ElementsAre("Ao", "Bai"));
        press(inRow("Ao", button));
        if (named > 0) {
            answerFor(id, named);
        } else {
            deliver(id, nullptr);
            EXPECT_THAT(toasts(), testing::Contains(kRefusal));
        }
        EXPECT_EQ(names(), left);
    }
}

TEST_F(Friends, StaminaGoesToTheFriendTheAnswerNames) {
    open(page<FriendBean>({{21, "Chen", 0}, {22, "Du", 0}, {23, "Fan", 1}}));
    EXPECT_TRUE(inRow("Chen", "stlBtn").isTouchable());
    EXPECT_FALSE(inRow("Fan", "stlBtn").isTouchable()) << "given today already";
    press(inRow("Chen", "stlBtn"));
    // Chen, number 21, was tapped but the reply names 22, so it is Du's button that goes dead
    // while Chen's stays usable. All three rows remain, as a gift removes nobody.
    answerFor(Msg::GiveStamina, 22);
    EXPECT_TRUE(inRow("Chen", "stlBtn").isTouchable());
    EXPECT_FALSE(inRow("Du", "stlBtn").isTouchable());
    EXPECT_THAT(names(), testing::ElementsAre("Chen", "Du", "Fan"));
}

TEST_F(Friends, ARefusedGiftRemovalOrAnswerLeavesEveryRowAsItWas) {
    const struct {
        const char* what;
        std::function<void()> ask;
        Msg id;
    } refusals[] = {
        {"stamina", [] { press(inRow("Chen", "stlBtn")); }, Msg::GiveStamina},
        {"removal",
         [] {
             // Removal takes two steps: the press on the name opens the popup for that row, and a
             // frame must pass before its button can be hit.
             press(inRow("Chen", "nameLb"));
             run(kFrame);
             press("popupPanel/btn_4");
         },
         Msg::DeleteFriend},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.what);
        open(page<FriendBean>({{21, "Chen", 0}, {22, "Du", 0}}));
        // Made after the screen is open, so the request for the list itself is not recorded and
        // exactly one action is expected.
        const support::SentRequests sent;
        each.ask();
        ASSERT_THAT(sent.actions(), testing::ElementsAre(int(each.id)));
        deliver(each.id, nullptr);
        EXPECT_THAT(names(), testing::ElementsAre("Chen", "Du"));
        EXPECT_TRUE(inRow("Chen", "stlBtn").isTouchable());
        EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    }
    // Applications live on the other tab, so this refusal needs a screen of its own instead of a
    // place in the table above.
    open(page<FriendBean>({}), page<FriendApplyBean>({{11, "Ao", 0}}));
    press(inRow("Ao", "jjBtn"));
    deliver(Msg::RefuseFriend, nullptr);
    EXPECT_THAT(names(), testing::ElementsAre("Ao")) << "an application refused in vain stays";
}

class Rankings : public PlayerLists {
protected:
    // Builds the two-row reply of any tab. Reply is the message type, Row the entry type, and the
    // callback sets the one value that differs between tabs, given the rank. The rows are stored
    // as RankingBean, so Row must derive from it.
    template <class Reply, class Row>
    static Reply* ranking(const std::function<void(Row&, int)>& value) {
        auto list = makeRef<ListPageBean<RankingBean>>();
        RefVector<RankingBean> rows;
        for (const auto& [rank, name] : {std::pair(1, "Ao"), {2, "Bai"}}) {
            auto row = makeRef<Row>();
            row->setRanking(rank);
            // Ao gets 101 and Bai 102, so an id in a request tells which row it came from and
            // cannot be mistaken for a rank.
            row->setUserId(100 + rank);
            row->setName(name);
            value(*row, rank);
            rows.push_back(row);
        }
        list->setTotalNum(2);
        list->setListDataArr(rows);
        auto* reply = Reply::create();
        reply->setListPage(list);
        return reply;
    }
    /// The screen with its first tab answered. It asks as it enters, so it enters once more to take this
    /// answer.
    static void open() {
        director().replaceScene(PhbScene::scene());
        run(0.3f);
        Node& screen = *scene().getChildren().front();
        // No frame runs between entering again and the delivery, so the answer arrives ahead of
        // anything that a later frame would do with the new request.
        screen.onExit();
        screen.onEnter();
        deliver(Msg::Rankings,
                ranking<PHLevReceiveInfo, LvPHBean>([](auto& row, int rank) { row.setZhanli(1000 * rank); }));
    }
    static std::vector<std::string> values() { return textsOf("lastLb"); }
};

TEST_F(Rankings, EachTabShowsItsOwnValueUnderItsOwnTitleAndARefusalLeavesItToAskAgain) {
    open();
    EXPECT_THAT(names(), testing::ElementsAre("Ao", "Bai"));
    EXPECT_THAT(values(), testing::ElementsAre("1000", "2000"));
    EXPECT_EQ(widgetIn<ImageView>(scene(), "titlePanel/Iv_06").getImage(), "paihangbang/phb_zl.png");

    // Recording starts once the first tab is filled, so the two presses on the refused tab account
    // for both requests counted below.
    const support::SentRequests sent;
    press("dsBtn");
    deliver(Msg::Rankings, nullptr);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    EXPECT_THAT(names(), testing::ElementsAre("Ao", "Bai")) << "the level tab stays";
    // This second request is left unanswered here; the first case of the table below supplies its
    // reply.
    press("dsBtn");
    EXPECT_EQ(sent.actions(), std::vector(2, static_cast<int>(Msg::Rankings))) << "a refused tab asks again";

    struct Case {
        const char* button;
        std::function<Ref*()> reply;
        std::vector<std::string> shown;
        const char* title;
    };
    for (const auto& [button, reply, shown, title] :
         {Case{"dsBtn",
               [] {
                   return ranking<PHDsReceiveInfo, DsPHBean>([](auto& row, int rank) {
                       row.setVictoryCount(10 * rank);
                       // The total is the same in both rows and must not show; the column is to
                       // hold the victories, 10 and 20.
                       row.setPkTotalCount(99);
                   });
               },
               {"10", "20"},
               "paihangbang/phb_sl.png"},
          {"swBtn",
           [] {
               return ranking<PHSwReceiveInfo, SwPHBean>([](auto& row, int rank) { row.setSwz(7 * rank); });
           },
           {"7", "14"},
           "paihangbang/phb_swz.png"},
          {"zlBtn",
           [] {
               // The title is the same as right after opening, but the values are 5 and 10 where
               // they were 1000 and 2000, so rows left over from the first answer would fail.
               return ranking<PHZlReceiveInfo, ZlPhBean>(
                   [](auto& row, int rank) { row.setZhanli(5 * rank); });
           },
           {"5", "10"},
           "paihangbang/phb_zl.png"}}) {
        // The first case's tab has been pressed already and still waits for its answer, so
        // pressing it again would add nothing to the check.
        if (std::string_view(button) != "dsBtn") press(button);
        deliver(Msg::Rankings, reply());
        EXPECT_EQ(values(), shown) << button;
        EXPECT_EQ(widgetIn<ImageView>(scene(), "titlePanel/Iv_06").getImage(), title) << button;
    }
}

TEST_F(Rankings, ThePopupStandsBesideTheRowAndLooksAtOrBefriendsThePlayerOfThatRow) {
    open();
    support::SentRequests sent;
    // The lower row goes first, so a popup that held on to its first choice would send 102 again
    // when Ao is asked for.
    for (const auto& [name, userId] : {std::pair("Bai", 102), {"Ao", 101}}) {
        SCOPED_TRACE(name);
        press(inRow(name, "nameLb"));
        run(kFrame);
        const Widget& popup = widgetIn(scene(), "popupPanel");
        ASSERT_TRUE(popup.isVisible());
        EXPECT_EQ(shownText("popupPanel/playerName"), name);
        // At the right edge of the row's mark, thirty below its middle, as far as the screen allows.
        const Rect mark = inRow(name, "selectIv").getWorldBox();
        EXPECT_TRUE(inRow(name, "selectIv").isVisible());
        const Size size = popup.getSize();
        // The popup's corner is kept between zero and the stage size less its own: a popup 200
        // wide may start at 760 at most, so a mark ending at 900 would put it there. It must fit
        // the stage, as clamp needs its lower bound not above the upper.
        EXPECT_FLOAT_EQ(popup.getPositionX(), std::clamp(mark.right(), 0.f, 960 - size.width));
        EXPECT_FLOAT_EQ(popup.getPositionY(), std::clamp(mark.center().y - 30, 0.f, 540 - size.height));

        // A friend request and a look leave the screen alike; each names the player of the row.
        sent.forget();
        press("popupPanel/btn_3");
        // The friend request is refused on purpose: even then the popup and the mark stay, and the
        // look can be asked for without choosing the row again.
        deliver(Msg::AddFriend, nullptr);
        EXPECT_TRUE(popup.isVisible()) << "a button of the popup keeps it";
        EXPECT_TRUE(inRow(name, "selectIv").isVisible());
        press("popupPanel/btn_1");
        EXPECT_EQ(sent.actions(),
                  (std::vector{static_cast<int>(Msg::AddFriend), static_cast<int>(Msg::LookAtPlayer)}));
        // Both requests carry the same body, the id of the row: 102 for Bai, 101 for Ao.
        EXPECT_EQ(sent.bodies(), (std::vector(2, support::bodyOf(std::to_string(userId)))));
        auto* look = LookOverPlayerInfoReceiveInfo::create();
        auto other = makeRef<PlayerInfo>();
        auto role = makeRef<RoleInfo>();
        role->setRoleId(1);
        role->setUserNick(name);
        other->setRoleInfo(role);
        look->setLookOverPlayerInfo(other);
        deliver(Msg::LookAtPlayer, look);
        ASSERT_TRUE(findWidget(scene(), "close_btn")) << "the profile is on show";
        EXPECT_EQ(shownText("heroNameLabel"), name);
        EXPECT_FALSE(popup.isVisible());
        EXPECT_FALSE(inRow(name, "selectIv").isVisible()) << "the look ends the choice";
        // The profile has to be closed and given time to go, as the next pass presses a row on the
        // screen beneath it.
        tapOn("close_btn");
        run(0.1f);
    }
    // A touch elsewhere ends the choice.
    press(inRow("Bai", "nameLb"));
    run(kFrame);
    tap({5, 5});
    EXPECT_FALSE(widgetIn(scene(), "popupPanel").isVisible());
    EXPECT_FALSE(inRow("Bai", "selectIv").isVisible());
}

TEST_F(Rankings, ARefusedLookOpensNoProfileAndLetsThePlayerLookAgain) {
    open();
    press(inRow("Bai", "nameLb"));
    run(kFrame);
    support::SentRequests sent;
    press("popupPanel/btn_1");
    deliver(Msg::LookAtPlayer, nullptr);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    EXPECT_FALSE(findWidget(scene(), "close_btn")) << "no profile";
    ASSERT_TRUE(widgetIn(scene(), "popupPanel").isVisible()) << "the choice stays";
    // The row is not pressed again: the popup must still know its player after the refusal, so
    // both requests name 102.
    press("popupPanel/btn_1");
    EXPECT_EQ(sent.actions(), std::vector(2, static_cast<int>(Msg::LookAtPlayer)));
    EXPECT_EQ(sent.bodies(), std::vector(2, support::bodyOf("102")));
}

class MailBox : public support::GameStage {
protected:
    // The last number has to be a kind that the mail table lacks, since the tests count on such
    // mails being left out.
    static constexpr int kRewardKind = 4, kMessageKind = 1, kNoKind = 9999;

    /// The mail dialog, answered with this list before a frame passes.
    static void open(int mailNum, const std::vector<int>& kinds) {
        scene().addChild(Mail::create());
        auto* box = mailInfo::create();
        box->setMailNum(mailNum);
        RefVector<mailRewardItem> mails;
        for (size_t i = 0; i < kinds.size(); ++i) {
            auto mail = makeRef<mailRewardItem>();
            mail->setKey(formatText("m%d", static_cast<int>(i)));
            mail->setMailId(kinds[i]);
            mail->setSendName("Lin");
            mails.push_back(mail);
        }
        box->setItemArr(mails);
        deliver(Msg::MailList, box);
    }
    static std::vector<float> rowsAt(std::string_view list) {
        // Positions come in child order, which the layout test compares exactly; other tests use
        // only their number as the count of rows.
        std::vector<float> places;
        for (const auto& row : widgetIn(scene(), list).getChildren()) places.push_back(row->getPositionY());
        return places;
    }
};

TEST_F(MailBox, RowsStandFromTheTopAndTheSixthMakesTheListScroll) {
    struct Case {
        int count;
        std::vector<float> places;
        float height;
    };
    // Rows lie 55 apart. Up to five, the first stands at 240 however many follow. From six on, the
    // height is 55 for each row and the first stands one row below the top: 6 × 55 = 330, so the
    // first is at 275 and the last at 0.
    for (const auto& [count, places, height] : {Case{1, {240}, 275},
                                                {5, {240, 185, 130, 75, 20}, 275},
                                                {6, {275, 220, 165, 110, 55, 0}, 330},
                                                {7, {330, 275, 220, 165, 110, 55, 0}, 385}}) {
        SCOPED_TRACE(testing::Message() << count << " mails");
        scene().removeAllChildren();
        open(count, std::vector<int>(count, kRewardKind));
        EXPECT_EQ(rowsAt("reward_panel"), places);
        // A list that is shorter than its panel fills the panel, and so does not scroll.
        const auto& list = widgetIn<ScrollPanel>(scene(), "reward_panel");
        EXPECT_EQ(list.getInnerSize().height, std::max(height, list.getSize().height));
    }
}

TEST_F(MailBox, AListThatCountsNoMailShowsNoneAndMailsOfNoKindAreLeftOut) {
    // The server counts the mails it sends; a count of none means none, whatever comes with it.
    struct Case {
        int mailNum;
        std::vector<int> kinds;
        size_t rewards, messages;
        bool isEmpty;
    };
    // The first case sends three mails under a count of zero and shows none. The second loses only
    // the mail of no kind, leaving one row on each tab. The third counts one mail, but as its kind
    // is unknown the box still shows as empty.
    for (const auto& [mailNum, kinds, rewards, messages, isEmpty] :
         {Case{0, {kRewardKind, kRewardKind, kMessageKind}, 0, 0, true},
          {3, {kRewardKind, kNoKind, kMessageKind}, 1, 1, false},
          {1, {kNoKind}, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << mailNum << " counted, " << kinds.size() << " sent");
        scene().removeAllChildren();
        // Starts from a number that no case uses, so the check below proves that the dialog wrote
        // the server's count. That count is kept as sent: it is 1 in the last case although no row
        // shows.
        MainLogic::GetInstance()->mailNum = 5;
        open(mailNum, kinds);
        EXPECT_EQ(rowsAt("reward_panel").size(), rewards);
        EXPECT_EQ(widgetIn(scene(), "emptyPanel").isVisible(), isEmpty);
        // The mark depends on the reward rows that show, not on the server's count, so it stays
        // off in the last case.
        EXPECT_EQ(widgetIn(scene(), "img_red").isVisible(), rewards > 0);
        EXPECT_EQ(MainLogic::GetInstance()->mailNum, mailNum);
        // The message rows are counted after switching to their tab, the reward rows before.
        tapOn("img_msg");
        EXPECT_EQ(rowsAt("msg_panel").size(), messages);
    }
}

TEST_F(MailBox, AClaimCreditsAndListsEachEntryOfItsReplyAndAClaimOfAllEmptiesTheRewards) {
    // The server's mails bring gold, stamina and items; a reply may name any currency, nothing of one,
    // an item that the tables lack, a piece of gear, or a mail that is not on the list.
    constexpr int kStack = 411001, kUnknown = 999999;
    constexpr int kPiece = 211001;
    // Ids that the item factory knows become real items. For the rest, such as currencies and the
    // unknown id, it gives null, and a plain stack carries the id and the count instead.
    const auto entry = [](int id, int count) -> Item* {
        if (Item* item = Item::createById(id, count, formatText("k%d", id))) return item;
        NormalItem* stack = NormalItem::create();
        stack->setId(id);
        stack->setNum(count);
        return stack;
    };
    // These two lambdas build the expected summary line by line, each line ending in a space and a
    // line break, so the dialog's text must match to the last character.
    const auto amount = [](Text text, int count) { return formatText(text, std::to_string(count)) + " \n"; };
    const auto named = [](int id, int count) {
        // The config is dereferenced unchecked, so this is for ids in the tables only; the unknown
        // item is never passed here.
        std::string line = ConfigUtils::getItemConfigById(id)->getName();
        UIUtils::getMultiplyStr(count, line);
        return line + " \n";
    };
    player().setPackageNum(100);
    // In the third case the zero gold and the unknown item leave no line, so the summary names the
    // piece alone. The last case claims a mail that is not listed: its gold is credited and told
    // all the same, but both rows stay.
    for (const auto& [key, entries, summary] :
         std::vector<std::tuple<const char*, std::vector<std::pair<int, int>>, std::string>>{
             {"m0", {{RewardId::Gold, 100}, {kStack, 3}}, amount(Text::GoldAmount, 100) + named(kStack, 3)},
             {"m0",
              {{RewardId::Yuanbao, 5}, {RewardId::Prestige, 7}, {RewardId::Stamina, 2}},
              amount(Text::YuanbaoAmount, 5) + amount(Text::PrestigeAmount, 7) +
                  amount(Text::StaminaAmount, 2)},
             {"m0", {{RewardId::Gold, 0}, {kUnknown, 2}, {kPiece, 1}}, named(kPiece, 1)},
             {"elsewhere", {{RewardId::Gold, 9}}, amount(Text::GoldAmount, 9)},
         }) {
        SCOPED_TRACE(testing::Message() << key << " with " << entries.size() << " entries");
        scene().removeAllChildren();
        // Each case starts from these amounts, so the totals can be worked out: 100 gold on top of
        // 1000 must give 1100, and a second crediting would give 1200.
        player().setGold(1000);
        player().setYuanbao(10);
        player().setShengwanZhi(0);
        player().setTili(0);
        userManager().setNormalItemNum(kStack, 0);
        // The loop walks a copy, because removing an item changes the player's own list.
        for (Item* held : RefVector<Item>(player().getUserItem())) userManager().removeItem(held);
        open(2, {kRewardKind, kRewardKind});
        press("reward_m0/btn_lingqu");
        auto claim = makeRef<mailGetRewardItem>();
        claim->setMailKey(key);
        RefVector<Item> items;
        for (const auto& [id, count] : entries) items.push_back(entry(id, count));
        claim->setItemArr(items);
        ResponseResult* reply = ResponseResult::create();
        reply->setAction(Msg::ClaimMail);
        reply->setResult(claim);
        // The reply passes through the general observer first and then reaches the dialog, both
        // with the same claim. The totals below hold only if the two together credit it once.
        ServerMessageObserver::getInstance()->messageReceived(nullptr, reply);
        deliver(Msg::ClaimMail, claim);

        EXPECT_EQ(shownText("panel_tips/contentLabel"), formatText(Text::MailClaimed, summary));
        // Wide enough that an item's name and count keep to one line.
        EXPECT_EQ(widgetIn(scene(), "panel_tips/contentLabel").getSize(), Size(300, 100));
        // Sums the reply by id. A currency that the case does not mention reads as zero, so every
        // balance is checked in each case, also those that must not move.
        std::map<int, int> gained;
        for (const auto& [id, count] : entries) gained[id] += count;
        EXPECT_EQ(player().getGold(), 1000 + gained[RewardId::Gold]);
        EXPECT_EQ(player().getYuanbao(), 10 + gained[RewardId::Yuanbao]);
        EXPECT_EQ(player().getShengwanZhi(), gained[RewardId::Prestige]);
        EXPECT_EQ(player().getTili(), gained[RewardId::Stamina]);
        EXPECT_EQ(userManager().getNormalItemNum(kStack), gained[kStack]);
        // Three of the stackable item take one place in the bag, the piece of gear takes another,
        // and the unknown item takes none.
        EXPECT_EQ(player().getUserItem().size(),
                  (gained[kStack] > 0 ? 1u : 0u) + (gained[kPiece] > 0 ? 1u : 0u));
        const bool isListed = std::string_view(key) == "m0";
        EXPECT_EQ(rowsAt("reward_panel").size(), isListed ? 1u : 2u) << "only the named mail leaves the list";
        // The row must vanish exactly when its key was named, so the count above cannot be met by
        // removing the wrong one.
        EXPECT_EQ(findWidget(scene(), "reward_m0") == nullptr, isListed);
    }

    // A claim of all that the server refuses keeps the list; one that it grants empties it.
    for (const bool isRefused : {true, false}) {
        SCOPED_TRACE(isRefused ? "refused" : "granted");
        scene().removeAllChildren();
        open(2, {kRewardKind, kRewardKind});
        const support::SentRequests sent;
        press("btn_onekey");
        deliver(Msg::ClaimAllMail, isRefused ? nullptr : SuccessReceiveInfo::create());
        EXPECT_EQ(sent.actions(), std::vector{static_cast<int>(Msg::ClaimAllMail)});
        // Counted, not merely searched for: the outcome must be told exactly once.
        EXPECT_EQ(std::ranges::count(toasts(), isRefused ? kRefusal : textOf(Text::RewardClaimed)), 1);
        tapOn("img_reward");
        EXPECT_EQ(rowsAt("reward_panel").size(), isRefused ? 2u : 0u);
        EXPECT_EQ(widgetIn(scene(), "btn_onekey").isVisible(), isRefused);
        run(3);
    }
}

TEST_F(MailBox, ARefusedClaimOfOneMailKeepsItListedAndCreditsNothing) {
    player().setGold(1000);
    open(2, {kRewardKind, kRewardKind});
    const support::SentRequests sent;
    press("reward_m0/btn_lingqu");
    ASSERT_EQ(sent.actions(), std::vector{static_cast<int>(Msg::ClaimMail)});
    deliver(Msg::ClaimMail, nullptr);
    // The refusal has no reply object, so there is nothing to credit. The gold must stay at 1000
    // and both rows, m0 among them, must remain to be claimed again.
    EXPECT_EQ(player().getGold(), 1000);
    EXPECT_EQ(rowsAt("reward_panel").size(), 2u);
    EXPECT_NE(findWidget(scene(), "reward_m0"), nullptr);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
}

}  // namespace
