#pragma once

#include "service/http/DataService.h"

namespace tarno {

/// Reads the reply of one of the game's services into its record.
class VersionHttpResponseParser : public DataParser {
    CREATABLE(VersionHttpResponseParser);

public:
    enum class Kind { Version, GiftCode, Announcements, Register, Login, ServerList };

    explicit VersionHttpResponseParser(Kind kind) : kind_(kind) {}
    RefPtr<MyHttpResponse> parse(const http::Response& reply, DataProgressHandler*) override;

private:
    Kind kind_;
};

/// Passes a reply's body on as text.
class JsonHttpResponseParser : public DataParser {
    CREATABLE(JsonHttpResponseParser);

public:
    RefPtr<MyHttpResponse> parse(const http::Response& reply, DataProgressHandler*) override;
};

}  // namespace tarno
