#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Makes what other players have written fit to be shown, and reads and writes the emoticons in it.
namespace tarno::ChatText {

/// The emoticons stand in a square; a code is ten times the row plus the column.
inline constexpr int kFacesPerSide = 5;
inline constexpr int kCodesPerRow = 10;
/// In characters; both are well above what this client lets a player type.
inline constexpr size_t kLongestName = 24;
inline constexpr size_t kLongestMessage = 200;

/// Words, or one emoticon.
struct Piece {
    std::string words;
    std::optional<int> face;

    bool operator==(const Piece&) const = default;
};

/// One line of well-formed UTF-8. What exceeds `most` characters gives way to an ellipsis.
std::string readable(std::string_view text, size_t most = kLongestName);

/// An emoticon is its two digits between bars or the ends of the text. Everything else is words, including
/// the digits of no emoticon and the bars beside none.
std::vector<Piece> split(std::string_view message);

std::string withFace(std::string message, int code);
std::string facePicture(int code);

}  // namespace tarno::ChatText
