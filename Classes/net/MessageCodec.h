#pragma once

#include "net/MessageData.h"

namespace tarno {

class ODSocket;

/// The six bytes in front of every body.
struct FrameHeader {
    static constexpr int kSize = 6;
    static constexpr int kLargestBody = 4 << 20;

    static FrameHeader read(const char* bytes);

    int bodyLength = 0;
    Msg action = Msg::None;
};

/// Turns a message into a frame.
class MessageEncoder {
public:
    static Bytes frame(const SmartMessageData& message);
    /// Queues the message's frame on the socket.
    void encoder(ODSocket& socket, const SmartMessageData& message) const;
};

/// The encoder's counterpart. It consumes nothing, because the receive thread cuts frames itself.
class MessageDecoder {
public:
    int decoder(const Bytes&) const { return 0; }
};

/// The encoder and decoder of one connection.
class MessageCodecFactory {
public:
    const MessageEncoder& getEncoder() const { return encoder_; }
    const MessageDecoder& getDecoder() const { return decoder_; }

private:
    MessageDecoder decoder_;
    MessageEncoder encoder_;
};

}  // namespace tarno
