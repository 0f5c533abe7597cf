#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace tarno {

/// A run of raw bytes.
using Bytes = std::string;

/// Writes numbers lowest byte first, whatever the host's order; each writer returns the bytes written.
class WriteDataToBufferUtils {
public:
    static int writeByte(int8_t value, char* buffer, int16_t position) {
        return store(value, buffer + position);
    }
    static int writeShort(int16_t value, char* buffer, int16_t position) {
        return store(value, buffer + position);
    }
    static int writeInt(int32_t value, char* buffer, int16_t position) {
        return store(value, buffer + position);
    }
    static int writeLong(int64_t value, char* buffer, int16_t position) {
        return store(value, buffer + position);
    }

    static int writeByte(int8_t value, Bytes& bytes) { return append(value, bytes); }
    static int writeShort(int16_t value, Bytes& bytes) { return append(value, bytes); }
    static int writeInt(int32_t value, Bytes& bytes) { return append(value, bytes); }
    static int writeLong(int64_t value, Bytes& bytes) { return append(value, bytes); }

private:
    template <class Number>
    static int store(Number value, char* target) {
        for (size_t i = 0; i < sizeof value; ++i) target[i] = static_cast<char>(value >> (8 * i));
        return sizeof value;
    }

    template <class Number>
    static int append(Number value, Bytes& bytes) {
        bytes.resize(bytes.size() + sizeof value);
        return store(value, bytes.data() + bytes.size() - sizeof value);
    }
};

/// Reads back a number that was written lowest byte first.
template <class Number>
Number readLittleEndian(const char* source) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(Number); ++i) value |= uint64_t{static_cast<uint8_t>(source[i])} << (8 * i);
    return static_cast<Number>(value);
}

}  // namespace tarno
