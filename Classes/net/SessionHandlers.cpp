#include "net/SessionHandlers.h"

#include "engine/core/NotificationCenter.h"
#include "net/Guarded.h"
#include "net/SocketConnect.h"
#include "util/MyLog.h"

namespace tarno {

SessionHandlerObserver::SessionHandlerObserver(SocketConnect* connection) : connection_(connection) {
    const auto observe = [this](const std::string& name, NotificationCenter::Observer observer) {
        notifications_.push_back(NotificationCenter::instance().observe(name, std::move(observer)));
    };
    observe(connection->getTag() + ":openSessionTag",
            [this](Ref*) { callEach([this](auto& handler) { handler.sessionOpened(connection_); }); });
    observe(getReceiveTag(), [this](Ref* message) { receive(dynamic_cast<SmartMessageData*>(message)); });
    observe(connection->getTag() + ":caughtExceptionTag", [this](Ref*) {
        callEach([this](auto& handler) { handler.exceptionCaught(connection_, nullptr); });
    });
    observe(getCloseTag(),
            [this](Ref*) { callEach([this](auto& handler) { handler.sessionClosed(connection_); }); });
}

std::string SessionHandlerObserver::getReceiveTag() const {
    return connection_->getTag() + ":receiveMsgTag";
}

std::string SessionHandlerObserver::getCloseTag() const {
    return connection_->getTag() + ":closeSessionnTag";
}

void SessionHandlerObserver::registerListener(OnSessionHandler* handler) {
    if (handler && !isContain(handler)) handlers_.add({handler, dynamic_cast<Ref*>(handler)}).keepForever();
}

void SessionHandlerObserver::removeListener(OnSessionHandler* handler) {
    handlers_.removeIf([&](const Registered& entry) { return entry.handler == handler; });
}

bool SessionHandlerObserver::isContain(const OnSessionHandler* handler) const {
    return handlers_.countIf([&](const Registered& entry) { return entry.handler == handler; }) > 0;
}

void SessionHandlerObserver::receive(SmartMessageData* message) {
    IMessageHandle* parser = connection_->getMessageHandle();
    if (!parser || !message) return;
    ResponseResult* result = parser->execute(message);
    callEach([&](OnSessionHandler& handler) { handler.messageReceived(connection_, result); });
}

void SessionHandlerObserver::callEach(const std::function<void(OnSessionHandler&)>& call) {
    handlers_.forEach(
        [&](const Registered& entry) { guarded("session handler", [&] { call(*entry.handler); }); });
}

void SessionStateObserver::sessionOpened(SocketConnect* connection) {
    listeners_.notify(&OnSessionListener::onSessionOpened, connection);
}

void SessionStateObserver::exceptionCaught(SocketConnect* connection, const std::exception*) {
    sessionClosed(connection);
}

void SessionStateObserver::sessionClosed(SocketConnect* connection) {
    listeners_.notify(&OnSessionListener::onSessionClosed, connection);
}

void GeneralSessionHandler::sessionOpened(SocketConnect*) {
    MyLog::d("session opened");
}

void GeneralSessionHandler::messageReceived(SocketConnect*, ResponseResult* result) {
    NotificationCenter::instance().post(name_, result);
}

void RequestSessionHandler::start() {
    connection_->registerSessionHandler(this);
    handler_->onStart();
}

void RequestSessionHandler::messageReceived(SocketConnect*, ResponseResult* result) {
    report(result->getResult(), result->getStatusCode(), result->getErrorMsg());
}

void RequestSessionHandler::exceptionCaught(SocketConnect*, const std::exception* exception) {
    report(nullptr, 0, exception ? exception->what() : "");
}

void RequestSessionHandler::sessionClosed(SocketConnect*) {
    report(nullptr, 0, "session close");
}

void RequestSessionHandler::report(Ref* record, int status, const std::string& text) {
    keepForFrame();
    connection_->removeSessionHandler(this);
    if (record) {
        handler_->onSuccess(record);
    } else {
        handler_->onFailure(status, text);
    }
    handler_->onFinish();
}

}  // namespace tarno
