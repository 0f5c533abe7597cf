#pragma once

#include "account/AccountForms.h"
#include "kit/BaseLayer.h"

// The road by name and password over the game connection. No button leads to it.

namespace tarno {

class UserInfo;

/// Registers an account with the game server; faults and refusals go without a message.
class RegisterScene : public BaseLayer {
    CREATABLE(RegisterScene);

public:
    static Scene* scene() { return Scene::with(create()); }

private:
    void initView() override;
    void onRefusal(const ResponseResult&) override { endLoading(false); }
    bool valid() const;
    void submit();

    RegisterForm form_;
};

/// Signs in with the name and password that it was opened with.
class LoginScene : public TopLayer {
    CREATABLE(LoginScene);

public:
    static Scene* scene(const std::string& account, const std::string& password) {
        return Scene::with(create(Credentials{account, password}));
    }
    explicit LoginScene(Credentials credentials) : credentials_(std::move(credentials)) {}

private:
    void initView() override;
    void onRefusal(const ResponseResult&) override { endLoading(false); }
    void submit();
    void signIn(UserInfo& user);

    Credentials credentials_;
};

}  // namespace tarno
