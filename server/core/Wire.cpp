/*
 * Encodes and decodes the frames exchanged with the client: a 4-byte body size, a 2-byte message
 * id, then values that each carry a type tag, with numbers little-endian. Message builds a body
 * and frame() puts the header before it; Reader takes a body apart in order and refuses the
 * request at the first mismatch.
 */
#include "server/core/Wire.h"

#include <climits>
#include <set>

namespace server {
namespace {

enum Tag : char { IntTag = 1, LongTag, StringTag, BoolTag };

template <class Number>
void appendLittleEndian(std::string& bytes, Number value) {
    // An int32_t of 258 goes out as the bytes 2, 1, 0, 0.
    for (size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(static_cast<uint64_t>(value) >> (CHAR_BIT * i));
}

// Needs at least sizeof(Number) bytes. The cast to unsigned char keeps a byte of 0x80 or more from
// spreading sign bits over the higher ones.
template <class Number>
Number littleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(Number); ++i)
        value |= uint64_t{static_cast<unsigned char>(bytes[i])} << (CHAR_BIT * i);
    return static_cast<Number>(value);
}

bool hasStatus(Msg id) {
    static const std::set<Msg> without{
        Msg::WorldChat,       Msg::Broadcast,    Msg::PaidTotal,          Msg::FriendList,
        Msg::FriendRequests,  Msg::VipGiftState, Msg::StrengthenCooldown, Msg::CampaignStars,
        Msg::FightReport,     Msg::ChatMessage,  Msg::BattleSetup,        Msg::BossFightReport,
        Msg::TaskListChanged, Msg::TaskList,     Msg::ItemAdded,
    };
    return !without.contains(id);
}

}  // namespace

FrameHeader::FrameHeader(std::string_view bytes)
    : bodySize(littleEndian<uint32_t>(bytes)),
      id(Msg{littleEndian<int16_t>(bytes.substr(sizeof bodySize))}) {}

std::string_view Reader::take(size_t size) {
    // Checked before the view is cut, since substr alone would quietly give fewer bytes.
    require(size <= rest_.size(), Error::BadRequest);
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

void Reader::takeTag(char tag) {
    require(take(1).front() == tag, Error::BadRequest);
}

int Reader::readInt() {
    takeTag(IntTag);
    return littleEndian<int32_t>(take(sizeof(int32_t)));
}

int Reader::readInt(int low, int high) {
    const int value = readInt();
    require(value >= low && value <= high, Error::BadRequest);
    return value;
}

bool Reader::readBool() {
    takeTag(BoolTag);
    return take(1).front() != 0;
}

std::string Reader::readString() {
    takeTag(StringTag);
    // The length is checked by the outer take(), so one larger than the rest of the body is
    // refused before anything is copied.
    return std::string(take(littleEndian<uint32_t>(take(sizeof(uint32_t)))));
}

Message::Message(Msg id) : id_(id) {
    if (hasStatus(id)) addInt(Error::Success);
}

Message Message::refusal(Msg id, int status) {
    Message message(id);
    // Drops the success status that the constructor may have added.
    message.body_.clear();
    message.addInt(hasStatus(id) ? status : 0);
    if (id == Msg::PaidTotal) message.addInt(0);
    return message;
}

void Message::addInt(int32_t value) {
    body_ += static_cast<char>(IntTag);
    appendLittleEndian(body_, value);
}

void Message::addLong(int64_t value) {
    body_ += static_cast<char>(LongTag);
    appendLittleEndian(body_, value);
}

void Message::addBool(bool value) {
    body_ += static_cast<char>(BoolTag);
    body_ += static_cast<char>(value);
}

void Message::addString(std::string_view text) {
    body_ += static_cast<char>(StringTag);
    appendLittleEndian(body_, static_cast<uint32_t>(text.size()));
    body_ += text;
}

std::string Message::frame() const {
    std::string bytes;
    // The size leaves out the 6 header bytes: a body of one int, 5 bytes with its tag, makes a
    // frame of 11.
    appendLittleEndian(bytes, static_cast<uint32_t>(body_.size()));
    appendLittleEndian(bytes, static_cast<int16_t>(id_));
    return bytes + body_;
}

}  // namespace server
