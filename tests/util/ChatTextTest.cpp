/*
 * Checks how chat messages split into words and emoticon pieces, how an emoticon code is appended,
 * and how arbitrary bytes become one short line of valid text.
 */
#include "util/ChatText.h"

#include <gtest/gtest.h>

namespace tarno::ChatText {
namespace {

/// Emoticons as [code].
std::string drawn(std::string_view message) {
    std::string text;
    for (const Piece& piece : split(message))
        text += piece.face ? "[" + std::to_string(*piece.face) + "]" : piece.words;
    return text;
}

TEST(ChatText, OnlyExistingEmoticonsArePictures) {
    // A code counts as exactly two digits and a bar naming an existing number: 44 passes, 45 does
    // not, and 123| is not read as 23.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"12|", "[12]"},
        {"hello|03|", "hello[3]"},
        {"00|44|你好", "[0][44]你好"},
        {"7|123|45|50|99|", "7|123|45|50|99|"},
        {"a||03||b", "a|[3]|b"},
        {"|||", "|||"},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(drawn(message), shown) << message;
    EXPECT_EQ(withFace(withFace("hello", 3), 40), "hello|03|40|");
}

TEST(ChatText, ForeignTextBecomesOneShortWellFormedLine) {
    EXPECT_EQ(readable("a\nb\xff%s\xe4\xbd"), "a b\uFFFD%s\uFFFD");
    // The limit counts characters, not bytes, and the ellipsis comes on top of it.
    EXPECT_EQ(readable("山水云", 3), "山水云");
    EXPECT_EQ(readable("山水云雾", 3), "山水云…");
    EXPECT_EQ(readable(std::string(65536, 'x'), 2), "xx…");
}

}  // namespace
}  // namespace tarno::ChatText
