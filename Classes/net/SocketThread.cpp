#include "net/SocketThread.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>

#include "net/Guarded.h"
#include "net/MTNotificationQueue.h"
#include "net/NetThreads.h"
#include "net/SocketConnect.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

constexpr long kLongestWaitSeconds = 10;
constexpr int kPassesBeforeWrap = 1002;
constexpr int kPassesBetweenChecks = 777;

std::atomic<int> attempts{0};

void push(const std::string& name, RefPtr<Ref> object = nullptr) {
    MTNotificationQueue::sharedNotificationQueue()->pushNotification(name, std::move(object));
}

}  // namespace

void SocketThread::start() {
    socket_ = makeRef<ODSocket>();
    ODSocket::Init();
    if (!socket_->Create(AF_INET, SOCK_STREAM, 0)) return push(connection_.getFaildTag());

    const ISocketParams& params = *connection_.getSocketParams();
    const auto seconds =
        static_cast<int>(std::clamp(params.getConnectTimeoutInMillis() / 1000, 1L, kLongestWaitSeconds));
    ++attempts;
    NetThreads::instance().start(
        socket_, [socket = socket_, address = params.getIP(), port = params.getPort(), seconds,
                  success = connection_.getSuccessTag(), failure = connection_.getFaildTag()] {
            if (socket->Connect(address, port, seconds)) {
                MyLog::d("conection");
                push(success);
            } else {
                socket->Close();
                push(failure);
            }
            --attempts;
        });
}

int SocketThread::attemptsUnderway() {
    return attempts;
}

ResPonseThread::ResPonseThread(const SocketConnect& connection)
    : socket_(connection.getSession()),
      receiveName_(connection.getHandlerObserver()->getReceiveTag()),
      closeName_(connection.getHandlerObserver()->getCloseTag()) {}

void ResPonseThread::start() const {
    NetThreads::instance().start(socket_, [reader = *this]() mutable { reader.run(); });
}

void ResPonseThread::run() {
    MyLog::d("start response thread ");
    MyLog::d("response thread ......... ");
    for (bool open = true; open;) {
        bool readable = open = false;
        guarded("Select  exception ", [&] { readable = awaitFrame(); });
        if (readable) guarded("response thread exception ", [&] { open = receiveFrame(); });
    }
    socket_->Close();
    push(closeName_);
    socket_->noteEndHandedOn();
    MyLog::d("response thread  end ");
}

bool ResPonseThread::awaitFrame() {
    auto readiness = ODSocket::Readiness::NotReadable;
    while (readiness == ODSocket::Readiness::NotReadable) {
        MyLog::d("start select");
        readiness = socket_->Select();
        MyLog::d("end select");
        if (passes_ % kPassesBetweenChecks == 0) MyLog::d("check select %d ", static_cast<int>(readiness));
        passes_ = (passes_ + 1) % kPassesBeforeWrap;
    }
    return readiness == ODSocket::Readiness::Readable;
}

bool ResPonseThread::receiveFrame() {
    MyLog::d("start request msg %d ", FrameHeader::kSize);
    char headerBytes[FrameHeader::kSize];
    if (const int count = socket_->Recv(headerBytes, FrameHeader::kSize); count < FrameHeader::kSize) {
        MyLog::d("receive msg faild receive =%d !=  need %d", count, FrameHeader::kSize);
        return false;
    }
    const FrameHeader header = FrameHeader::read(headerBytes);
    MyLog::d("action %d,msgBodyLen %d", header.action, header.bodyLength);
    if (header.bodyLength > FrameHeader::kLargestBody) return false;

    const int dataLength = std::max(header.bodyLength, 0);
    Bytes body(dataLength, '\0');
    if (const int count = socket_->Recv(body.data(), dataLength); count < dataLength) {
        MyLog::d("msgBodyLen  %d readBodyLen %d", dataLength, count);
        return false;
    }
    push(receiveName_, makeRef<SmartMessageData>(header.action, std::move(body)));
    socket_->noteHandedOn(FrameHeader::kSize + dataLength);
    return true;
}

}  // namespace tarno
