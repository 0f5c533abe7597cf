/*
 * Collects a name and password, registers them over HTTP and hands the accepted pair to the
 * caller. The usual path runs from submit through the HTTP service to onRequestSuccess and finish,
 * while a Msg::Register reply reaches finish directly. The caller gets one of two callbacks, for
 * success or for cancelling, and both run after the dialog is closed.
 */
#include "account/RegisterDialog.h"

#include "bridge/MyJni.h"
#include "kit/Screen.h"
#include "service/http/HttpService.h"

namespace tarno {

using ConfigUtils::getConfigConstantValue;

void RegisterDialog::initView() {
    playPanelSounds();
    form_.attach(loadLayout("newRegister.csb"), getConfigConstantValue(Constant::AccountMaxLength),
                 getConfigConstantValue(Constant::PasswordMaxLength));
    whenReleased(widget("registerButton"), [this] { submit(); });
    for (const char* name : {"returnButton", "back_btn"}) whenReleased(widget(name), [this] { cancel(); });
    onReply<Ref>(Msg::Register, [this](Ref&) {
        // This way in does not pass through submit, so the entries are read from the form here;
        // otherwise the callback could get empty credentials.
        submitted_ = form_.getCredentials();
        finish();
    });
    popInNode(widget("uiPanel"));
}

void RegisterDialog::onExit() {
    BaseLayer::onExit();
    // The dialog is itself the handler of its requests, so they are aborted when it leaves the
    // stage.
    abortRequests();
}

bool RegisterDialog::valid() const {
    const auto fault = form_.findFault(getConfigConstantValue(Constant::AccountMinLength),
                                       getConfigConstantValue(Constant::PasswordMinLength));
    if (fault) toast(*fault);
    return !fault;
}

void RegisterDialog::submit() {
    // The loading state blocks a second tap while a request is out; onRequestFinish ends it, after
    // which the player can try again.
    if (isLoading() || !valid()) return;
    beginLoading();
    submitted_ = form_.getCredentials();
    HttpService::exeRegister(this, submitted_.account, submitted_.password,
                             MyJni::getInstance()->getDeviceID());
}

void RegisterDialog::onRequestSuccess(MyHttpRequest*, MyHttpResponse* response) {
    if (acceptRegistration(*response)) finish();
}

void RegisterDialog::finish() {
    close();
    if (mOkCallback) mOkCallback(submitted_);
}

void RegisterDialog::cancel() {
    close();
    if (mCancelCallback) mCancelCallback();
}

}  // namespace tarno
