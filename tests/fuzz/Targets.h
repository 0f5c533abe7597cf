#pragma once

#include "message/ServerMessageParser.h"
#include "service/http/impl/HttpResponseParsers.h"

/// What the fuzzers do with one input, shared with the test that replays their corpora. Each gives
/// whether the input became a record, and aborts on a result that contradicts itself.
namespace fuzz {

/// The input is a message's id, lowest byte first, and its body.
inline bool parseMessage(std::string_view input) {
    using namespace tarno;
    if (input.size() < sizeof(Msg)) return false;
    const Msg id{readLittleEndian<int16_t>(input.data())};
    const auto message = makeRef<SmartMessageData>(id, Bytes(input.substr(sizeof(Msg))));
    const ResponseResult* result = ServerMessageParser::getInstance()->execute(message);
    const bool parsed = result->getResult() != nullptr;
    if (result->getAction() != id || (parsed && (message->isBroken() || !result->getErrorMsg().empty())))
        std::abort();
    drainAutoreleasePool();
    return parsed;
}

/// The input is a body, which is read as the reply of every JSON service.
inline bool parseHttpReply(std::string_view input) {
    using namespace tarno;
    using Kind = VersionHttpResponseParser::Kind;
    bool parsed = false;
    for (const Kind kind : {Kind::Version, Kind::Register, Kind::Login, Kind::ServerList}) {
        const auto response = VersionHttpResponseParser(kind).parse({200, std::string(input)}, nullptr);
        if (response->result() && !response->error().empty()) std::abort();
        parsed |= response->result() != nullptr;
    }
    return parsed;
}

}  // namespace fuzz
