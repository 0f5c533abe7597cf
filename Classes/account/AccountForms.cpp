/*
 * Supplies the pieces that the account screens share: edit boxes laid over layout widgets,
 * handling of the account service's answers, and the form for registering. A RegisterForm must be
 * attached to its layout first, since its other methods use the three box pointers that attach
 * sets. The form only checks and hands out the entries; it sends nothing itself.
 */
#include "account/AccountForms.h"

#include "data/ErrorCode.h"
#include "kit/Screen.h"
#include "service/http/HttpReplies.h"
#include "user/UserInfoCache.h"

namespace tarno {
namespace {

constexpr float kBoxFontSize = 22;

}  // namespace

TextField* addEditBox(Widget& place, std::string name, int maxLength, bool password) {
    TextField* box = TextField::create();
    box->setName(std::move(name));
    box->setSize(place.getSize());
    box->setFontSize(kBoxFontSize);
    box->setMaxLength(maxLength);
    box->setPassword(password);
    // A panel places its children from its corner, any other widget from its anchor.
    return place.add(box, dynamic_cast<Panel*>(&place) ? place.getSize().center() : Vec2{}, 1);
}

void rememberCredentials(const Credentials& credentials) {
    UserInfoCache* cache = UserInfoCache::getInstance();
    // With remembering switched off nothing is written, and what was stored before stays as it is.
    if (!cache->getIsJizhumima()) return;
    cache->saveUserName(credentials.account);
    cache->savePassWord(credentials.password);
}

bool acceptRegistration(const MyHttpResponse& response) {
    // An answer of another type gives null here and is toasted as a network error, as is a refusal
    // without a message.
    const auto* reply = response.as<RegisterReceiveMessage>();
    if (reply && reply->getStatus() == ErrorCode::Success) return true;
    toast(reply && !reply->getMessage().empty() ? reply->getMessage() : textOf(Text::NetworkError));
    return false;
}

void toastHttpFailure(const MyHttpResponse& response) {
    toast(response.error().empty() ? textOf(Text::NetworkError) : response.error());
}

void whenReleased(Widget& widget, std::function<void()> action) {
    widget.setOnTouch([action = std::move(action)](Widget&, TouchEvent event) {
        // A cancelled touch clicks too, but only Ended runs the action.
        if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) music().playBtnSoundEffect();
        if (event == TouchEvent::Ended) action();
    });
}

void RegisterForm::attach(Widget& layout, int maxAccountLength, int maxPasswordLength) {
    account_ = addEditBox(widgetIn(layout, "accountImageView"), "newAccountBox", maxAccountLength);
    password_ = addEditBox(widgetIn(layout, "pwdImageView"), "newPasswordBox", maxPasswordLength, true);
    confirmation_ =
        addEditBox(widgetIn(layout, "verifyImageView"), "confirmationBox", maxPasswordLength, true);
    widgetIn<CheckBox>(layout, "showPwdCheckBox").setOnToggle([this](bool selected) {
        music().playBtnSoundEffect();
        xianshiMima(selected);
    });
}

void RegisterForm::xianshiMima(bool shown) {
    password_->setPassword(!shown);
    confirmation_->setPassword(!shown);
}

std::optional<Text> RegisterForm::findFault(int minAccountLength, int minPasswordLength) const {
    const auto [account, password] = getCredentials();
    if (account.empty()) return Text::AccountEmpty;
    // The checks run from the account to the confirmation and stop at the first failure: with a
    // minimum of 6, the account "abc" gives AccountTooShort whatever the passwords are.
    if (std::ssize(account) < minAccountLength) return Text::AccountTooShort;
    if (password.empty()) return Text::PasswordEmpty;
    if (std::ssize(password) < minPasswordLength) return Text::PasswordTooShort;
    if (confirmation_->getText().empty()) return Text::ConfirmationEmpty;
    if (confirmation_->getText() != password) return Text::PasswordsDiffer;
    return std::nullopt;
}

}  // namespace tarno
