/*
 * Provides a loopback TCP listener that tests hand to the game as a server entry. The constructor
 * binds it and writes the resulting port into the entry; hears() then alternates between
 * delivering the game's queued notifications and collecting what has arrived. Bytes from all
 * clients go into one buffer that is never cleared, so text heard earlier still matches later.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/MTNotificationQueue.h"
#include "service/http/Serverlist.h"
#include "tests/support/Support.h"

namespace support {

/// A game server that takes connections and listens, but never answers.
class SilentServer {
public:
    explicit SilentServer(int id) {
        // Port 0 lets the system pick a free port, so several servers can coexist; getsockname()
        // below reads back the real one.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener_, generic, length) || ::listen(listener_, 8) ||
            ::getsockname(listener_, generic, &length))
            throw std::runtime_error("cannot listen");
        entry->setServerId(id);
        entry->setServerIP("127.0.0.1");
        entry->setPort(ntohs(address.sin_port));
    }
    ~SilentServer() {
        for (const int client : clients) ::close(client);
        ::close(listener_);
    }

    /// Runs the game until these bytes have arrived; false when they do not.
    bool hears(const std::string& bytes) {
        return pumpUntil([&] {
            tarno::MTNotificationQueue::sharedNotificationQueue()->postNotifications(0);
            receive();
            return heard_.find(bytes) != std::string::npos;
        });
    }

    engine::RefPtr<tarno::Serverlist> entry = engine::makeRef<tarno::Serverlist>();
    // Accepted sockets stay here until the destructor closes them, so the size is the number of
    // connections made so far.
    std::vector<int> clients;

private:
    void receive() {
        // The listener does not block: accept() returns -1 once no connection is waiting, which
        // ends the loop.
        for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0;) clients.push_back(client);
        for (const int client : clients) {
            char buffer[256];
            // MSG_DONTWAIT keeps a silent client from stalling the pump; a count of 0 or -1 adds
            // nothing.
            const ssize_t count = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0) heard_.append(buffer, count);
        }
    }

    int listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string heard_;
};

}  // namespace support
