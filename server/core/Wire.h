#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Refusal.h"

namespace server {

/// What a frame starts with.
struct FrameHeader {
    static constexpr size_t kSize = 6;
    explicit FrameHeader(std::string_view bytes);

    uint32_t bodySize;
    Msg id;
};

/// Reads a request's values in order. A missing value, or one of another type, refuses the request.
class Reader {
public:
    explicit Reader(std::string_view body) : rest_(body) {}

    int readInt();
    /// Also refuses a number outside `low` to `high`.
    int readInt(int low, int high);
    bool readBool();
    std::string readString();

private:
    std::string_view take(size_t size);
    void takeTag(char tag);

    std::string_view rest_;
};

/// A time in milliseconds, the protocol's only 64-bit value.
struct Millis {
    int64_t value;
};

/// A reply or push under construction.
class Message {
public:
    /// Starts with the success status where the id has a status.
    explicit Message(Msg id);
    /// The status alone or, where the id has none, the emptiest reply that still parses.
    static Message refusal(Msg id, int status);

    /// Appends values. Every integer type goes out in 32 bits, a `bool` as a boolean, a vector or map as its
    /// size and then its entries, and any other type through its overload of `write(Message&, value)`.
    template <class... Values>
    Message& add(const Values&... values) {
        (write(*this, values), ...);
        return *this;
    }

    void addInt(int32_t value);
    void addLong(int64_t value);
    void addBool(bool value);
    void addString(std::string_view text);

    Msg id() const { return id_; }
    std::string frame() const;

private:
    Msg id_;
    std::string body_;
};

template <class Number>
requires std::integral<Number> || std::is_enum_v<Number>
void write(Message& message, Number value) {
    using Limits = std::numeric_limits<int32_t>;
    if constexpr (std::is_same_v<Number, bool>) {
        message.addBool(value);
    } else {
        message.addInt(std::clamp<int64_t>(static_cast<int64_t>(value), Limits::min(), Limits::max()));
    }
}

inline void write(Message& message, Millis time) {
    message.addLong(time.value);
}

inline void write(Message& message, std::string_view text) {
    message.addString(text);
}

template <class T>
void write(Message& message, const std::vector<T>& entries) {
    message.add(entries.size());
    for (const T& entry : entries) message.add(entry);
}

template <class Key, class T>
void write(Message& message, const std::map<Key, T>& entries) {
    message.add(entries.size());
    for (const auto& [key, value] : entries) message.add(key, value);
}

}  // namespace server
