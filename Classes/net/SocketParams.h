#pragma once

#include "net/MessageCodec.h"

namespace tarno {

/// Where a connection goes and how its messages are framed.
class ISocketParams : public Ref {
public:
    virtual const std::string& getIP() const = 0;
    virtual void setIP(std::string address) = 0;
    virtual int getPort() const = 0;
    virtual void setPort(int port) = 0;
    virtual const MessageCodecFactory& getProtocolCodecFactory() const = 0;
    virtual void setProtocolCodecFactory(MessageCodecFactory factory) = 0;
    /// Bounds connecting and every write, in whole seconds from 1 to 10.
    virtual long getConnectTimeoutInMillis() const = 0;
    virtual void setConnectTimeoutInMillis(long milliseconds) = 0;
};

/// Connection parameters held in plain fields.
class DefaultSocketparams : public ISocketParams {
    CREATABLE(DefaultSocketparams);

public:
    const std::string& getIP() const override { return address_; }
    void setIP(std::string address) override { address_ = std::move(address); }
    int getPort() const override { return port_; }
    void setPort(int port) override { port_ = port; }
    const MessageCodecFactory& getProtocolCodecFactory() const override { return codecs_; }
    void setProtocolCodecFactory(MessageCodecFactory factory) override { codecs_ = factory; }
    long getConnectTimeoutInMillis() const override { return timeoutMilliseconds_; }
    void setConnectTimeoutInMillis(long milliseconds) override { timeoutMilliseconds_ = milliseconds; }

private:
    std::string address_;
    int port_ = 0;
    MessageCodecFactory codecs_;
    long timeoutMilliseconds_ = 30000;
};

}  // namespace tarno
