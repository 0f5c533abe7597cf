#pragma once

#include "account/AccountForms.h"
#include "kit/BaseLayer.h"

namespace tarno {

/// The form that makes an account with the account service.
class RegisterDialog : public BaseLayer, public MyHttpRequestHandler {
    CREATABLE(RegisterDialog);
    PROPERTY(std::function<void(const Credentials&)>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    void onExit() override;
    void onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) override;
    void onRequestFailed(MyHttpRequest*, MyHttpResponse* response) override { toastHttpFailure(*response); }
    void onRequestFinish(MyHttpRequest*) override { endLoading(); }

private:
    void initView() override;
    /// Toasts what is wrong with the entries.
    bool valid() const;
    void submit();
    void finish();
    void cancel();

    RegisterForm form_;
    /// What was sent; the boxes can still be edited while the service answers.
    Credentials submitted_;
};

}  // namespace tarno
