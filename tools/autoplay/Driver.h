#pragma once

#include <chrono>
#include <set>
#include <stdexcept>

#include "Prelude.h"
#include "desktop/Session.h"
#include "engine/scene/Node.h"

namespace autoplay {
using namespace engine;

/// Why a step cannot be done.
using Failure = std::runtime_error;

/// Runs the game frame by frame on a virtual clock, which it keeps the practice server's in step with.
class Driver {
public:
    /// A Monday, at noon UTC.
    static constexpr int64_t kStartTime = 1'767'614'400;
    static constexpr float kFrame = 1.f / 60;

    Driver(const desktop::SessionOptions& options, uint32_t seed, bool watched);
    ~Driver();

    /// Throws a `Failure` when the game has reported a fault in its content.
    void frame();
    void wait(float seconds);
    /// Runs frames until `whyNot` gives an empty text; when the game time is up, that text is the failure.
    void until(float seconds, const std::function<std::string()>& whyNot);
    /// Moves both clocks on without running the game.
    void skipTime(int64_t seconds);

    void draw();
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames);

    /// Calls a control page of the server for this profile, and gives its answer.
    std::string control(const std::string& pathAndQuery);
    /// Whether frames wait for the replies to what has been sent, which makes a run repeat exactly.
    void setAwaitsReplies(bool awaits) { awaitsReplies_ = awaits; }
    /// Has the server send each reply and push in small pieces, now and whenever it starts again.
    void splitDelivery();
    /// Starts our server again after a kill.
    void restartServer();
    desktop::Session& session() { return session_; }
    /// The actions of the requests sent since the last `forgetSent`, in order.
    const std::vector<int>& sent() const { return sent_; }
    void forgetSent() { sent_.clear(); }
    /// Counts something as met for `writeCoverage`.
    void cover(std::string what) { covered_.insert(std::move(what)); }
    /// Appends the layouts read, the messages exchanged and the tutorial's pointers tapped through to a file.
    void writeCoverage(const std::string& file) const;

    /// Waits until the game has heard that its connection has ended, if it has one.
    void awaitSessionEnd();

private:
    /// What the server says of our connection.
    struct Outbox {
        /// The bytes it has given the connection to send, and those it has read from it.
        size_t bytes = 0;
        size_t read = 0;
        bool closed = false;
    };

    using RealClock = std::chrono::steady_clock;
    /// What the game's clock waits for: whatever the server has given the connection, or its end.
    struct Awaited {
        size_t bytes = 0;
        bool closed = false;
        /// What had come when it was last waited for.
        size_t received = 0;
        RealClock::time_point since = RealClock::now();

        bool isSame(const Awaited& other) const {
            return bytes == other.bytes && closed == other.closed && received == other.received;
        }
    };

    void awaitBackgroundWork();
    /// Waits until `hasCome`, or until no byte has come for that long since the moment given or since the
    /// last byte; tells whether it has come.
    bool awaitArrival(std::chrono::nanoseconds patience, RealClock::time_point since,
                      const std::function<bool()>& hasCome);
    /// When the last byte of the connection came, as near as it has been seen.
    RealClock::time_point lastByteTime();
    /// Whether the step's game time is up and no byte has come for its patience.
    bool isStepOver();
    /// Asks the server, once it has read whatever the game has sent, or has closed the connection; nothing
    /// when the server is not ours.
    std::optional<Outbox> outbox();
    static size_t bytesReceived();
    void syncServerClock();

    std::string profile_;
    bool watched_;
    desktop::Session session_;
    double now_ = kStartTime;
    double serverNow_ = kStartTime;
    bool awaitsReplies_ = true;
    bool splitsDelivery_ = false;
    bool replyDue_ = false;
    bool pushesDue_ = false;
    std::optional<Awaited> awaited_;
    std::vector<std::string> faults_;
    std::set<std::string> covered_;
    std::vector<int> sent_;
    std::vector<Subscription> observers_;
    RealClock::time_point lastShown_;
    /// The bytes that the connection had received when that was last looked at, and when they changed.
    size_t bytesSeen_ = 0;
    RealClock::time_point lastByte_ = RealClock::now();
    /// While a step's game time is up: how long after the last byte it gives up.
    std::optional<std::chrono::nanoseconds> stepPatience_;
};

}  // namespace autoplay
