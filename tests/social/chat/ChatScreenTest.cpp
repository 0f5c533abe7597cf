/*
 * Runs the chat screen without a server: pushes are delivered by hand, and outgoing lines are
 * observed as request notices. Tests open the screen, push lines or type and send, then read the
 * lists, the partner label or the actions sent. The stored chat is a singleton that outlives a
 * scene, so it is dropped around each test. Time passes only through run and the helpers that call
 * it, which lets the waiting times be checked to a tenth of a second.
 */
#include <gmock/gmock.h>

#include "engine/ui/TextField.h"
#include "message/ChatMessages.h"
#include "social/chat/ChatSystem.h"
#include "tests/support/GameStage.h"
#include "user/userChatInfoManager.h"

namespace {
using namespace tarno;
using Line = chatMessageReviveInfo;

class ChatScreen : public support::GameStage {
protected:
    // Chat lines are kept outside the screen, so the store is deleted both before and after a
    // test; lines from one test would otherwise be able to reach the next.
    ChatScreen() { userChatInfoManager::deleteInstance(); }
    ~ChatScreen() override { userChatInfoManager::deleteInstance(); }

    static void open() {
        director().replaceScene(ChatSystem::scene());
        run(0.3f);
    }
    static size_t linesIn(const char* list) { return widgetIn(scene(), list).getChildren().size(); }
    static void push(int channel, int senderId, const std::string& name, const std::string& text = "hello") {
        Line* line = Line::create();
        line->setType(channel);
        line->setSendId(senderId);
        line->setSenderName(name);
        line->setChatContent(text);
        deliver(Msg::ChatMessage, line);
    }
    /// Types into the box on show and taps send; gives the requests that the tap sent.
    static std::vector<int> say(const std::string& text) {
        // Only the box on show gets the text, so the same helper serves the public tabs and the
        // private one.
        for (const char* name : {"publicBox", "privateBox"}) {
            if (auto& box = widgetIn<EditBox>(scene(), name); box.isVisible()) box.setText(text);
        }
        const support::SentRequests sent;
        const Vec2 place = widgetIn(scene(), "send_btn").getWorldBox().center();
        director().touchBegan(place);
        // The touch is made by hand because tapOn also runs frames for over a tenth of a second,
        // which would turn a wait of 9.9 s into more than 10.
        director().touchEnded(place);
        return sent.actions();
    }
};

const std::vector<int> kWorldChat{static_cast<int>(Msg::WorldChat)};

// An empty text sends no request, yet it starts the same wait: "two" is held back 9.9 s after it
// and goes out at 10.1 s.
TEST_F(ChatScreen, ASendOpensTheNextOnlyTenSecondsLaterEvenWhenItHadNothingToSay) {
    struct Case {
        const char* first;
        float wait;
        bool isSent;
    };
    for (const auto& [first, wait, isSent] :
         {Case{"one", 9.9f, false}, Case{"one", 10.1f, true}, Case{"", 9.9f, false}, Case{"", 10.1f, true}}) {
        SCOPED_TRACE(testing::Message() << "'" << first << "', then after " << wait << " s");
        open();
        EXPECT_EQ(say(first), std::string_view(first).empty() ? std::vector<int>{} : kWorldChat);
        run(wait);
        EXPECT_EQ(say("two"), isSent ? kWorldChat : std::vector<int>{});
    }
}

// The general list gathers lines of all four channels, so a world line counts once there and once
// in its own list. Channels 0 and 5 lie just outside the range and must appear nowhere.
TEST_F(ChatScreen, APushGoesToTheListsOfItsChannelAndOneOutsideTheFourToNone) {
    // The server speaks only on the world and the private channel.
    struct Case {
        int channel;
        size_t general, world, guild, privately;
    };
    for (const auto& [channel, general, world, guild, privately] : {Case{Line::kGeneral, 1, 0, 0, 0},
                                                                    {Line::kWorld, 1, 1, 0, 0},
                                                                    {Line::kGuild, 1, 0, 1, 0},
                                                                    {Line::kPrivate, 1, 0, 0, 1},
                                                                    {0, 0, 0, 0, 0},
                                                                    {5, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "channel " << channel);
        // Dropped for each case, before the screen opens, so that lines of the case before cannot
        // add to the counts.
        userChatInfoManager::deleteInstance();
        open();
        push(channel, 7, "Sun");
        for (const auto& [tab, list, count] : {std::tuple("zonghe_btn", "ListView_zonghe", general),
                                               {"shijie_btn", "ListView_world", world},
                                               {"bangpai_btn", "ListView_bangpai", guild},
                                               {"siliao_btn", "ListView_siliao", privately}}) {
            tapOn(tab);
            EXPECT_EQ(linesIn(list), count) << list;
        }
    }
}

TEST_F(ChatScreen, APrivatePushFromSomebodyNewBecomesThePartnerOnAnyChannel) {
    open();
    // With no partner the label holds a single space, not an empty text.
    EXPECT_EQ(shownText("Label_chater"), " ");
    tapOn("siliao_btn");
    EXPECT_EQ(say("anyone?"), std::vector<int>{}) << "nobody to send it to";
    tapOn("shijie_btn");
    push(Line::kPrivate, 7, "Sun");
    EXPECT_EQ(shownText("Label_chater"), "Sun");
    push(Line::kPrivate, 8, "Zhu");
    EXPECT_EQ(shownText("Label_chater"), "Zhu");
    push(Line::kWorld, 9, "Sha");
    EXPECT_EQ(shownText("Label_chater"), "Zhu") << "a world line names no partner";
    tapOn("siliao_btn");
    // This send comes about half a second after the refused one: two taps of 7 frames and three
    // pushes of 6 make 32 frames. It goes out, so a try with no partner must not start the
    // ten-second wait.
    EXPECT_EQ(say("well met"), std::vector<int>{static_cast<int>(Msg::PrivateChat)});
}

// Face 3 is added as "|03|", four bytes. After 46 bytes that makes 50 and is accepted; after 47 it
// would make 51, and the text must stay as it was, with no part of the code added.
TEST_F(ChatScreen, AFaceIsAddedToATextOfFortySixBytesAndNotToOneOfFortySeven) {
    struct Case {
        size_t typed;
        bool isAdded;
    };
    for (const auto& [typed, isAdded] : {Case{45, true}, {46, true}, {47, false}}) {
        open();
        auto& box = widgetIn<EditBox>(scene(), "publicBox");
        const std::string text(typed, 'a');
        box.setText(text);
        tapOn("biaoqing_btn");
        tapOn("PanelRow_0/face_3");
        EXPECT_EQ(box.getText(), isAdded ? text + "|03|" : text) << typed << " bytes";
    }
}

TEST_F(ChatScreen, StartingToTypeAgainPutsTheEmoticonsAway) {
    open();
    tapOn("biaoqing_btn");
    ASSERT_TRUE(engine::findWidget(scene(), "PanelRow_0"));
    widgetIn<EditBox>(scene(), "publicBox").focus();
    // No frame runs after focus, so the faces must be gone by the time it returns. findWidget is
    // used since a missing widget is the expected result.
    EXPECT_FALSE(engine::findWidget(scene(), "PanelRow_0"));
}

}  // namespace
