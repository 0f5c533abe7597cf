/*
 * Implements the two message bodies behind `IMessageData`: tagged binary values, and a list of
 * texts. Both read forwards through a cursor, and both mark themselves broken when a read runs
 * past the end. Parsers can therefore read a whole layout and check `isBroken` once.
 */
#include "net/MessageData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarno {
namespace {

using Writer = WriteDataToBufferUtils;

enum Tag : int8_t { kIntTag = 1, kLongTag = 2, kStringTag = 3, kBoolTag = 4 };
constexpr size_t kTagSize = 1;

}  // namespace

SmartMessageData::SmartMessageData(Msg action, Bytes body) : mAction(action), data_(std::move(body)) {}

void SmartMessageData::writeBool(bool value) {
    Writer::writeByte(kBoolTag, data_);
    Writer::writeByte(value ? 1 : 0, data_);
}

void SmartMessageData::writeInt(int value) {
    Writer::writeByte(kIntTag, data_);
    Writer::writeInt(value, data_);
}

void SmartMessageData::writeLong(int64_t value) {
    Writer::writeByte(kLongTag, data_);
    Writer::writeLong(value, data_);
}

// The length counts bytes, so "ab" takes 7: the tag, four for the length and two of text.
void SmartMessageData::writeString(std::string_view text) {
    Writer::writeByte(kStringTag, data_);
    Writer::writeInt(static_cast<int>(text.size()), data_);
    data_ += text;
}

void SmartMessageData::setDataLength(int length) {
    data_.resize(std::max(length, 0));
    // Keeps the cursor inside a shortened body; otherwise `bytesLeft` would wrap round to a huge
    // number.
    position_ = std::min(position_, data_.size());
}

// Returns the start of the next `count` bytes and steps past them, or null without moving if the
// body is broken or too short.
const char* SmartMessageData::take(size_t count) {
    if (count > bytesLeft()) markBroken();
    if (isBroken()) return nullptr;
    position_ += count;
    return data_.data() + position_ - count;
}

// The tag is stepped over unread: the layout alone says what comes next.
template <class Number>
Number SmartMessageData::takeTagged() {
    const char* value = take(kTagSize + sizeof(Number));
    return value ? readLittleEndian<Number>(value + kTagSize) : 0;
}

bool SmartMessageData::getBool() {
    return takeTagged<int8_t>() != 0;
}

int SmartMessageData::getInt() {
    return takeTagged<int32_t>();
}

int64_t SmartMessageData::getLong() {
    return takeTagged<int64_t>();
}

std::string SmartMessageData::getString() {
    const int length = takeTagged<int32_t>();
    // A negative length must break the body here, before it turns into a huge unsigned count.
    if (length < 0) markBroken();
    const char* text = take(length);
    return text ? std::string(text, length) : std::string();
}

bool StrMessageData::getBool() {
    const std::string text = getString();
    // Any other text counts as true, even "no".
    return !text.empty() && text != "0" && text != "false";
}

int StrMessageData::getInt() {
    return static_cast<int>(std::strtol(getString().c_str(), nullptr, 10));
}

int64_t StrMessageData::getLong() {
    constexpr float kOutOfRange = 0x1p63f;
    const auto value = static_cast<float>(std::strtod(getString().c_str(), nullptr));
    // The bound keeps the cast defined; NaN fails the comparison too and gives 0. The text
    // "16777217" comes out as 16777216.
    return std::abs(value) < kOutOfRange ? static_cast<int64_t>(value) : 0;
}

std::string StrMessageData::getString() {
    if (next_ == values_.size()) markBroken();
    return isBroken() ? std::string() : values_[next_++];
}

}  // namespace tarno
