/*
 * Drives the HTTP services against a local server, and the reply parsers on bodies given directly.
 * The fixture points six table rows at the paths /1 to /6, so the path of a request shows which
 * row its service used. A Handler records the callbacks of a request, and the tests pump until the
 * last of them has come before they look at what the server saw. The parser tests need no server:
 * they pass a status of 200 and a body, and look at the typed result or its absence.
 */
#include "service/http/HttpService.h"

#include <gmock/gmock.h>
#include "service/http/impl/HttpResponseParsers.h"
#include "tests/message/SmallTables.h"
#include "tests/support/LocalHttp.h"

namespace tarno {
namespace {

using support::pumpUntil;
using testing::ElementsAre;
using Kind = VersionHttpResponseParser::Kind;

struct Handler final : MyHttpRequestHandler {
    void onRequestStart(MyHttpRequest*) override { steps.push_back("start"); }
    void onRequestSuccess(MyHttpRequest*, MyHttpResponse* given) override { note("success", given); }
    void onRequestFailed(MyHttpRequest*, MyHttpResponse* given) override { note("failure", given); }
    void onRequestFinish(MyHttpRequest*) override { steps.push_back("finish"); }
    void note(const char* step, MyHttpResponse* given) {
        steps.push_back(step);
        response = given;
    }
    // Needs a request whose start has already been reported: back() on an empty list is undefined.
    // On a reused handler the last step is still the previous "finish" until the new "start"
    // replaces it.
    bool await() {
        return pumpUntil([&] { return steps.back() == "finish"; });
    }

    std::vector<std::string> steps;
    RefPtr<MyHttpResponse> response;
};

/// Six services on the paths /1 to /6, which all give the same answer.
class HttpServices : public testing::Test {
protected:
    HttpServices() {
        // The pattern takes one digit, and POST is the one method with a route. This runs on a
        // thread of the server, so the request is copied under the lock.
        server_.routes.Post(R"(/\d)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            last_ = request;
            response.status = status_;
            response.body = "{\"status\":1}";
        });
        // The base address comes from start(), so the rows can be filled in only after it.
        const std::string base = server_.start() + "/";
        for (int id = 1; id <= 6; ++id) setUrl(id, base + std::to_string(id));
    }
    // The route uses mutex_ and last_, which are destroyed before server_ because they are
    // declared after it. Stopping here keeps a late request from touching them.
    ~HttpServices() override { server_.stop(); }

    // The row's ip field takes the whole URL, with its path.
    void setUrl(int id, const std::string& url) {
        tables_.row(tables_.tables().getUrlConfigDictionary(), id).setIp(url);
    }
    // Waits for "finish" first, so that last_ belongs to the request just sent, and returns a copy
    // that the next request cannot change.
    httplib::Request answered() {
        EXPECT_TRUE(handler_.await());
        const std::lock_guard lock(mutex_);
        return last_;
    }

    support::SmallTables tables_;
    support::LocalHttpServer server_;
    std::mutex mutex_;
    httplib::Request last_;
    // Atomic because a test sets it while the server's threads may read it.
    std::atomic<int> status_{200};
    Handler handler_;
};

TEST_F(HttpServices, EachServiceGetsItsEscapedQueryAndNoPasswordIsLogged) {
    const support::CapturedLog log;
    // Set before the first request, so that the check for the password at the end also covers
    // lines logged at the Debug level.
    MyLog::logger(MyLog::Debug);
    HttpService::exeGetVersion(&handler_, "1.0", "g");
    EXPECT_EQ(answered().target, "/1?versionId=1.0&gameId=g");
    HttpService::exeSendCDKey(&handler_, "a b", "7", "", 3);
    // The space becomes %20 and not a plus sign, and an empty value keeps its key.
    EXPECT_EQ(answered().target, "/2?cdkey=a%20b&userId=7&loginName=&portId=3");
    EXPECT_EQ(handler_.response->as<TextReceiveMsg>()->getText(), "{\"status\":1}");
    HttpService::exeSendGongGao(&handler_, "g");
    EXPECT_EQ(answered().target, "/3?gameId=g");
    HttpService::exeLogin(&handler_, "a&b=c", "secret", "u");
    // Unescaped, this name would end at "a" and add a parameter b with the value c.
    EXPECT_EQ(answered().target, "/4?userName=a%26b%3Dc&password=secret&userCode=u");
    HttpService::exeRegister(&handler_, "悟", "secret", "u");
    // The character is escaped byte by byte, as the three bytes of its UTF-8 form.
    EXPECT_EQ(answered().target, "/5?userName=%E6%82%9F&password=secret&userCode=u");
    HttpService::exeGetServerList(&handler_, -1, "g");
    const httplib::Request request = answered();
    EXPECT_EQ(request.target, "/6?sign=-1&gameId=g");
    // All the parameters travel in the query, yet the body is one space and not empty.
    EXPECT_EQ(request.body, " ");
    EXPECT_EQ(request.get_header_value("User-Agent"), "android");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(HttpServices, AnErrorPageAndNoReplyAreBothFailures) {
    status_ = 500;
    // The values are the expected status codes, while status_ stays 500. The first pass gets the
    // error page. Its last line then moves row 3 to a port where no server is expected, so the
    // second pass gets no reply and a status of 0.
    for (const int status : {500, 0}) {
        Handler handler;
        HttpService::exeSendGongGao(&handler, "g");
        ASSERT_TRUE(handler.await());
        EXPECT_THAT(handler.steps, ElementsAre("start", "failure", "finish"));
        EXPECT_EQ(handler.response->error(), "no network");
        EXPECT_EQ(handler.response->statusCode(), status);
        setUrl(3, "http://127.0.0.1:1/");
    }
}

TEST_F(HttpServices, AnAbortedOrDeadHandlerIsNotCalled) {
    // An optional keeps its value in place, so emplace() ends the first handler and builds the
    // next at the same address.
    std::optional<Handler> dying(std::in_place);
    const WeakRef<MyHttpRequest> orphan = HttpService::exeSendGongGao(&*dying, "g");
    // A successor at the same address would show a call to the dead handler.
    dying.emplace();
    const WeakRef<MyHttpRequest> aborted = HttpService::exeSendGongGao(&handler_, "g");
    HttpService::getServiceInstance()->abort(aborted, true);

    // No "finish" will come for either request, so the wait is for both to be released, which
    // empties the weak references.
    ASSERT_TRUE(pumpUntil([&] { return !orphan && !aborted; }));
    EXPECT_THAT(dying->steps, ElementsAre());
    // The start was reported before the abort; after it not even "finish" follows.
    EXPECT_THAT(handler_.steps, ElementsAre("start"));
}

// The tables live just for this call, while the response is counted and outlives them.
RefPtr<MyHttpResponse> parse(Kind kind, const std::string& body) {
    const support::SmallTables quiet;
    return VersionHttpResponseParser(kind).parse({200, body}, nullptr);
}

TEST(HttpReplies, AreReadIntoRecords) {
    const auto update =
        parse(Kind::Version, R"({"status":0,"nextVersion":"2","download":"u","size":5000000000})");
    EXPECT_EQ(update->as<VersionReceiveMsg>()->getNextVersion(), "2");
    // Five billion does not fit in 32 bits, whose largest unsigned value is 4294967295.
    EXPECT_EQ(update->as<VersionReceiveMsg>()->getSize(), 5'000'000'000);
    // With status 1 the download address is dropped although the body has one.
    EXPECT_EQ(parse(Kind::Version, R"({"status":1,"download":"u"})")->as<VersionReceiveMsg>()->getDownload(),
              "");
    EXPECT_EQ(
        parse(Kind::Register, R"({"status":2,"message":"m"})")->as<RegisterReceiveMessage>()->getStatus(), 2);
    EXPECT_EQ(parse(Kind::Login, R"({"status":1,"message":"m","account":"a","sid":"s"})")
                  ->as<LoginReceiveMessage>()
                  ->getSid(),
              "s");

    const auto list = parse(Kind::ServerList, R"([{"port":1,"serverId":2,"serverName":"a","serverIP":"x"}, 5,
        {"port":1,"serverId":3,"serverName":"b"}, {"port":9,"serverId":4,"serverName":"c","serverIP":"y"}])");
    const auto& servers = list->as<ServerlistReceiveMsg>()->getServers();
    // Of the four elements, the number 5 and the server without a serverIP are skipped without
    // failing the list. The survivors keep their order, so servers[1] is the fourth element.
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(std::tuple(servers[1]->getPort(), servers[1]->getServerId(), servers[1]->getServerIP()),
              std::tuple(9, 4, "y"));
}

TEST(HttpReplies, OfTheWrongShapeHaveNoResult) {
    // The flag tells whether an error text is expected. Text that cannot be read as JSON gives
    // one; JSON that reads well but has the wrong shape gives a null result and no error. The
    // million brackets check that deep nesting ends in an error and not in an exhausted stack.
    const std::tuple<Kind, std::string, bool> cases[] = {
        {Kind::Version, "<html>", true},
        {Kind::ServerList, std::string(1'000'000, '['), true},
        {Kind::Version, R"({"status":0})", false},
        {Kind::Register, R"({"status":"1","message":"m"})", false},
        {Kind::Login, "[]", false},
        {Kind::ServerList, "{}", false},
    };
    for (const auto& [kind, body, hasError] : cases) {
        const auto response = parse(kind, body);
        EXPECT_EQ(response->result(), nullptr) << body.substr(0, 40);
        EXPECT_EQ(!response->error().empty(), hasError) << body.substr(0, 40);
    }
}

}  // namespace
}  // namespace tarno
