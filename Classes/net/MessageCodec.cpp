/*
 * Builds and reads the little-endian frame header, a four-byte body length and then a two-byte id,
 * and passes finished frames to the socket.
 */
#include "net/MessageCodec.h"

#include "net/ODSocket.h"
#include "util/MyLog.h"

namespace tarno {

FrameHeader FrameHeader::read(const char* bytes) {
    return {readLittleEndian<int32_t>(bytes), Msg{readLittleEndian<int16_t>(bytes + sizeof(int32_t))}};
}

// The length excludes the header: a body with one int has 5 bytes, so the frame has 11.
Bytes MessageEncoder::frame(const SmartMessageData& message) {
    Bytes bytes;
    bytes.reserve(FrameHeader::kSize + message.getDataLength());
    WriteDataToBufferUtils::writeInt(message.getDataLength(), bytes);
    WriteDataToBufferUtils::writeShort(static_cast<int16_t>(message.getAction()), bytes);
    return bytes += message.getData();
}

void MessageEncoder::encoder(ODSocket& socket, const SmartMessageData& message) const {
    const Bytes bytes = frame(message);
    MyLog::d("%s", socket.Send(bytes) == bytes.size() ? "send success" : "send faild");
}

}  // namespace tarno
