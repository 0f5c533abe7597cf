#include "net/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "net/NetThreads.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

/// How often a connect attempt looks whether it has been called off.
constexpr int kConnectSliceMilliseconds = 50;
constexpr int kNoTimeLimit = -1;

}  // namespace

ODSocket::~ODSocket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool ODSocket::Create(int domain, int type, int protocol) {
    descriptor_ = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    return descriptor_ >= 0;
}

bool ODSocket::Connect(const std::string& address, int port, int seconds) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    if (port <= 0 || port > UINT16_MAX || ::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        return false;

    const timeval sendTimeout{seconds, 0};
    ::setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    // The send thread already batches; holding small frames back would only delay requests.
    const int on = 1;
    ::setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // Without the switch the attempt still ends at the send timeout, only it cannot be called off.
    const int flags = ::fcntl(descriptor_, F_GETFL);
    const bool switched = flags >= 0 && ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK) == 0;
    if (!switched) MyLog::d("set is block faild ");
    const bool connected =
        ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
        (switched && errno == EINPROGRESS && awaitConnection(seconds));
    if (switched) ::fcntl(descriptor_, F_SETFL, flags);
    return connected;
}

bool ODSocket::awaitConnection(int seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!closed_ && Clock::now() < deadline) {
        pollfd watched{descriptor_, POLLOUT, 0};
        if (::poll(&watched, 1, kConnectSliceMilliseconds) <= 0) continue;
        int error = 0;
        socklen_t size = sizeof error;
        return ::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    return false;
}

ODSocket::Readiness ODSocket::Select() {
    pollfd watched{descriptor_, POLLIN, 0};
    if (::poll(&watched, 1, kNoTimeLimit) < 0)
        return errno == EINTR ? Readiness::NotReadable : Readiness::Failed;
    // A hang-up or an error counts as readable: the read that follows reports it.
    return watched.revents & POLLNVAL ? Readiness::Failed : Readiness::Readable;
}

int ODSocket::Recv(char* buffer, int length) {
    int received = 0;
    while (received < length && !closed_) {
        const ssize_t count = ::recv(descriptor_, buffer + received, length - received, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        received += static_cast<int>(count);
        received_ += static_cast<size_t>(count);
    }
    return received;
}

int ODSocket::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

size_t ODSocket::Send(std::string_view bytes) {
    if (closed_) return 0;
    sent_ += bytes.size();
    NetThreads::instance().queueForSending(this, bytes);
    return bytes.size();
}

bool ODSocket::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

void ODSocket::Close() {
    closed_ = true;
    ::shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace tarno
