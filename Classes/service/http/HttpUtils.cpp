/*
 * Builds the text and headers that requests share, from joined fields to escaped values. Joining
 * and escaping are separate steps, so a value that may hold `&` or `=` has to go through
 * `percentEncode` before `encode`.
 */
#include "service/http/HttpUtils.h"

#include <curl/curl.h>

namespace tarno {

std::string BaseFormEncoder::encode(const NameValuePairs& fields) {
    std::string form;
    for (const NameValuePair& field : fields) {
        if (!form.empty()) form += '&';
        form += field.getName() + '=' + field.getValue();
    }
    return form;
}

NameValuePairs HttpUtils::getGeneralRequestHeader() {
    return {{"User-Agent", "android"},
            {"Content-Type", "application/json;charset=UTF-8"},
            {"Accept-Language", "zh-cn"},
            {"Charset", "UTF-8"}};
}

void HttpUtils::addGeneralRequestParameters(NameValuePairs& parameters) {
    parameters.emplace_back("apiVersion", "1.0");
    parameters.emplace_back("system", "android");
}

std::optional<std::string> HttpUtils::encodeRequestParams(const NameValuePairs& parameters) {
    if (parameters.empty()) return std::nullopt;
    return BaseFormEncoder::encode(parameters);
}

std::string HttpUtils::getCacheIdentifier(const std::string& url, const NameValuePairs& parameters) {
    // The same fields in another order give another identifier, so callers must keep their order
    // fixed.
    return url + '?' + BaseFormEncoder::encode(parameters);
}

std::string HttpUtils::percentEncode(std::string_view text) {
    // To libcurl a length of 0 means "up to the terminator", which a view need not have.
    if (text.empty()) return {};
    // libcurl allocates the escaped text, so `curl_free` has to release it; a null result means
    // failure and gives an empty string.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace tarno
