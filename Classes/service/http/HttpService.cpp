/*
 * Turns each call to a web service into a POST and hands it to one shared service object. The
 * version, gift code, announcement, account and server list calls go through `ask`, which looks up
 * the address by its configured id, puts the values in the query and picks a parser by `Kind`; the
 * two samples post a form to fixed addresses instead. Both ways end in `sendRequest`, which adds
 * the general headers, starts the transfer and returns the request. Replies reach the handler, not
 * the caller.
 */
#include "service/http/HttpService.h"

#include "data/ConfigUtils.h"
#include "service/http/HttpUtils.h"
#include "service/http/impl/DefaultHttpService.h"
#include "service/http/impl/HttpResponseParsers.h"

namespace tarno {
namespace {

using Kind = VersionHttpResponseParser::Kind;

// Under a top-level domain that never resolves, so that the samples reach nobody.
constexpr const char* kSampleListUrl = "https://samples.invalid/list";
constexpr const char* kSamplePeriodUrl = "https://samples.invalid/period";

/// The services want their values in the query, and a body that is not empty.
BasicHttpRequest* ask(MyHttpRequestHandler* handler, int service, Kind kind, NameValuePairs query) {
    // Values must be escaped here, since `BaseFormEncoder` escapes nothing: the value `a&b`
    // becomes `a%26b`, while unescaped its `&` would start a new field. Names go out as written,
    // so they have to be plain.
    for (NameValuePair& field : query) field.setValue(HttpUtils::percentEncode(field.getValue()));
    const UrlConfig* row = ConfigUtils::getUrlConfig(service);
    // Without a row there is no address, and the request fails like any other that reaches nobody.
    const std::string url = row ? row->getIp() + '?' + BaseFormEncoder::encode(query) : "";
    return HttpService::sendRequest(url, " ", handler, VersionHttpResponseParser::create(kind));
}

NameValuePairs credentials(const std::string& userName, const std::string& password,
                           const std::string& userCode) {
    return {{"userName", userName}, {"password", password}, {"userCode", userCode}};
}

}  // namespace

MyHttpService* HttpService::getServiceInstance() {
    // Made on first use and kept as long as the program runs, because a running transfer's
    // callback refers back to the service.
    static DefaultHttpService service;
    return &service;
}

BasicHttpRequest* HttpService::exeGetVersion(MyHttpRequestHandler* handler, const std::string& versionId,
                                             const std::string& gameId) {
    return ask(handler, UrlId::VersionCheck, Kind::Version, {{"versionId", versionId}, {"gameId", gameId}});
}

BasicHttpRequest* HttpService::exeSendCDKey(MyHttpRequestHandler* handler, const std::string& cdkey,
                                            const std::string& userId, const std::string& loginName,
                                            int portId) {
    return ask(
        handler, UrlId::GiftCode, Kind::GiftCode,
        {{"cdkey", cdkey}, {"userId", userId}, {"loginName", loginName}, {"portId", std::to_string(portId)}});
}

BasicHttpRequest* HttpService::exeSendGongGao(MyHttpRequestHandler* handler, const std::string& gameId) {
    return ask(handler, UrlId::Announcements, Kind::Announcements, {NameValuePair("gameId", gameId)});
}

BasicHttpRequest* HttpService::exeLogin(MyHttpRequestHandler* handler, const std::string& userName,
                                        const std::string& password, const std::string& userCode) {
    return ask(handler, UrlId::Login, Kind::Login, credentials(userName, password, userCode));
}

BasicHttpRequest* HttpService::exeRegister(MyHttpRequestHandler* handler, const std::string& userName,
                                           const std::string& password, const std::string& userCode) {
    return ask(handler, UrlId::Register, Kind::Register, credentials(userName, password, userCode));
}

BasicHttpRequest* HttpService::exeGetServerList(MyHttpRequestHandler* handler, int sign,
                                                const std::string& gameId) {
    return ask(handler, UrlId::ServerList, Kind::ServerList,
               {{"sign", std::to_string(sign)}, {"gameId", gameId}});
}

BasicHttpRequest* HttpService::sendRequest(const std::string& url, const std::string& body,
                                           MyHttpRequestHandler* handler, DataParser* parser) {
    // The method matters for `body`: the service passes it on for POST and PUT only, so a GET here
    // would drop it.
    auto* request = BasicHttpRequest::create(url, BasicHttpRequest::METHOD_POST, body,
                                             HttpUtils::getGeneralRequestHeader(), parser);
    // `exec` calls the handler's `onRequestStart` before this function returns, so at that point
    // the caller does not have the returned pointer yet.
    getServiceInstance()->exec(request, handler);
    return request;
}

BasicHttpRequest* HttpService::sendRequest(const std::string& url, const NameValuePairs& form,
                                           MyHttpRequestHandler* handler, JsonHttpResponseParser* parser) {
    // An empty form yields no text, and the body is then empty too. Values are not escaped on this
    // path, so one that contains `&` or `=` has to be escaped by the caller.
    return sendRequest(url, HttpUtils::encodeRequestParams(form).value_or(""), handler, parser);
}

BasicHttpRequest* HttpService::exeTest(MyHttpRequestHandler* handler, int catalog, int pageIndex,
                                       int pageSize) {
    const NameValuePairs form{{"catalog", std::to_string(catalog)},
                              {"pageIndex", std::to_string(pageIndex)},
                              {"pageSize", std::to_string(pageSize)}};
    // For catalog 1, page index 0 and page size 20 the body is
    // `catalog=1&pageIndex=0&pageSize=20`.
    return sendRequest(kSampleListUrl, form, handler, JsonHttpResponseParser::create());
}

BasicHttpRequest* HttpService::exeSampleServiceB(MyHttpRequestHandler* handler, const std::string& begin,
                                                 const std::string& end) {
    const NameValuePairs form{{"begintime", begin}, {"endtime", end}};
    return sendRequest(kSamplePeriodUrl, form, handler, JsonHttpResponseParser::create());
}

}  // namespace tarno
