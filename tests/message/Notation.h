#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/Ref.h"

namespace support {

/// The bytes of a body written as words: `5` an integer, `5L` a long one, `true`, and `'text`.
/// It shares no code with the game's writer.
inline std::string bodyOf(const std::string& words) {
    std::string bytes;
    const auto put = [&](char tag, int64_t value, int width) {
        bytes += tag;
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        if (word[0] == '\'') {
            put(3, std::ssize(word) - 1, 4);
            bytes += word.substr(1);
        } else if (word == "true" || word == "false") {
            put(4, word == "true", 1);
        } else if (word.back() == 'L') {
            put(2, std::stoll(word), 8);
        } else {
            put(1, std::stoi(word), 4);
        }
    }
    return bytes;
}

/// A record's fields in the same notation, with `(...)` around nested records, `[...]` around lists
/// and `key:value` in maps; empty for null. ShowRecord.cpp gives each class's order.
std::string showFields(const engine::Ref* record);

}  // namespace support
