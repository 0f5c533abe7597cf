#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "server/core/Routes.h"
#include "server/core/World.h"

namespace server {

/// A client's connection, as the game sees it.
class Link {
public:
    virtual ~Link() = default;
    virtual void send(const std::string& bytes) = 0;
    /// Writes one piece at a time, with a short pause after each.
    virtual void sendInPieces(std::vector<std::string> pieces) = 0;
    /// What is sent after this waits that long.
    virtual void pause(std::chrono::milliseconds length) = 0;
    /// The port from which the client connected.
    virtual int peerPort() const = 0;
    virtual void close() = 0;
};

/// The trouble that a test has ordered.
struct Faults {
    /// The next request with each of these ids is refused.
    std::multiset<Msg> refusals;
    /// The next call of each of these service pages answers that the service is unavailable.
    std::multiset<std::string> refusedPages;
    /// `holdPages` keeps the service pages' calls waiting as `hold` does the game's requests.
    bool hold = false, holdPages = false, cutNow = false;
    int refusePercent = 0, delayPercent = 0, cutPermille = 0;
    /// Each reply and push leaves in pieces of 1 to `kLargestPiece` bytes.
    bool split = false;
    /// The clock has moved but the tick that runs once a second has not yet come: what it does waits.
    bool tickLate = false;
    static constexpr int kLargestPiece = 64;
    /// The pushes that follow a reply to `laggingId` leave `lag` after it.
    Msg laggingId{};
    std::chrono::milliseconds lag{};
};

struct HttpAnswer {
    enum : int { Ok = 200, BadRequest = 400, NotFound = 404, Unavailable = 503 };
    int status;
    std::string body;
};

/// Takes requests and HTTP calls to their routes, and the resulting messages to their connections.
class Dispatcher {
public:
    Dispatcher(uint32_t seed, bool withControls);
    ~Dispatcher();

    /// Gives the number by which the connection is known from then on.
    int open(std::shared_ptr<Link> link);
    void receive(int sessionId, Msg id, std::string body);
    void close(int sessionId);
    void closeAll();

    /// `answer` runs once, perhaps later: a held call waits until the pages are released.
    void call(const std::string& path, const Query& query, std::function<void(HttpAnswer)> answer);
    /// Runs what the passing of time calls for.
    void tick();

    Faults faults;
    /// The message ids seen so far.
    std::set<int> received, sent;
    int gamePort = 0;
    /// What has passed on the connection from a port: the bytes given to it to send and the bytes read from
    /// it, both 0 when there is none; and whether the server has closed it, none having come from that port
    /// since.
    struct Traffic {
        size_t queued = 0;
        size_t read = 0;
        bool closed = false;
    };
    Traffic trafficOf(int peerPort) const;

private:
    struct Waiting {
        Msg id;
        std::string body;
        int64_t due;
    };
    struct HeldCall {
        const Routes::Page* page;
        Query query;
        std::function<void(HttpAnswer)> answer;
    };
    struct Session {
        std::shared_ptr<Link> link;
        int userId = 0;
        std::deque<Waiting> waiting;
        /// Frames, in order.
        std::vector<std::string> unsent;
        /// How many of them leave before a lag, if one is due.
        std::optional<size_t> lagAfter;
        size_t bytesQueued = 0;
        size_t bytesRead = 0;
    };

    void serveWaiting(int sessionId);
    HttpAnswer answer(const Routes::Page& page, const Query& query);
    void answerHeldCalls();
    void serve(Session& session, const Waiting& request);
    bool isSabotaged(Msg id);
    void bind(Session& session, int userId);
    void signOut(Session& session);
    /// Turns the day if the date has changed.
    void keepCalendar();
    /// Runs a change that nobody waits for.
    void runUnattended(const std::function<void()>& change);
    void queue(Session& session, const Message& message);
    void queue(const std::deque<World::Push>& pushes);
    void flush();
    void deliver(Link& link, const std::vector<std::string>& frames);
    std::vector<std::string> cut(const std::vector<std::string>& frames);

    std::map<int, Session> sessions_;
    std::deque<HeldCall> heldCalls_;
    int lastSessionId_ = 0;
    std::set<int> closedPorts_;
    Random chaos_;
    bool withControls_;
    /// The moment of the last tick.
    int64_t lastTick_ = 0;
};

Dispatcher& dispatcher();

}  // namespace server
