/*
 * Repairs and shortens text from other players, and turns emoticon codes into pieces and back.
 * split() runs on the result of readable(), so its byte positions refer to the repaired line.
 */
#include "util/ChatText.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace tarno::ChatText {
namespace {

constexpr char kBar = '|';
constexpr size_t kLongestCharacter = 4;

std::optional<int> faceOf(std::string_view part) {
    const auto isPlace = [](char digit) { return digit >= '0' && digit < '0' + kFacesPerSide; };
    if (part.size() != 2 || !isPlace(part[0]) || !isPlace(part[1])) return {};
    // "23" gives 2 * 10 + 3 = 23; "25" is refused, as places end at 4.
    return (part[0] - '0') * kCodesPerRow + (part[1] - '0');
}

// Writes both digits, since faceOf wants exactly two: 3 becomes "03".
std::string digitsOf(int code) {
    return std::to_string(code / kCodesPerRow) + std::to_string(code % kCodesPerRow);
}

}  // namespace

std::string readable(std::string_view text, size_t most) {
    // Limits the work on huge input while leaving room for one character too many: 24 allows 100
    // bytes.
    const std::string_view head = text.substr(0, (most + 1) * kLongestCharacter);
    // The padding ends a cut-off last character, at which the repair would otherwise throw.
    std::string line = utf8::replace_invalid(std::string(head) + ' ');
    line.pop_back();
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    std::replace_if(line.begin(), line.end(), isControl, ' ');

    auto end = line.begin();
    for (size_t kept = 0; kept < most && end != line.end(); ++kept) utf8::next(end, line.end());
    return end == line.end() && head.size() == text.size() ? line : std::string(line.begin(), end) + "…";
}

std::vector<Piece> split(std::string_view message) {
    const std::string line = readable(message, kLongestMessage);
    std::vector<Piece> pieces;
    size_t wordsStart = 0;
    const auto endWordsAt = [&](size_t end) {
        // Skips empty stretches, as between two emoticons that share a bar.
        if (end > wordsStart) pieces.push_back({line.substr(wordsStart, end - wordsStart), {}});
    };
    for (size_t start = 0, end = 0; start < line.size(); start = end + 1) {
        end = std::min(line.find(kBar, start), line.size());
        const std::optional<int> face = faceOf(std::string_view(line).substr(start, end - start));
        if (!face) continue;
        // Leaves out the opening bar. At 0 there is none, and the subtraction would wrap around.
        if (start > 0) endWordsAt(start - 1);
        pieces.push_back({{}, face});
        wordsStart = end + 1;
    }
    endWordsAt(line.size());
    return pieces;
}

std::string withFace(std::string message, int code) {
    // Reuses a closing bar: "hi" with 23 gives "hi|23|", and 11 then gives "hi|23|11|".
    if (!message.empty() && message.back() != kBar) message += kBar;
    return message + digitsOf(code) + kBar;
}

std::string facePicture(int code) {
    return "face/" + digitsOf(code) + ".png";
}

}  // namespace tarno::ChatText
