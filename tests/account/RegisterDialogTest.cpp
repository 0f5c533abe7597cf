#include <gmock/gmock.h>

#include "account/RegisterDialog.h"
#include "data/ConfigUtils.h"
#include "engine/ui/TextField.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace tarno {
namespace {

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
            if (const Widget* label = findWidget(*node, "Label_Text")) texts.push_back(label->getText());
        }
        return texts;
    }
};

TEST_F(Registration, TheFirstRuleThatTheFormBreaksIsToldAndNothingIsSent) {
    const std::string account(ConfigUtils::getConfigConstantValue(Constant::AccountMinLength), 'a');
    const std::string password(ConfigUtils::getConfigConstantValue(Constant::PasswordMinLength), '7');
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
            EXPECT_THAT(toastsShown(), testing::ElementsAre(textOf(*form.refusal))) << "only the rule";
        } else {
            // With no account service at hand, the request that went fails.
            EXPECT_THAT(toastsShown(), testing::ElementsAre(textOf(Text::NetworkError)));
        }
        scene().removeAllChildren();
    }
}

}  // namespace
}  // namespace tarno
