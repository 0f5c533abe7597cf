/*
 * Follows a gift code from the typed text through a real HTTP request to the toast of its answer.
 * The handler of the local service runs outside the test's thread, so the calls, the count of
 * answers and the holding flag are shared under one mutex. A test can hold the service, act while
 * requests are waiting, and then release it. Reading the screen needs no lock, as the handler
 * touches none of it.
 */
#include "shop/CdkDialog.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/ui/TextField.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"
#include "tests/support/LocalHttp.h"

namespace {
using namespace tarno;
using testing::ElementsAre;

// The minimum applies to the typed text, before the cut. "a悟空悟空" has 13 bytes, and a third
// character would end at byte 10, so 7 bytes are sent, although a typed code of 7 bytes is
// refused. "éééé" is 8 bytes and passes whole.
TEST(GiftCode, OnlyEightBytesLeaveAndNoCharacterIsCut) {
    using Sent = std::variant<std::string, Text>;
    const std::vector<std::pair<std::string, Sent>> cases{
        {"", Text::GiftCodeEmpty},       {"ELIXIR8", Text::GiftCodeTooShort},
        {"ELIXIR88", "ELIXIR88"},        {"ELIXIR889", "ELIXIR88"},
        {"elixir88xy", "elixir88"},      {"éééé", "éééé"},
        {"ééé", Text::GiftCodeTooShort}, {"a悟空悟空", "a悟空"},
        {"ab悟空悟空", "ab悟空"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(CdkDialog::codeOf(typed), sent) << typed;
}

/// The dialog on stage, and a gift-code service that can be made to wait.
class GiftCodeDialog : public support::GameStage {
protected:
    // Both codes are exactly eight bytes long, so they reach the service uncut and can be compared
    // there.
    static constexpr const char* kSilentCode = "SILENT88";
    static constexpr const char* kFailingCode = "FAILING8";

    GiftCodeDialog() {
        player().setUserId(1001);
        role().setFeskid("channel-7");
        // The route is in place before the service starts, and the dialog is created after its
        // address is set.
        service_.routes.Post("/giftcode",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 std::unique_lock lock(mutex_);
                                 // The call is noted before the wait, so a test can see that a
                                 // request has arrived while its answer is held.
                                 calls_.push_back(request.target);
                                 // Waiting gives up the mutex, so further requests can be noted
                                 // and calls() can read them meanwhile. The condition also lets a
                                 // handler through that comes after the release.
                                 woken_.wait(lock, [&] { return !holding_; });
                                 // This counts before the answer is written out, so a test that
                                 // has seen the number still has to run some frames until the
                                 // dialog can have it.
                                 ++answered_;
                                 // Answers that the practice server never gives.
                                 const std::string code = request.get_param_value("cdkey");
                                 if (code == kSilentCode) return response.set_content("", "text/plain");
                                 if (code == kFailingCode) {
                                     response.status = 500;
                                     return response.set_content("Gift for nobody", "text/plain");
                                 }
                                 response.set_content("Gift for " + code, "text/plain");
                             });
        ConfigUtils::getUrlConfig(2)->setIp(service_.start() + "/giftcode");
        dialog_ = scene().add(CdkDialog::create());
        run(kFrame);
    }
    // Handlers must be let go before the service stops, or one could wait on. Stopping here
    // matters too: the mutex and the condition are declared after the service and would be
    // destroyed before it.
    ~GiftCodeDialog() override {
        release();
        service_.stop();
    }

    void redeem(const std::string& typed) {
        widgetIn<TextField>(*dialog_, "text_cdk").setText(typed);
        tap(widgetIn(*dialog_, "btn_ok").getWorldBox().center());
    }
    std::vector<std::string> calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    void hold() {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            holding_ = false;
        }
        // More than one handler can be waiting, so all are woken, and after the lock is dropped,
        // so that they can take it at once.
        woken_.notify_all();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> shown;
        for (const auto& node : scene().getChildren()) {
            if (dynamic_cast<MoveToDisappear*>(node.get()))
                shown.push_back(widgetIn(*node, "Label_Text").getText());
        }
        return shown;
    }

    support::LocalHttpServer service_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::vector<std::string> calls_;
    int answered_ = 0;
    bool holding_ = false;
    RefPtr<CdkDialog> dialog_;
};

TEST_F(GiftCodeDialog, TheAnswerIsToastedAndTheCodeTravelsAsOneValue) {
    redeem("ab&c=d#!x");
    ASSERT_TRUE(support::pumpUntil([&] { return !toasts().empty(); }));
    EXPECT_THAT(calls(),
                ElementsAre("/giftcode?cdkey=ab%26c%3Dd%23%21&userId=1001&loginName=channel-7&portId=0"));
    EXPECT_THAT(toasts(), ElementsAre("Gift for ab&c=d#!"));
    EXPECT_EQ(widgetIn(*dialog_, "text_cdk").getText(), "");

    redeem("ELIXIR8");
    run(0.5f);
    // Seven bytes are refused before a request is made, so the count stays at the one from above.
    EXPECT_EQ(calls().size(), 1u);
    EXPECT_EQ(toasts().back(), textOf(Text::GiftCodeTooShort));
}

TEST_F(GiftCodeDialog, ClosingAbandonsEveryCodeOnItsWay) {
    // A frame of the stage would wait for the held transfers, so the buttons are pressed directly.
    hold();
    // The field is still empty, which brings up the toast expected at the end and sends nothing.
    dialog_->onButtonClick("btn_ok");
    for (const char* code : {"ELIXIR88", "SOULS888"}) {
        widgetIn<TextField>(*dialog_, "text_cdk").setText(code);
        dialog_->onButtonClick("btn_ok");
    }
    // Both requests must have reached the service before the dialog closes, or there would be no
    // answer to abandon.
    ASSERT_TRUE(support::pumpUntil([&] { return calls().size() == 2; }));
    dialog_->onButtonClick("close_btn");
    EXPECT_FALSE(dialog_->getParent());  // Held here, it would still hear what is not abandoned.
    // The service answers a while later, as on a busy machine. Waiting for it takes no game time, so the
    // toast of the empty code is still on show after.
    const std::jthread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        release();
    });
    ASSERT_TRUE(support::pumpUntil([&] {
        const std::lock_guard lock(mutex_);
        return answered_ == 2;
    }));
    // An answer that was wrongly kept gets these frames to show its toast.
    run(0.5f);
    EXPECT_THAT(toasts(), ElementsAre(textOf(Text::GiftCodeEmpty)));
}

TEST_F(GiftCodeDialog, AnEmptyAnswerClearsTheCodeSilentlyAndAFailureLeavesItAsTyped) {
    struct Case {
        const char* code;
        const char* left;
    };
    for (const auto& [code, left] : {Case{kSilentCode, ""}, {kFailingCode, kFailingCode}}) {
        // The count runs on over both cases, so each compares with its own start. The lock ends
        // with the lambda, since the handler needs it during the redeem.
        const int before = [&] {
            const std::lock_guard lock(mutex_);
            return answered_;
        }();
        redeem(code);
        ASSERT_TRUE(support::pumpUntil([&] {
            const std::lock_guard lock(mutex_);
            return answered_ == before + 1;
        }));
        run(0.5f);
        // The failing answer has a body too, which must not be toasted.
        EXPECT_THAT(toasts(), testing::IsEmpty()) << code;
        EXPECT_EQ(widgetIn(*dialog_, "text_cdk").getText(), left) << code;
    }
}

}  // namespace
