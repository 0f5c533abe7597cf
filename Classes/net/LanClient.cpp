#include "net/LanClient.h"

#include "engine/core/NotificationCenter.h"
#include "util/MyLog.h"

namespace tarno {

LanClient* LanClient::startClient(OnConnectHandler* handler, ISocketParams* params) {
    // Never destroyed: screens and handlers borrow the connections up to the very end.
    static auto& tasks = *new RefVector<LanClient>;
    LanClient* task = tasks.emplace_back(makeRef<LanClient>(handler, params));
    task->doInBackground();
    return task;
}

LanClient::LanClient(OnConnectHandler* handler, ISocketParams* params) : handler_(handler) {
    connection_.setSocketParams(params);
    auto& center = NotificationCenter::instance();
    success_ = center.observe(connection_.getSuccessTag(), [this](Ref*) { openSession(); });
    failure_ = center.observe(connection_.getFaildTag(), [this](Ref*) { onPostExecute(false); });
}

void LanClient::doInBackground() {
    MyLog::d("start connect service...");
    handler_->onConnectStart(&connection_);
    connection_.registerSessionHandler(connection_.getSessionStateHandler());
    attempt_.start();
}

// Receiving starts here, on the main thread, so that even the earliest frame finds the chain installed.
void LanClient::openSession() {
    connection_.setSession(attempt_.getSocket());
    ResPonseThread(connection_).start();
    onPostExecute(true);
}

void LanClient::onPostExecute(bool connected) {
    if (connected) {
        MyLog::d("connect server success");
        handler_->onConnectSuccess(&connection_);
    } else {
        MyLog::d("connect server faild");
        handler_->onConnectFaild(&connection_);
    }
    handler_->onConnectFinish(&connection_);
}

}  // namespace tarno
