#pragma once

#include "service/http/BasicHttp.h"
#include "service/http/HttpReplies.h"

namespace tarno {

class JsonHttpResponseParser;

/// One request function for each HTTP service. Each returns at once with the request, by which the
/// handler can recognise the reply and the caller can abort it; hold it in a `RefPtr` for that.
class HttpService {
public:
    static MyHttpService* getServiceInstance();

    /// Answers with a `VersionReceiveMsg`.
    static BasicHttpRequest* exeGetVersion(MyHttpRequestHandler* handler, const std::string& versionId,
                                           const std::string& gameId);
    /// Redeems a gift code; answers with a `TextReceiveMsg`.
    static BasicHttpRequest* exeSendCDKey(MyHttpRequestHandler* handler, const std::string& cdkey,
                                          const std::string& userId, const std::string& loginName,
                                          int portId);
    /// Answers with the announcements' markup in a `TextReceiveMsg`.
    static BasicHttpRequest* exeSendGongGao(MyHttpRequestHandler* handler, const std::string& gameId);
    /// Answers with a `LoginReceiveMessage`.
    static BasicHttpRequest* exeLogin(MyHttpRequestHandler* handler, const std::string& userName,
                                      const std::string& password, const std::string& userCode);
    /// Answers with a `RegisterReceiveMessage`.
    static BasicHttpRequest* exeRegister(MyHttpRequestHandler* handler, const std::string& userName,
                                         const std::string& password, const std::string& userCode);
    /// Answers with a `ServerlistReceiveMsg`.
    static BasicHttpRequest* exeGetServerList(MyHttpRequestHandler* handler, int sign,
                                              const std::string& gameId);

    static BasicHttpRequest* sendRequest(const std::string& url, const std::string& body,
                                         MyHttpRequestHandler* handler, DataParser* parser);
    static BasicHttpRequest* sendRequest(const std::string& url, const NameValuePairs& form,
                                         MyHttpRequestHandler* handler, JsonHttpResponseParser* parser);

    /// Two samples of a posted form; they answer with a `TextReceiveMsg`.
    static BasicHttpRequest* exeTest(MyHttpRequestHandler* handler, int catalog, int pageIndex, int pageSize);
    static BasicHttpRequest* exeSampleServiceB(MyHttpRequestHandler* handler, const std::string& begin,
                                               const std::string& end);
};

}  // namespace tarno
