#pragma once

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <string_view>

namespace server {

/// Whether it is printable UTF-8 of at least so many bytes and at most so many characters, as the client
/// counts: what a player can type into one line, and what an account file can hold as text.
inline bool isText(std::string_view text, size_t fewestBytes, int mostCharacters) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; };
    return text.size() >= fewestBytes && utf8::is_valid(text.begin(), text.end()) &&
           utf8::distance(text.begin(), text.end()) <= mostCharacters &&
           std::none_of(text.begin(), text.end(), isControl);
}

}  // namespace server
