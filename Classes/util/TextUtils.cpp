/*
 * Compares, joins and splits texts as plain bytes, so lengths count bytes and not characters.
 */
#include "util/TextUtils.h"

namespace tarno::TextUtils {

int getTextLength(std::string_view text) {
    return static_cast<int>(text.size());
}

bool isEqual(std::string_view a, std::string_view b) {
    return a == b;
}

bool isEqualIgnoreDaXiaoXie(std::string_view a, std::string_view b) {
    return isEqual(a, b);
}

bool isEmpity(std::string_view text) {
    return text.empty();
}

std::string contact(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

std::optional<std::string> copy(const char* text) {
    if (!text) return std::nullopt;
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    for (size_t start = 0; start < text.size();) {
        // The search for the field's end begins past any separators, but the field itself begins
        // at `start`. In "a,,b" the second field starts at 2 and is searched from 3, which gives
        // ",b". An empty separator gives the whole text as one field.
        const size_t first = text.find_first_not_of(separator, start);
        // What is left is separators only, which end the text without a field.
        if (first == std::string_view::npos) break;
        const size_t end = text.find_first_of(separator, first);
        start += fields.emplace_back(text.substr(start, end - start)).size() + separator.size();
    }
    return fields;
}

}  // namespace tarno::TextUtils
