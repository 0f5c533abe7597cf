/*
 * Carries one HTTP exchange as plain values: what to send and which parser reads the reply, then
 * the headers, status and result or error that came of it. The HTTP request and response classes
 * each join a plain base with an HTTP interface. Both sides derive virtually from `DataRequest` or
 * `DataResponse`, so an object has a single such base, and `url`, `error` and `result` of the
 * plain base serve the HTTP interface too. The fields are set at construction and have no setters.
 */
#pragma once

#include "service/http/DataService.h"

namespace tarno {

/// A request that is only its address.
class BasicDataRequest : public virtual DataRequest {
public:
    explicit BasicDataRequest(std::string url) : url_(std::move(url)) {}
    const std::string& url() const override { return url_; }
    /// Not for the log: an address may carry a password.
    virtual std::string toString() const { return url_; }

private:
    std::string url_;
};

/// An HTTP request held in plain fields.
class BasicHttpRequest : public BasicDataRequest, public MyHttpRequest {
    CREATABLE(BasicHttpRequest);

public:
    static constexpr const char* METHOD_GET = "GET";
    static constexpr const char* METHOD_POST = "POST";
    static constexpr const char* METHOD_PUT = "PUT";
    static constexpr const char* METHOD_DELETE = "DELETE";

    // The strings and headers are taken by value and moved in, so the request does not depend on
    // the caller's variables while it is under way.
    BasicHttpRequest(std::string url, std::string method, std::string input, NameValuePairs headers,
                     DataParser* parser)
        : BasicDataRequest(std::move(url)),
          method_(std::move(method)),
          input_(std::move(input)),
          headers_(std::move(headers)),
          parser_(parser) {}

    const NameValuePairs& headers() const override { return headers_; }
    const std::string& input() const override { return input_; }
    const std::string& method() const override { return method_; }
    DataParser* getParser() const override { return parser_; }
    std::string toString() const override { return method_ + ": " + url(); }

private:
    std::string method_;
    std::string input_;
    NameValuePairs headers_;
    // Owned by the request, since the reply is parsed after the caller has made its request and
    // moved on.
    RefPtr<DataParser> parser_;
};

/// A result or an error, held in plain fields.
class BasicDataResponse : public virtual DataResponse {
public:
    BasicDataResponse(Ref* result, std::string error) : result_(result), error_(std::move(error)) {}
    const std::string& error() const override { return error_; }
    Ref* result() const override { return result_; }

private:
    RefPtr<Ref> result_;
    std::string error_;
};

/// An HTTP response held in plain fields.
class BasicHttpResponse : public BasicDataResponse, public MyHttpResponse {
    CREATABLE(BasicHttpResponse);

public:
    BasicHttpResponse(NameValuePairs headers, int statusCode, Ref* result, std::string error)
        : BasicDataResponse(result, std::move(error)),
          headers_(std::move(headers)),
          statusCode_(statusCode) {}

    const NameValuePairs& headers() const override { return headers_; }
    int statusCode() const override { return statusCode_; }

private:
    NameValuePairs headers_;
    int statusCode_;
};

}  // namespace tarno
