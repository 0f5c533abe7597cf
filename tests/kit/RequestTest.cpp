/*
 * Checks how a layer's request is matched with the replies posted on the socket broadcast. A
 * request locks its layer until an answer comes; success runs apply, and then also runs the next
 * step if the layer is still there, while a refusal runs otherwise. Shop sends requests, Notice
 * only listens, and a shared log string records which callbacks ran and for which goods.
 */
#include <gmock/gmock.h>

#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace tarno {
namespace {

class Shop : public BaseLayer {
    CREATABLE(Shop);

public:
    // The goods are captured by value, so each entry names its own request. The log is captured by
    // reference and has to outlive the request, which may outlive the layer.
    void buy(int goods, std::string& log) {
        request(ServerMessageSender::sendShopBuyMsg, goods)
            .apply([&log, goods] { log += formatText("applied %d;", goods); })
            .then([&log, goods] { log += formatText("shown %d;", goods); })
            .otherwise([&log, goods] { log += formatText("refused %d;", goods); });
    }
};

/// A dialog that asks for nothing.
class Notice : public BaseLayer {
    CREATABLE(Notice);
};

class RequestTest : public support::Stage {
protected:
    RequestTest() { tables().load(); }

    // A reply succeeds by carrying a record and is a refusal without one; the reason is set in
    // both cases.
    static void answer(Msg id, bool succeeds, const std::string& reason = {}) {
        ResponseResult* result = ResponseResult::create();
        result->setAction(id);
        if (succeeds) result->setResult(SuccessReceiveInfo::create());
        result->setErrorMsg(reason);
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, result);
    }
    static bool showsOverlay(const Node& layer) {
        // Only direct children are looked at, so the overlay of a dialog nested in the layer is
        // not taken for the layer's own.
        return std::ranges::any_of(layer.getChildren(), [](const auto& child) {
            return dynamic_cast<const LoadUI*>(child.get()) != nullptr;
        });
    }
    std::string log;
};

TEST_F(RequestTest, EachReplyTakesEffectOnceOnWhatItsRequestNamedEvenAfterTheScreenHasGone) {
    Shop* first = scene().add(Shop::create());
    Shop* second = scene().add(Shop::create());
    first->buy(1, log);
    // The first purchase still holds the lock, so goods 9 are not asked for and never reach the
    // log.
    first->buy(9, log);
    second->buy(2, log);
    first->removeMe();
    drainAutoreleasePool();
    // Three replies meet two requests. The first runs apply for goods 1 though its layer has gone,
    // the second serves goods 2 in full, and the third finds no request waiting.
    for (int i = 0; i < 3; ++i) answer(Msg::ShopBuy, true);
    EXPECT_EQ(log, "applied 1;applied 2;shown 2;");
    EXPECT_FALSE(second->isLoading());
}

TEST_F(RequestTest, WithoutAConnectionARequestIsRefusedAndTheLockIsFreed) {
    Shop* shop = scene().add(Shop::create());
    shop->buy(1, log);
    EXPECT_TRUE(shop->isLoading());
    // Without a connection the refusal comes with the next frame, not inside buy, so the layer is
    // still loading until this line.
    run(kFrame);
    EXPECT_EQ(log, "refused 1;");
    EXPECT_FALSE(shop->isLoading());
    EXPECT_EQ(widgetIn(scene(), "Label_Text").getText(), textOf(Text::ConnectFailed));
}

// Whatever it answers, a refusal is one for every layer on show, whether or not that layer has asked
// anything.
TEST_F(RequestTest, ARefusalIsToastedByEachLayerOnShowAndEndsEachWait) {
    Shop* shop = scene().add(Shop::create());
    Shop* cart = shop->add(Shop::create());
    shop->buy(1, log);
    cart->buy(2, log);
    ASSERT_TRUE(showsOverlay(*shop) && showsOverlay(*cart));
    Notice* notice = cart->add(Notice::create());
    // Nobody asked for this reply. All three layers toast it and both shops are unlocked, yet it
    // does not answer their purchases, so no callback runs.
    answer(Msg::WorldChat, false, "No.");
    EXPECT_THAT(toasts(), testing::ElementsAre("No.", "No.", "No."));
    for (const Shop* waiting : {shop, cart}) {
        EXPECT_FALSE(waiting->isLoading());
        EXPECT_FALSE(showsOverlay(*waiting));
    }
    EXPECT_EQ(log, "") << "the requests themselves wait on";

    notice->removeMe();
    answer(Msg::ShopBuy, false, "Sold out.");
    EXPECT_EQ(std::ranges::count(toasts(), "Sold out."), 2)
        << "none from the dialog that has left, nor from the notices on show";
    // One reply ends one request, the oldest that waits for its id, so goods 2 are still pending.
    EXPECT_EQ(log, "refused 1;");
}

TEST_F(RequestTest, ARequestAnsweredByAPushWaitsPastItsOwnReply) {
    Shop* shop = scene().add(Shop::create());
    // With answeredBy, the request waits for BattleSetup in place of its own reply, so a
    // successful CampaignBattle neither frees the lock nor runs the callback.
    shop->request(ServerMessageSender::sendCopyBattleMessage, 11).answeredBy({Msg::BattleSetup}).then([&] {
        log += "fight";
    });
    answer(Msg::CampaignBattle, true);
    EXPECT_TRUE(shop->isLoading());
    answer(Msg::BattleSetup, true);
    EXPECT_EQ(log, "fight");
}

TEST_F(RequestTest, WhileARequestIsOnItsWayTheScreenSendsNoOtherAndAnAnswerFreesIt) {
    Shop* shop = scene().add(Shop::create());
    const support::SentRequests sent;
    shop->buy(1, log);
    shop->buy(2, log);
    EXPECT_EQ(sent.actions().size(), 1u);
    EXPECT_TRUE(toasts().empty()) << "the second tap is only ignored";
    // The refusal ends the purchase of goods 1 and lets goods 3 go out as the second request. The
    // success ends that one and lets a third go, which stays unanswered and so leaves nothing in
    // the log.
    for (const bool succeeds : {false, true}) {
        answer(Msg::ShopBuy, succeeds);
        EXPECT_FALSE(shop->isLoading());
        shop->buy(3, log);
        EXPECT_EQ(sent.actions().size(), succeeds ? 3u : 2u) << "after the answer, another can go";
    }
    EXPECT_EQ(log, "refused 1;applied 3;shown 3;");
}

TEST_F(RequestTest, ALockIsHeldOnlyFromASendingToItsAnswer) {
    using State = LoadLock::State;
    const State states[] = {State::Idle, State::Loading, State::Success, State::Failed};
    // Success and failure count only while loading: from the three other states they change
    // nothing. doLoading takes the lock from each of the four.
    for (const State from : states) {
        LoadLock lock;
        lock.setLoadState(from);
        lock.doLoadSuccess();
        EXPECT_EQ(lock.getLoadState(), from == State::Loading ? State::Success : from);
        lock.setLoadState(from);
        lock.doLoadFaild();
        EXPECT_EQ(lock.getLoadState(), from == State::Loading ? State::Failed : from);
        lock.setLoadState(from);
        lock.doLoading();
        EXPECT_TRUE(lock.isLoading());
    }
}

}  // namespace
}  // namespace tarno
