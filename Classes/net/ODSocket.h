#pragma once

#include <atomic>

#include "Prelude.h"

namespace tarno {

/// A stream socket that the connect, receive and send threads share; its descriptor lives as long as it does.
class ODSocket : public Ref {
public:
    /// What a wait for incoming bytes ended with.
    enum class Readiness { Failed = -1, Readable = -2, NotReadable = -3 };

    explicit ODSocket(int descriptor = -1) : descriptor_(descriptor) {}
    ODSocket(const ODSocket&) = delete;
    ~ODSocket() override;

    /// POSIX sockets need no start-up; gives 0.
    static int Init() { return 0; }
    bool Create(int domain, int type, int protocol);
    /// Connects to a dotted IPv4 address. `seconds` bounds the attempt, and afterwards every write.
    bool Connect(const std::string& address, int port, int seconds);
    Readiness Select();
    /// Reads until `length` bytes have come or the stream has ended; gives the count.
    int Recv(char* buffer, int length);
    /// Queues bytes for the send thread and never waits; gives the count queued, 0 once closed.
    size_t Send(std::string_view bytes);
    /// Writes on the calling thread; false when not every byte went out.
    bool writeAll(std::string_view bytes);
    /// Ends the stream and wakes every thread that waits on it. Any thread may call it.
    void Close();

    /// The port at this end, 0 when unconnected.
    int localPort() const;
    /// The bytes given to `Send` while open.
    size_t bytesSent() const { return sent_; }
    /// The bytes read so far, whole messages or not.
    size_t bytesReceived() const { return received_; }
    /// The bytes of the whole messages that have been handed on.
    size_t bytesHandedOn() const { return handedOn_; }
    void noteHandedOn(size_t bytes) { handedOn_ += bytes; }
    /// Whether the end of the stream has been handed on too.
    bool hasEndBeenHandedOn() const { return endHandedOn_; }
    void noteEndHandedOn() { endHandedOn_ = true; }

private:
    bool awaitConnection(int seconds);

    int descriptor_;
    std::atomic<bool> closed_{false};
    std::atomic<size_t> sent_{0};
    std::atomic<size_t> received_{0};
    std::atomic<size_t> handedOn_{0};
    std::atomic<bool> endHandedOn_{false};
};

}  // namespace tarno
