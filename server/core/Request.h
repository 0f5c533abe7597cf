#pragma once

#include <deque>

#include "server/core/Wire.h"
#include "server/core/World.h"

namespace server {

/// One message from a client, as its handler sees it.
class Request : public Reader {
public:
    Request(Msg id, std::string_view body, int userId) : Reader(body), reply_(id), userId_(userId) {}

    /// The sender's account, open for changes.
    Account& account() const { return world().edit(userId_); }

    /// Appends to the reply, which starts with its success status and is sent even if this is never called.
    template <class... Values>
    Message& reply(const Values&... values) {
        return reply_.add(values...);
    }

    /// A further message to the sender, which follows the reply.
    template <class... Values>
    Message& push(Msg id, const Values&... values) {
        return world().push(userId_, id, values...);
    }

    /// A message that goes out ahead of the reply, for when the reply closes a series.
    template <class... Values>
    Message& pushAhead(Msg id, const Values&... values) {
        return ahead_.emplace_back(id).add(values...);
    }

    /// Makes the connection this account's, once the request has succeeded.
    void signIn(const Account& account) { userId_ = account.id; }

private:
    friend class Dispatcher;

    Message reply_;
    std::deque<Message> ahead_;
    int userId_;
};

}  // namespace server
