/*
 * Queues clients' messages by session, runs their handlers as transactions of the world and
 * gathers the resulting frames, which leave when flush() hands them to the links. HTTP pages go
 * through the same kind of transaction, and tick() comes back to what was held or not yet due. A
 * session's userId ties it to an account: it is 0 until a sign-in succeeds, and pushes find their
 * connection by it. The orders in `faults` are consulted along the way, with chaos_ throwing the
 * dice.
 */
#include "server/core/Dispatcher.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "server/core/Request.h"
#include "server/core/Tables.h"

namespace server {
namespace {

constexpr int kLongestDelay = 3 * kSecond;
constexpr size_t kMostWaiting = 1000;

Dispatcher* current = nullptr;

template <class Key, class T>
const T* lookUp(const std::map<Key, T>& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

template <class T>
std::vector<int> keysOf(const std::map<int, T>& map) {
    std::vector<int> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// Open handlers come first, so they serve a connection whether or not it has signed in. Before
// sign-in, any other id is refused as NotSignedIn, even one that has no handler.
const Routes::Handler& handlerOf(Msg id, bool signedIn) {
    if (const auto* handler = lookUp(routes().openHandlers, id)) return *handler;
    require(signedIn, Error::NotSignedIn);
    return found(lookUp(routes().handlers, id), Error::NotOpen);
}

}  // namespace

Dispatcher& dispatcher() {
    return *current;
}

Dispatcher::Dispatcher(uint32_t seed, bool withControls) : chaos_(seed), withControls_(withControls) {
    current = this;
}

Dispatcher::~Dispatcher() {
    current = nullptr;
}

int Dispatcher::open(std::shared_ptr<Link> link) {
    closedPorts_.erase(link->peerPort());
    sessions_[++lastSessionId_].link = std::move(link);
    return lastSessionId_;
}

void Dispatcher::close(int sessionId) {
    // Taken out of the map first, so that pushes raised by the sign-out go to the remaining
    // sessions, which the flush below then sends.
    auto entry = sessions_.extract(sessionId);
    if (!entry) return;
    signOut(entry.mapped());
    closedPorts_.insert(entry.mapped().link->peerPort());
    entry.mapped().link->close();
    flush();
}

void Dispatcher::closeAll() {
    for (const int sessionId : keysOf(sessions_)) close(sessionId);
}

void Dispatcher::receive(int sessionId, Msg id, std::string body) {
    if (!sessions_.contains(sessionId)) return;
    received.insert(toNumber(id));
    sessions_.at(sessionId).bytesRead += FrameHeader::kSize + body.size();
    auto& waiting = sessions_.at(sessionId).waiting;
    // Throws run from 1 to 1000, so a cutPermille of 0 never cuts and one of 5 cuts on throws 1 to
    // 5.
    if (waiting.size() >= kMostWaiting || chaos_.between(1, 1000) <= faults.cutPermille)
        return close(sessionId);
    const int64_t due = chaos_.chance(faults.delayPercent) ? now() + chaos_.between(1, kLongestDelay) : 0;
    waiting.push_back({id, std::move(body), due});
    serveWaiting(sessionId);
}

void Dispatcher::serveWaiting(int sessionId) {
    if (faults.hold || !sessions_.contains(sessionId)) return;
    Session& session = sessions_.at(sessionId);
    // Stops at the first request that is not yet due, even if later ones are, so the order of
    // arrival holds. The front is popped only after serving, because the Request reads the body in
    // place.
    for (; !session.waiting.empty() && session.waiting.front().due <= now(); session.waiting.pop_front())
        serve(session, session.waiting.front());
    flush();
}

bool Dispatcher::isSabotaged(Msg id) {
    // Extracting takes out one entry, so an id ordered twice refuses two requests. An ordered
    // refusal throws no dice.
    return !faults.refusals.extract(id).empty() || chaos_.chance(faults.refusePercent);
}

void Dispatcher::serve(Session& session, const Waiting& waiting) {
    keepCalendar();
    Request request(waiting.id, waiting.body, session.userId);
    try {
        require(!isSabotaged(waiting.id), Error::NotAllowed);
        const auto pushes = world().transact([&] { handlerOf(waiting.id, session.userId != 0)(request); });
        for (const Message& message : request.ahead_) queue(session, message);
        queue(session, request.reply_);
        // Counts the frames up to and including the reply, so that the pushes queued below are the
        // ones that lag.
        if (faults.lag.count() > 0 && faults.laggingId == waiting.id)
            session.lagAfter = session.unsent.size();
        // Comes before the pushes are queued: they are matched by userId and would otherwise miss
        // a connection that has just signed in.
        if (request.userId_ != session.userId) bind(session, request.userId_);
        queue(pushes);
    } catch (const Refusal& refusal) {
        queue(session, Message::refusal(waiting.id, refusal.status));
    } catch (const std::exception& error) {
        logging::error(fmt::format("message {}: {}", toNumber(waiting.id), error.what()));
        queue(session, Message::refusal(waiting.id, Error::NotAllowed));
    }
}

void Dispatcher::bind(Session& session, int userId) {
    signOut(session);
    // An account is played in one place: the newer connection takes over from the older.
    std::erase_if(sessions_, [this, userId](const auto& other) {
        if (other.second.userId != userId) return false;
        closedPorts_.insert(other.second.link->peerPort());
        other.second.link->close();
        return true;
    });
    session.userId = userId;
    world().setOnline(userId, true);
}

void Dispatcher::signOut(Session& session) {
    // Zeroed first, so a repeated call does nothing and pushes raised below no longer reach this
    // connection.
    const int userId = std::exchange(session.userId, 0);
    if (userId == 0) return;
    world().setOnline(userId, false);
    runUnattended([userId] { announce(world().edit(userId), Event::SignedOut); });
}

void Dispatcher::call(const std::string& path, const Query& query, std::function<void(HttpAnswer)> reply) {
    const Routes::Page* page = lookUp(routes().pages, path);
    if (page && !faults.refusedPages.extract(path).empty())
        return reply({HttpAnswer::Unavailable, "the service is unavailable"});
    if (page && faults.holdPages) return heldCalls_.push_back({page, query, std::move(reply)});
    // Looked up after the hold above, so controls still answer while the pages are held.
    if (!page && withControls_) page = lookUp(routes().controls, path);
    if (!page) return reply({HttpAnswer::NotFound, "no such page"});

    const HttpAnswer answered = answer(*page, query);
    // The page may have set the clock, released requests or ordered a cut.
    if (std::exchange(faults.cutNow, false)) closeAll();
    // Runs before the reply, so the caller hears back only once the requests now due have been
    // served and their frames handed over.
    tick();
    reply(answered);
}

HttpAnswer Dispatcher::answer(const Routes::Page& page, const Query& query) {
    keepCalendar();
    HttpAnswer answer{HttpAnswer::Ok, {}};
    try {
        queue(world().transact([&] { answer.body = page(query); }));
    } catch (const Refusal& refusal) {
        answer = {HttpAnswer::BadRequest, ConfigUtils::getErrorInfo(refusal.status)};
    } catch (const std::exception& error) {
        answer = {HttpAnswer::BadRequest, error.what()};
    }
    return answer;
}

void Dispatcher::answerHeldCalls() {
    while (!faults.holdPages && !heldCalls_.empty()) {
        // Taken off the queue before it runs. The loop tests the fault again each time, so a new
        // order to hold the pages stops the remaining calls.
        const HeldCall held = std::move(heldCalls_.front());
        heldCalls_.pop_front();
        held.answer(answer(*held.page, held.query));
    }
}

void Dispatcher::tick() {
    answerHeldCalls();
    // The hooks run at most once for a given moment, however many calls tick within it. While
    // tickLate is set the exchange is skipped, so lastTick_ keeps its old value and the missed run
    // is made up on a later tick.
    if (!faults.tickLate && std::exchange(lastTick_, now()) != now()) {
        keepCalendar();
        for (const auto& hook : routes().tickHooks) runUnattended(hook);
    }
    // Walks a copy of the ids, because a sign-in during serving can erase other sessions from the
    // map.
    for (const int sessionId : keysOf(sessions_)) serveWaiting(sessionId);
    flush();
}

// Also before anything is served: between midnight and the next tick the day has turned already.
void Dispatcher::keepCalendar() {
    runUnattended([] { world().keepCalendar(); });
}

// Each change is a transaction of its own and its failure ends in the log, so one failing tick
// hook does not keep the next from running.
void Dispatcher::runUnattended(const std::function<void()>& change) {
    try {
        queue(world().transact(change));
    } catch (const Refusal& refusal) {
        logging::error(ConfigUtils::getErrorInfo(refusal.status));
    } catch (const std::exception& error) {
        logging::error(error.what());
    }
}

void Dispatcher::queue(Session& session, const Message& message) {
    sent.insert(toNumber(message.id()));
    session.unsent.push_back(message.frame());
    session.bytesQueued += session.unsent.back().size();
}

Dispatcher::Traffic Dispatcher::trafficOf(int peerPort) const {
    for (const auto& [sessionId, session] : sessions_) {
        if (session.link->peerPort() == peerPort)
            return {.queued = session.bytesQueued, .read = session.bytesRead};
    }
    return {.closed = closedPorts_.contains(peerPort)};
}

void Dispatcher::queue(const std::deque<World::Push>& pushes) {
    for (const World::Push& push : pushes) {
        for (auto& [sessionId, session] : sessions_) {
            if (session.userId != 0 && session.userId == push.userId) queue(session, push.message);
        }
    }
}

void Dispatcher::flush() {
    for (auto& [sessionId, session] : sessions_) {
        if (session.unsent.empty()) continue;
        const std::vector<std::string> frames = std::exchange(session.unsent, {});
        // With five frames and a lagAfter of 2, two leave, the link pauses and three follow.
        // Without a lag the first delivery takes them all, as it does when nothing was queued
        // after the reply.
        const size_t lagAfter = std::min(session.lagAfter.value_or(frames.size()), frames.size());
        session.lagAfter.reset();
        deliver(*session.link, {frames.begin(), frames.begin() + static_cast<ptrdiff_t>(lagAfter)});
        if (lagAfter == frames.size()) continue;
        session.link->pause(faults.lag);
        deliver(*session.link, {frames.begin() + static_cast<ptrdiff_t>(lagAfter), frames.end()});
    }
}

void Dispatcher::deliver(Link& link, const std::vector<std::string>& frames) {
    if (faults.split) return link.sendInPieces(cut(frames));
    std::string bytes;
    for (const std::string& frame : frames) bytes += frame;
    link.send(bytes);
}

/// No piece holds the end of one frame and the start of the next.
std::vector<std::string> Dispatcher::cut(const std::vector<std::string>& frames) {
    std::vector<std::string> pieces;
    for (const std::string& frame : frames) {
        // Advances by what substr really took: a 100-byte frame with throws of 64 and 50 gives
        // pieces of 64 and 36.
        for (size_t start = 0; start < frame.size(); start += pieces.back().size())
            pieces.push_back(frame.substr(start, chaos_.between(1, Faults::kLargestPiece)));
    }
    return pieces;
}

}  // namespace server
