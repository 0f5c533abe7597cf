/*
 * Fills the registration form through the widget tree, taps its button, and checks the toasts, the
 * credentials handed over and whether the dialog stays. One fixture supplies the form and toast
 * helpers; a second builds on it with a local HTTP service whose next answer the test chooses.
 * That answer passes under a lock to the request handler, then to the dialog or the account
 * screen, and comes back as toasts and box texts. The order matters: set the answer, note the call
 * count, tap, wait until the count has risen and loading is over, and only then look at the
 * screen.
 */
#include <gmock/gmock.h>

#include "account/AccountScene.h"
#include "account/RegisterDialog.h"
#include "data/ConfigUtils.h"
#include "engine/ui/TextField.h"
#include "kit/Screen.h"
#include "tests/support/LocalHttp.h"
#include "tests/support/Stage.h"

namespace tarno {
namespace {

using namespace std::string_literals;

class Registration : public support::Stage {
protected:
    Registration() { tables().load(); }

    static void fill(std::string_view box, const std::string& text) {
        widgetIn<TextField>(scene(), box).setText(text);
    }
    /// The texts of the toasts on show.
    static std::vector<std::string> toastsShown() {
        std::vector<std::string> texts;
        for (const auto& node : scene().getChildren()) {
            // Only direct children of the scene are looked at, in their order; one without the
            // label, such as the dialog itself, adds nothing.
            if (const Widget* label = findWidget(*node, "Label_Text")) texts.push_back(label->getText());
        }
        return texts;
    }
};

TEST_F(Registration, TheFirstRuleThatTheFormBreaksIsToldAndNothingIsSent) {
    // Exactly the shortest length allowed, so that substr(1) is one too short: for a minimum of 6,
    // "aaaaaa" passes and "aaaaa" is refused. The minimum must be at least 2, or substr(1) would
    // give the empty text of another rule.
    const std::string account(ConfigUtils::getConfigConstantValue(Constant::AccountMinLength), 'a');
    const std::string password(ConfigUtils::getConfigConstantValue(Constant::PasswordMinLength), '7');
    // Some rows break several rules at once, which pins their order: an empty password with an
    // empty confirmation is told as the former, and an empty confirmation beside a password is not
    // told as a mismatch.
    const struct {
        std::string account, password, confirmation;
        std::optional<Text> refusal;
    } forms[] = {
        {"", password, password, Text::AccountEmpty},
        {account.substr(1), password, password, Text::AccountTooShort},
        {account, "", "", Text::PasswordEmpty},
        {account, password.substr(1), password.substr(1), Text::PasswordTooShort},
        {account, password, "", Text::ConfirmationEmpty},
        {account, password, password + "7", Text::PasswordsDiffer},
        {account, password, password, std::nullopt},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.account + " " + form.password + " " + form.confirmation);
        scene().add(RegisterDialog::create());
        run(0.5f);
        fill("newAccountBox", form.account);
        fill("newPasswordBox", form.password);
        fill("confirmationBox", form.confirmation);
        tapOn("registerButton");
        if (form.refusal) {
            // Exactly one toast may show, so a second rule or the network error of a request sent
            // after all would fail here.
            EXPECT_THAT(toastsShown(), testing::ElementsAre(textOf(*form.refusal))) << "only the rule";
        } else {
            // With no account service at hand, the request that went fails.
            EXPECT_THAT(toastsShown(), testing::ElementsAre(textOf(Text::NetworkError)));
        }
        // Clears the refused dialog and its toasts, which the next row would otherwise find and
        // count.
        scene().removeAllChildren();
    }
}

/// The dialog before an account service that answers as it is told.
class RegistrationReplies : public Registration {
protected:
    RegistrationReplies() {
        service_.routes.Post("/register", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            ++calls_;
            response.status = status_;
            response.set_content(body_, "application/json");
        });
        // Answers with an empty list and leaves the count alone, so that calls() tells of
        // registrations only.
        service_.routes.Post("/servers", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("[]", "application/json");
        });
        const std::string address = service_.start();
        ConfigUtils::getUrlConfig(UrlId::Register)->setIp(address + "/register");
        ConfigUtils::getUrlConfig(UrlId::ServerList)->setIp(address + "/servers");
    }
    // Stopped here, before any member goes: service_ is declared first and so destroyed last,
    // after the mutex and body that its handler uses.
    ~RegistrationReplies() override { service_.stop(); }

    // The answer holds for every request until the next call; status and body change under one
    // lock, so a reply cannot mix two answers.
    void answerWith(int status, std::string body) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    int calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    /// Fills a sound form and sends it, and waits for the answer to be shown or to close the dialog.
    void submit(RegisterDialog& dialog) {
        fill("newAccountBox", "pilgrim");
        fill("newPasswordBox", "peaches");
        fill("confirmationBox", "peaches");
        // Read before the tap, or a request that arrives at once would be in the count already and
        // the wait would never see it rise.
        const int before = calls();
        tapOn("registerButton");
        // Both conditions are needed: the count rises in the handler, before the dialog has the
        // reply, and the dialog may not be loading yet just after the tap.
        ASSERT_TRUE(support::pumpUntil([&] { return calls() > before && !dialog.isLoading(); }));
        run(0.2f);
    }

    support::LocalHttpServer service_;
    std::mutex mutex_;
    int calls_ = 0;
    int status_ = 200;
    std::string body_;
};

TEST_F(RegistrationReplies, OnlyStatusOneTakesTheAccountAndEveryOtherAnswerIsToldAndCanBeTriedAgain) {
    const std::string network = textOf(Text::NetworkError);
    const struct {
        int status;
        std::string body;
        std::vector<std::string> toasts;
        bool taken;
    } answers[] = {
        {200, R"({"status":1,"message":"ok"})", {}, true},
        // An answer that lacks a field is not the service's, whatever its status.
        {200, R"({"status":1})", {network}, false},
        {200, R"({"status":12,"message":"That name is taken"})", {"That name is taken"}, false},
        {200, R"({"status":0,"message":"Try later"})", {"Try later"}, false},
        {200, R"({"status":2})", {network}, false},
        {200, R"({"status":-1,"message":""})", {network}, false},
        {200, R"({"message":"No status"})", {network}, false},
        {200, "<html>busy</html>", {"Invalid value."}, false},
        {500, "", {network}, false},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body);
        answerWith(answer.status, answer.body);
        // Declared before the dialog because the callback writes to it by reference.
        std::optional<Credentials> taken;
        // The reference keeps the dialog alive once it has closed itself, so that isLoading() and
        // getParent() can still be asked.
        const RefPtr<RegisterDialog> dialog = scene().add(RegisterDialog::create());
        dialog->setOkCallback([&](const Credentials& credentials) { taken = credentials; });
        run(0.5f);
        submit(*dialog);
        EXPECT_EQ(toastsShown(), answer.toasts);
        EXPECT_EQ(dialog->getParent() != nullptr, !answer.taken) << "the dialog stays only on a refusal";
        EXPECT_EQ(taken.has_value(), answer.taken);
        if (taken) {
            EXPECT_EQ(std::pair(taken->account, taken->password), std::pair("pilgrim"s, "peaches"s));
        }
        if (!answer.taken) {
            EXPECT_EQ(shownText("newAccountBox"), "pilgrim") << "the form is kept";
            // The same dialog and callback are used again, so this also shows that a refusal
            // leaves the button working.
            answerWith(200, R"({"status":1,"message":"ok"})");
            submit(*dialog);
            EXPECT_TRUE(taken) << "a refused form can be sent again";
        }
        scene().removeAllChildren();
    }
}

TEST_F(RegistrationReplies, TheOneTapAccountIsTakenOnlyOnStatusOneAndARefusalLeavesTheBoxesAsTheyWere) {
    director().replaceScene(AccountScene::scene());
    const auto offered = [] {
        const Widget* button = findWidget(scene(), "oneKeyRegisterButton");
        return button && button->isDrawn();
    };
    // Gives the button at most 600 frames to be drawn, and goes on at the first that shows it.
    for (int frame = 0; frame < 600 && !offered(); ++frame) run(kFrame);
    ASSERT_TRUE(offered());
    // The first title screen shows the announcements over its buttons.
    if (const Widget* board = findWidget(scene(), "okbutton"); board && board->isDrawn()) tapOn("okbutton");
    auto& account = widgetIn<TextField>(scene(), "accountBox");
    account.setText("sandy");
    // The accepted answer comes last because it overwrites the box, which the rows before expect
    // to hold "sandy".
    const struct {
        std::string body;
        std::vector<std::string> toasts;
        bool taken;
    } answers[] = {
        {R"({"status":12,"message":"That name is taken"})", {"That name is taken"}, false},
        {R"({"status":0,"message":""})", {textOf(Text::NetworkError)}, false},
        {R"({"status":1})", {textOf(Text::NetworkError)}, false},
        {R"({"status":1,"message":"ok"})", {textOf(Text::Registered)}, true},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body);
        // The scene itself is under test and keeps its children between rows, so old toasts must
        // run out instead of being removed.
        run(2);  // the toasts before have gone
        answerWith(200, answer.body);
        const int before = calls();
        tapOn("oneKeyRegisterButton");
        auto& screen = dynamic_cast<AccountScene&>(*TopLayer::sCurrTopLayer);
        ASSERT_TRUE(support::pumpUntil([&] { return calls() > before && !screen.isLoading(); }));
        run(0.2f);
        EXPECT_EQ(toastsShown(), answer.toasts);
        if (answer.taken) {
            // The whole text must match, so "k48" passes while "sandy", left in place, would fail.
            EXPECT_THAT(account.getText(), testing::MatchesRegex("[a-z][0-9]+")) << "a letter and digits";
        } else {
            EXPECT_EQ(account.getText(), "sandy");
        }
    }
}

}  // namespace
}  // namespace tarno
