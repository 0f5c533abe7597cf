#pragma once

#include <exception>

#include "net/MessageData.h"
#include "net/ResponseResult.h"

namespace tarno {

class SocketConnect;

/// Turns a received message into a result.
class IMessageHandle {
public:
    virtual ResponseResult* execute(SmartMessageData* message) = 0;

protected:
    ~IMessageHandle() = default;
};

/// A link of a connection's handler chain.
class OnSessionHandler {
public:
    virtual void sessionOpened(SocketConnect*) {}
    virtual void messageReceived(SocketConnect*, ResponseResult*) {}
    virtual void exceptionCaught(SocketConnect*, const std::exception*) {}
    virtual void sessionClosed(SocketConnect*) {}

protected:
    ~OnSessionHandler() = default;
};

/// Hears when a session opens and when it ends.
class OnSessionListener {
public:
    virtual void onSessionOpened(SocketConnect* connection) = 0;
    virtual void onSessionClosed(SocketConnect* connection) = 0;

protected:
    ~OnSessionListener() = default;
};

/// Parses what a connection receives and hands it to each handler in order of registration.
class SessionHandlerObserver : public Ref {
public:
    explicit SessionHandlerObserver(SocketConnect* connection);

    /// A handler that is reference-counted is held until it is removed.
    void registerListener(OnSessionHandler* handler);
    void removeListener(OnSessionHandler* handler);
    bool isContain(const OnSessionHandler* handler) const;
    void clearAllListener() { handlers_.clear(); }

    std::string getReceiveTag() const;
    std::string getCloseTag() const;

private:
    struct Registered {
        OnSessionHandler* handler;
        RefPtr<Ref> held;
    };

    void receive(SmartMessageData* message);
    void callEach(const std::function<void(OnSessionHandler&)>& call);

    SocketConnect* connection_;
    DispatchList<Registered> handlers_;
    std::vector<Subscription> notifications_;
};

/// The first handler of every chain; it tells session listeners of the opening and the end.
class SessionStateObserver : public Ref, public OnSessionHandler {
public:
    void registerOnSessionListener(OnSessionListener* listener) { listeners_.add(listener); }
    void unregisterOnSessionListener(OnSessionListener* listener) { listeners_.remove(listener); }
    bool isContain(const OnSessionListener* listener) const { return listeners_.contains(listener); }

    void sessionOpened(SocketConnect* connection) override;
    void exceptionCaught(SocketConnect* connection, const std::exception*) override;
    void sessionClosed(SocketConnect* connection) override;

private:
    ListenerList<OnSessionListener> listeners_;
};

/// Posts every result to the whole game under one notification name.
class GeneralSessionHandler : public Ref, public OnSessionHandler {
    CREATABLE(GeneralSessionHandler);

public:
    explicit GeneralSessionHandler(std::string name) : name_(std::move(name)) {}

    void sessionOpened(SocketConnect*) override;
    void messageReceived(SocketConnect*, ResponseResult* result) override;

private:
    std::string name_;
};

/// The steps of one request, as `RequestSessionHandler` reports them.
class OnRequestHandler {
public:
    virtual void onStart() = 0;
    virtual void onSuccess(Ref* record) = 0;
    virtual void onFailure(int status, const std::string& text) = 0;
    virtual void onFinish() = 0;

protected:
    ~OnRequestHandler() = default;
};

/// Once started, reports the next message, exception or close of its connection, and nothing after it.
class RequestSessionHandler : public Ref, public OnSessionHandler {
    CREATABLE(RequestSessionHandler);

public:
    RequestSessionHandler(SocketConnect* connection, OnRequestHandler* handler)
        : connection_(connection), handler_(handler) {}

    void start();
    void messageReceived(SocketConnect*, ResponseResult* result) override;
    void exceptionCaught(SocketConnect*, const std::exception* exception) override;
    void sessionClosed(SocketConnect*) override;

private:
    void report(Ref* record, int status, const std::string& text);

    SocketConnect* connection_;
    OnRequestHandler* handler_;
};

}  // namespace tarno
