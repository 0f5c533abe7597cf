/*
 * Pins down the bytes of a message and how its values are read back. A message is written and read
 * in the same order, each value led by a byte for its kind. Reading past what is there yields a
 * default value and marks the body as broken.
 */
#include <gmock/gmock.h>

#include "net/MessageCodec.h"

namespace tarno {
namespace {

using namespace std::string_literals;

TEST(MessageData, FramesEachKindOfValueLowestByteFirst) {
    SmartMessageData message(Msg::StrengthenOnce);
    EXPECT_EQ(MessageEncoder::frame(message), "\0\0\0\0\xF9\x01"s);
    message.writeString("k1");
    message.writeInt(-2);
    message.writeLong(1'000'000'000'000);
    message.writeBool(true);
    message.writeString("");
    // The length 0x1C is 28, the sum of 7 + 5 + 9 + 2 + 5 bytes for the five values; the 6 bytes
    // of the header are not counted.
    EXPECT_EQ(MessageEncoder::frame(message),
              "\x1C\0\0\0\xF9\x01"
              "\3\2\0\0\0k1"
              "\1\xFE\xFF\xFF\xFF"
              "\2\0\x10\xA5\xD4\xE8\0\0\0"
              "\4\1"
              "\3\0\0\0\0"s);
    EXPECT_EQ(message.getString(), "k1");
    EXPECT_EQ(message.getInt(), -2);
    EXPECT_EQ(message.getLong(), 1'000'000'000'000);
    EXPECT_TRUE(message.getBool());
    EXPECT_EQ(message.getString(), "");
    EXPECT_FALSE(message.isBroken());
}

TEST(MessageData, ATextOfImpossibleLengthBreaksTheBodyForGood) {
    // As signed numbers these are -1, the largest int, and 6, which is one more than the 5 bytes
    // that follow. Those 5 bytes are a valid number, yet getInt returns 0 because the body is
    // already broken.
    for (const Bytes& length : {"\xFF\xFF\xFF\xFF"s, "\xFF\xFF\xFF\x7F"s, "\6\0\0\0"s}) {
        SmartMessageData message(Msg::None, "\3" + length + "\1\5\0\0\0"s);
        EXPECT_EQ(message.getString(), "");
        EXPECT_TRUE(message.isBroken());
        EXPECT_EQ(message.getInt(), 0);
    }
}

TEST(MessageData, ScriptedValuesAreReadFromTexts) {
    // Number parsing skips a leading space and stops at the x. 16777217 comes back as 16777216,
    // the nearest value a float can hold.
    StrMessageData body({" -12x", "abc", "", "false", "0", "no", "16777217"});
    EXPECT_EQ(body.getInt(), -12);
    EXPECT_EQ(body.getInt(), 0);
    for (const bool expected : {false, false, false, true}) EXPECT_EQ(body.getBool(), expected);
    EXPECT_EQ(body.getLong(), 16777216);
    EXPECT_FALSE(body.isBroken());
    body.getInt();
    EXPECT_TRUE(body.isBroken());
}

}  // namespace
}  // namespace tarno
