#pragma once

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdlib>

#include "util/ChatText.h"

namespace fuzz {

/// The input is a chat message. Gives whether it holds an emoticon, and aborts on a piece that could not be
/// shown or on any character but a bar that gets lost.
inline bool splitChat(std::string_view input) {
    using namespace tarno::ChatText;
    const auto check = [](bool holds) { holds ? void() : std::abort(); };
    bool hasFace = false;
    std::string joined;
    for (const Piece& piece : split(input)) {
        check(piece.words.empty() == piece.face.has_value() && utf8::is_valid(piece.words));
        check(std::none_of(piece.words.begin(), piece.words.end(), [](unsigned char c) { return c < ' '; }));
        const int code = piece.face.value_or(0);
        check(code >= 0 && code / kCodesPerRow < kFacesPerSide && code % kCodesPerRow < kFacesPerSide);
        joined = piece.face ? withFace(joined, code) : joined + piece.words;
        hasFace |= piece.face.has_value();
    }
    std::string shown = readable(input, kLongestMessage);
    check(static_cast<size_t>(utf8::distance(shown.begin(), shown.end())) <= kLongestMessage + 1);
    std::erase(shown, '|');
    std::erase(joined, '|');
    check(joined == shown);
    return hasFace;
}

}  // namespace fuzz
