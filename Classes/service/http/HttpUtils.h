#pragma once

#include "service/http/DataService.h"

namespace tarno {

/// Joins fields into a form's text, escaping nothing.
class BaseFormEncoder {
public:
    /// `name=value&name=value`.
    static std::string encode(const NameValuePairs& fields);
    /// The same between double quotes.
    static std::string encodeQuoted(const NameValuePairs& fields) { return '"' + encode(fields) + '"'; }
};

/// What the requests of all services share.
class HttpUtils {
public:
    static NameValuePairs getGeneralRequestHeader();
    static void addGeneralRequestParameters(NameValuePairs& parameters);
    /// Nothing when there are no parameters.
    static std::optional<std::string> encodeRequestParams(const NameValuePairs& parameters);
    static std::string getCacheIdentifier(const std::string& url, const NameValuePairs& parameters);
    static bool isBlank(std::string_view text) { return text.empty(); }
    /// Escapes all but the unreserved characters of RFC 3986.
    static std::string percentEncode(std::string_view text);
};

}  // namespace tarno
