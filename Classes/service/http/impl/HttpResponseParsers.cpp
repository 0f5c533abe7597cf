/*
 * Turns a finished HTTP reply into a response made of a status, a result record and an error text.
 * A failed transfer ends early with an error; two kinds pass their body on as text, and the others
 * are parsed as JSON and go through readJson to the reader for their kind. The readers name their
 * members and setters to readObject, which gives a record only when takeAll found all of them with
 * the right type.
 */
#include "service/http/impl/HttpResponseParsers.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "data/ConfigUtils.h"
#include "service/http/BasicHttp.h"
#include "service/http/HttpReplies.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

using Json = rapidjson::Value;
using Kind = VersionHttpResponseParser::Kind;

constexpr int kTransferFailedText = 1095;

/// Copies a member into a record; false when it is missing or of another type.
template <class Record, class Value>
bool take(const Json& object, const char* name, Record& record, void (Record::*set)(Value)) {
    // FindMember may only be asked of an object, and a list element can be any JSON value, such as
    // a bare number.
    if (!object.IsObject()) return false;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) return false;
    const Json& value = member->value;
    // The setter's parameter decides which JSON type is accepted: one that takes an int refuses
    // both "5" in quotes and 5.5. Strings are copied by length, so a zero character inside does
    // not cut them short.
    if constexpr (std::is_same_v<Value, std::string>) {
        if (!value.IsString()) return false;
        (record.*set)({value.GetString(), value.GetStringLength()});
    } else {
        if (!value.Is<Value>()) return false;
        (record.*set)(value.Get<Value>());
    }
    return true;
}

/// As `take`, for every further pair of a name and a setter.
template <class Record, class Setter, class... More>
bool takeAll(const Json& object, Record& record, const char* name, Setter set, More... more) {
    // Stops at the first member that does not fit. Those before it are already set, so the record
    // is half filled and must be dropped, as readObject does.
    if (!take(object, name, record, set)) return false;
    // Decided at compile time, because no overload takes a call without any pair left.
    if constexpr (sizeof...(more) > 0) return takeAll(object, record, more...);
    return true;
}

template <class Record, class... Members>
RefPtr<Record> readObject(const Json& object, Members... members) {
    const auto record = makeRef<Record>();
    return takeAll(object, *record, members...) ? record : nullptr;
}

RefPtr<Ref> readVersion(const Json& root) {
    using R = VersionReceiveMsg;
    const auto version = readObject<R>(root, "status", &R::setStatus);
    // The first read asks for the status alone, so a reply that reports no update needs no other
    // member. Only an available update makes the three members below compulsory.
    if (!version || version->getStatus() != R::kUpdateAvailable) return version;
    return readObject<R>(root, "nextVersion", &R::setNextVersion, "download", &R::setDownload, "size",
                         &R::setSize);
}

RefPtr<Ref> readRegistration(const Json& root) {
    using R = RegisterReceiveMessage;
    return readObject<R>(root, "status", &R::setStatus, "message", &R::setMessage);
}

RefPtr<Ref> readLogin(const Json& root) {
    using R = LoginReceiveMessage;
    return readObject<R>(root, "status", &R::setStatus, "message", &R::setMessage, "account", &R::setAccount,
                         "sid", &R::setSid);
}

RefPtr<Ref> readServers(const Json& root) {
    using R = Serverlist;
    // An empty array still gives a list, with no servers in it; null is kept for a root that is no
    // array.
    if (!root.IsArray()) return nullptr;
    RefVector<R> servers;
    for (const Json& element : root.GetArray()) {
        const auto server = readObject<R>(element, "port", &R::setPort, "serverId", &R::setServerId,
                                          "serverName", &R::setServerName, "serverIP", &R::setServerIP);
        // One bad element costs only itself: of three servers, one without a port, two are listed.
        if (server) servers.push_back(server);
    }
    const auto list = makeRef<ServerlistReceiveMsg>();
    list->setServers(std::move(servers));
    return list;
}

RefPtr<Ref> readJson(Kind kind, const Json& root) {
    switch (kind) {
        case Kind::Version: return readVersion(root);
        case Kind::Register: return readRegistration(root);
        case Kind::Login: return readLogin(root);
        case Kind::ServerList: return readServers(root);
        // The two text kinds end here too, though parse answers them before it reads any JSON.
        default: return nullptr;
    }
}

// The record comes as a plain pointer, and at the callers its owner is a temporary that ends with
// their return statement. The response has to take its own reference before that.
RefPtr<MyHttpResponse> respond(const http::Response& reply, Ref* result, std::string error = {}) {
    return makeRef<BasicHttpResponse>(NameValuePairs(), reply.status, result, std::move(error));
}

/// Neither the address nor the body is logged: one may hold a password, the other a session id.
bool arrived(const http::Response& reply) {
    MyLog::d("response code:%d", reply.status);
    if (!reply.succeeded()) MyLog::d("  response failed :%s", reply.error.c_str());
    return reply.succeeded();
}

}  // namespace

RefPtr<MyHttpResponse> VersionHttpResponseParser::parse(const http::Response& reply, DataProgressHandler*) {
    // The response carries a text from the language table, while the technical reason goes to the
    // log only.
    if (!arrived(reply)) return respond(reply, nullptr, ConfigUtils::getLanguagebyId(kTransferFailedText));
    if (kind_ == Kind::GiftCode || kind_ == Kind::Announcements)
        return respond(reply, makeRef<TextReceiveMsg>(reply.body));

    rapidjson::Document root;
    // Parsed without recursion, so that deep nesting cannot exhaust the stack.
    root.Parse<rapidjson::kParseIterativeFlag>(reply.body.data(), reply.body.size());
    if (root.HasParseError())
        return respond(reply, nullptr, rapidjson::GetParseError_En(root.GetParseError()));
    // Well-formed JSON of the wrong shape gives a null result with an empty error, so a caller has
    // to test the result as well as the error.
    return respond(reply, readJson(kind_, root));
}

RefPtr<MyHttpResponse> JsonHttpResponseParser::parse(const http::Response& reply, DataProgressHandler*) {
    // The body is not parsed here, so malformed JSON passes as well.
    if (arrived(reply)) return respond(reply, makeRef<TextReceiveMsg>(reply.body));
    return respond(reply, nullptr, "The server returned no data, status " + std::to_string(reply.status));
}

}  // namespace tarno
