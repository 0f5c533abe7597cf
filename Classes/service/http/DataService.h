#pragma once

#include "Prelude.h"
#include "engine/core/HttpClient.h"

namespace tarno {

/// A header or a form field.
class NameValuePair {
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Value);

public:
    NameValuePair(std::string name, std::string value) : mName(std::move(name)), mValue(std::move(value)) {}
};

using NameValuePairs = std::vector<NameValuePair>;

/// Something asked of an address.
class DataRequest : public Ref {
public:
    virtual const std::string& url() const = 0;
};

/// What came of a request: a result on success, otherwise perhaps a text that says why there is none.
class DataResponse : public Ref {
public:
    /// Empty on success, and for a readable reply of the wrong shape.
    virtual const std::string& error() const = 0;
    virtual Ref* result() const = 0;

    /// The result; null on failure or when it is of another class.
    template <class Record>
    Record* as() const {
        return dynamic_cast<Record*>(result());
    }
};

/// A response that came over HTTP.
class MyHttpResponse : public virtual DataResponse {
public:
    virtual const NameValuePairs& headers() const = 0;
    /// 0 when no reply came.
    virtual int statusCode() const = 0;
};

/// Hears how much of a reply has been read.
class DataProgressHandler {
public:
    virtual void onDataProgressNotify(int count, int total) = 0;

protected:
    ~DataProgressHandler() = default;
};

/// Turns the engine's reply into a response.
class DataParser : public Ref {
public:
    virtual RefPtr<MyHttpResponse> parse(const http::Response& reply, DataProgressHandler* progress) = 0;
};

/// A request over HTTP, with the parser for its reply.
class MyHttpRequest : public virtual DataRequest {
public:
    virtual const NameValuePairs& headers() const = 0;
    /// The body.
    virtual const std::string& input() const = 0;
    virtual const std::string& method() const = 0;
    virtual DataParser* getParser() const = 0;
};

/// Hears, on the main thread, how its requests go. Destroying it aborts those that are still under way.
template <class Request, class Response>
class DataRequestHandler {
public:
    virtual void onRequestFailed(Request*, Response*) {}
    virtual void onRequestSuccess(Request*, Response*) {}
    virtual void onRequestProgress(Request*, int /*count*/, int /*total*/) {}
    virtual void onRequestStart(Request*) {}
    /// Follows success and failure alike.
    virtual void onRequestFinish(Request*) {}

    /// Aborts every request that this handler waits for.
    void abortRequests() { waiting_.clear(); }
    /// Keeps a service's tie to this handler until `abortRequests` or its destruction.
    void holdRequest(Subscription tie) {
        std::erase_if(waiting_, [](const Subscription& held) { return !held.isActive(); });
        waiting_.push_back(std::move(tie));
    }

protected:
    ~DataRequestHandler() = default;

private:
    std::vector<Subscription> waiting_;
};

/// Runs requests.
template <class Request, class Response>
class DataService {
public:
    /// The request's handler is not called again; the transfer itself runs to its end.
    virtual void abort(const Request* request, bool mayInterrupt = true) = 0;
    virtual void exec(Request* request, DataRequestHandler<Request, Response>* handler) = 0;
    /// Null when the service cannot wait for a reply.
    virtual Response* execSync(Request* request) = 0;

protected:
    ~DataService() = default;
};

using MyHttpRequestHandler = DataRequestHandler<MyHttpRequest, MyHttpResponse>;
using MyHttpService = DataService<MyHttpRequest, MyHttpResponse>;

}  // namespace tarno
