#pragma once

#include "engine/ui/TextField.h"
#include "service/http/DataService.h"

/// What the screens that register and sign in have in common.
namespace tarno {

enum class Text : int;

/// An account name with its password.
struct Credentials {
    std::string account;
    std::string password;
};

/// Covers a widget with an edit box of the given name.
TextField* addEditBox(Widget& place, std::string name, int maxLength, bool password = false);

/// Stores what was signed in with, unless the player has asked not to be remembered.
void rememberCredentials(const Credentials& credentials);

/// Whether the account service's answer says that the account was made; a refusal is toasted.
bool acceptRegistration(const MyHttpResponse& response);
void toastHttpFailure(const MyHttpResponse& response);

/// As `whenTapped`, but the click sounds when the finger lifts.
void whenReleased(Widget& widget, std::function<void()> action);

/// The three boxes of the registration layout, and its switch that shows the passwords.
class RegisterForm {
public:
    void attach(Widget& layout, int maxAccountLength, int maxPasswordLength);
    void xianshiMima(bool shown);

    Credentials getCredentials() const { return {account_->getText(), password_->getText()}; }
    /// The first rule that the entries break, if any; the lengths are in bytes.
    std::optional<Text> findFault(int minAccountLength, int minPasswordLength) const;

private:
    TextField* account_ = nullptr;
    TextField* password_ = nullptr;
    TextField* confirmation_ = nullptr;
};

}  // namespace tarno
