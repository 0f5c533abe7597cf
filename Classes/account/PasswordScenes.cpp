/*
 * Carries an account from registration to the first screen of the game. A successful registration
 * opens the login screen with the very name and password that were sent, and a successful login
 * opens either role creation or the hub. Both scenes leave only from the reply to their request,
 * so a refusal keeps the player where they are.
 */
#include "account/PasswordScenes.h"

#include "account/AccountScene.h"
#include "account/CreateUserScene.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr int kShortestEntry = 6;
constexpr int kLongestEntry = 12;

}  // namespace

void RegisterScene::initView() {
    add(Sprite::create("login/account_bg_1.jpg"), kScreenCenter);
    form_.attach(loadLayout("newRegister.csb"), kLongestEntry, kLongestEntry);
    whenReleased(widget("registerButton"), [this] { submit(); });
    for (const char* name : {"returnButton", "back_btn"})
        whenReleased(widget(name), [] { goTo(AccountScene::scene()); });
}

bool RegisterScene::valid() const {
    // No fault means valid. Name and password share the lower bound of 6, as they share the upper
    // bound of 12 in initView.
    return !form_.findFault(kShortestEntry, kShortestEntry);
}

void RegisterScene::submit() {
    if (!valid()) return;
    // A copy taken before sending, so the login screen gets what was registered even if the boxes
    // change before the reply.
    const Credentials entered = form_.getCredentials();
    request(ServerMessageSender::sendRegisterMessage, entered.account, entered.password).then([entered] {
        goTo(LoginScene::scene(entered.account, entered.password));
    });
}

void LoginScene::initView() {
    loadLayout("login.csb");
    setText("accountLabel", credentials_.account);
    whenReleased(widget("loginButton"), [this] { submit(); });
    whenReleased(widget("returnButton"), [] { goTo(CreateUserScene::scene()); });
}

void LoginScene::submit() {
    request(ServerMessageSender::sendLoginMessage, credentials_.account, credentials_.password, std::string())
        .then<UserInfo>([this](UserInfo& user) { signIn(user); });
}

void LoginScene::signIn(UserInfo& user) {
    userManager().setUserInfo(&user);
    rememberCredentials(credentials_);
    // An empty nick is treated as a role still to be created, so the hub is reached only with a
    // named role.
    goTo(role().getUserNick().empty() ? CreateUserScene::scene() : MainScene::scene());
}

}  // namespace tarno
