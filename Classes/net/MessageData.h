#pragma once

#include "Prelude.h"
#include "message/Msg.h"
#include "net/WriteDataToBufferUtils.h"

namespace tarno {

/// A message's body: values written and read in the order that its id fixes.
class IMessageData {
public:
    virtual void writeBool(bool value) = 0;
    virtual void writeInt(int value) = 0;
    virtual void writeLong(int64_t value) = 0;
    virtual void writeString(std::string_view text) = 0;
    virtual bool getBool() = 0;
    virtual int getInt() = 0;
    virtual int64_t getLong() = 0;
    virtual std::string getString() = 0;

    /// True once the body has proved not to fit its layout; from then on every read gives zero or empty.
    bool isBroken() const { return broken_; }
    void markBroken() { broken_ = true; }

protected:
    ~IMessageData() = default;

private:
    bool broken_ = false;
};

/// A message as it travels: its id and a body of tagged values.
class SmartMessageData : public Ref, public IMessageData {
    CREATABLE(SmartMessageData);
    PROPERTY(Msg, Action);

public:
    explicit SmartMessageData(Msg action = Msg::None, Bytes body = {});

    void writeBool(bool value) override;
    void writeInt(int value) override;
    void writeLong(int64_t value) override;
    void writeString(std::string_view text) override;
    bool getBool() override;
    int getInt() override;
    int64_t getLong() override;
    std::string getString() override;

    int getDataLength() const { return static_cast<int>(data_.size()); }
    /// Cuts the body to a length, or pads it with zeros.
    void setDataLength(int length);
    const Bytes& getData() const { return data_; }
    /// Appends raw bytes to the body.
    void setData(std::string_view bytes) { data_ += bytes; }
    /// How many bytes have not been read.
    size_t bytesLeft() const { return data_.size() - position_; }

private:
    const char* take(size_t count);
    template <class Number>
    Number takeTagged();

    Bytes data_;
    size_t position_ = 0;
};

/// A read-only body with one text for each value, through which scripted fights reach the parser.
class StrMessageData : public Ref, public IMessageData {
    CREATABLE(StrMessageData);

public:
    explicit StrMessageData(std::vector<std::string> values) : values_(std::move(values)) {}

    void writeBool(bool) override {}
    void writeInt(int) override {}
    void writeLong(int64_t) override {}
    void writeString(std::string_view) override {}
    bool getBool() override;
    int getInt() override;
    /// Goes through single precision, so it is exact only up to 2^24.
    int64_t getLong() override;
    std::string getString() override;

private:
    std::vector<std::string> values_;
    size_t next_ = 0;
};

}  // namespace tarno
