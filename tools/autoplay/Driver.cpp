#include "tools/autoplay/Driver.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <fstream>
#include <thread>

#include "GameApplication.h"
#include "engine/core/Clock.h"
#include "engine/core/HttpClient.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/ui/LayoutReader.h"
#include "kit/Requests.h"
#include "net/MTNotificationQueue.h"
#include "net/ODSocket.h"
#include "net/SocketConnect.h"
#include "net/SocketThread.h"
#include "service/http/HttpUtils.h"
#include "util/Constants.h"

namespace autoplay {
using namespace std::chrono_literals;
using namespace tarno;
namespace {

constexpr auto kLongestReply = 10s;
// Connecting, and whatever another client does, take real time however fast the game time runs; so does a
// message that comes in pieces, and patience counts from the last byte that came.
constexpr auto kPatience = 4s;
constexpr auto kPatienceWithOthers = 120s;
constexpr auto kPause = 100us;

std::vector<std::string> serverArguments(uint32_t seed) {
    return {"--seed", std::to_string(seed), "--test-clock", std::to_string(Driver::kStartTime)};
}

}  // namespace

Driver::Driver(const desktop::SessionOptions& options, uint32_t seed, bool watched)
    : profile_(options.profile),
      watched_(watched),
      session_(options, {.offscreen = !watched, .vsync = watched}, serverArguments(seed), false) {
    rng::seed(seed);
    wallclock::setSource([this] { return static_cast<int64_t>(now_ * 1000); });
    logging::setSink([this](logging::Level level, std::string_view line) {
        if (level == logging::Level::ContentFault) faults_.emplace_back(line);
        fmt::print(stderr, "{}\n", line);
    });
    NotificationCenter& center = NotificationCenter::instance();
    observers_.push_back(center.observe(kLayoutReadNotice, [this](Ref* layout) {
        covered_.insert("layout " + static_cast<Node*>(layout)->getName());
    }));
    observers_.push_back(center.observe(SocketConnect::kRequestNotice, [this](Ref* message) {
        const int action = static_cast<int>(static_cast<SmartMessageData*>(message)->getAction());
        covered_.insert(fmt::format("sent {}", action));
        sent_.push_back(action);
        syncServerClock();
        replyDue_ = true;
    }));
    observers_.push_back(center.observe(AppConstant::SOCKET_BROCAST_ACTION, [this](Ref* reply) {
        const auto& result = *static_cast<ResponseResult*>(reply);
        covered_.insert(fmt::format("received {}", toNumber(result.getAction())));
        replyDue_ = true;
    }));
    GameApplication::getInstance()->launch();
}

Driver::~Driver() {
    logging::setSink({});
    wallclock::setSource({});
}

void Driver::frame() {
    lastByteTime();
    now_ += kFrame;
    if (now_ - serverNow_ >= 1) syncServerClock();
    // After the clock, which may have made the server answer or push, and before the game sees the time.
    awaitBackgroundWork();
    Director::instance().tick(kFrame);
    if (watched_) {
        draw();
        session_.window().present();
        std::this_thread::sleep_until(lastShown_ + std::chrono::duration<float>(kFrame));
        lastShown_ = RealClock::now();
    }
    if (!faults_.empty()) throw Failure(faults_.front());
}

void Driver::awaitBackgroundWork() {
    // An attempt to connect ends in a message to the game, as a sign-in over HTTP does.
    while (Worker::pendingJobs() > 0 || SocketThread::attemptsUnderway() > 0)
        std::this_thread::sleep_for(kPause);
    const bool isDue = std::exchange(replyDue_, false);
    const bool pushesDue = std::exchange(pushesDue_, false);
    if (!SocketConnect::hasSession()) return;
    if (isDue || pushesDue) {
        // What the server has already sent comes before the clock moves on, however it is cut up; so does the
        // end of a connection that the server has closed.
        const Outbox sent = outbox().value_or(Outbox{});
        // Bytes that are still awaited the next time are not given fresh patience.
        const Awaited awaited{.bytes = sent.bytes, .closed = sent.closed, .received = bytesReceived()};
        if (!awaited_ || !awaited_->isSame(awaited)) awaited_ = awaited;
        const bool hasCome = awaitArrival(kPatience, awaited_->since, [sent] {
            const ODSocket* socket = SocketConnect::getSession();
            return !socket ||
                   (socket->bytesHandedOn() >= sent.bytes && (!sent.closed || socket->hasEndBeenHandedOn()));
        });
        if (hasCome) awaited_.reset();
        if (awaited_) awaited_->received = bytesReceived();
    }
    if (Requests::instance().pendingCount() == 0) return;
    if (!awaitsReplies_) return std::this_thread::sleep_for(kPause);
    if (isDue)
        awaitArrival(kLongestReply, RealClock::now(), [] {
            return !MTNotificationQueue::sharedNotificationQueue()->isEmpty() || !SocketConnect::hasSession();
        });
}

void Driver::awaitSessionEnd() {
    awaitArrival(kPatience, RealClock::now(), [] {
        const ODSocket* socket = SocketConnect::getSession();
        return !socket || socket->hasEndBeenHandedOn();
    });
}

bool Driver::awaitArrival(std::chrono::nanoseconds patience, RealClock::time_point since,
                          const std::function<bool()>& hasCome) {
    while (!hasCome()) {
        // Within a step whose game time is up, the step's patience counts too.
        if (RealClock::now() >= std::max(since, lastByteTime()) + patience || isStepOver()) return false;
        std::this_thread::sleep_for(kPause);
    }
    return true;
}

Driver::RealClock::time_point Driver::lastByteTime() {
    if (const size_t received = bytesReceived(); received != bytesSeen_) {
        bytesSeen_ = received;
        lastByte_ = RealClock::now();
    }
    return lastByte_;
}

bool Driver::isStepOver() {
    return stepPatience_ && RealClock::now() >= lastByteTime() + *stepPatience_;
}

size_t Driver::bytesReceived() {
    const ODSocket* socket = SocketConnect::getSession();
    return socket ? socket->bytesReceived() : 0;
}

std::optional<Driver::Outbox> Driver::outbox() {
    const ODSocket* socket = SocketConnect::getSession();
    // A connection whose end the game has heard of has nothing more to come, whichever server runs now.
    if (!socket || socket->hasEndBeenHandedOn() || !session_.server() || !session_.server()->isRunning())
        return std::nullopt;
    const auto ask = [&]() -> std::optional<Outbox> {
        const http::Response response = http::perform(
            {.url = fmt::format("{}/control/outbox?port={}", session_.servicesUrl(), socket->localPort())});
        rapidjson::Document answer;
        if (!response.succeeded() || answer.Parse(response.body.c_str()).HasParseError() ||
            !answer.IsObject())
            return std::nullopt;
        const auto number = [&](const char* name) -> uint64_t {
            return answer.HasMember(name) && answer[name].IsUint64() ? answer[name].GetUint64() : 0;
        };
        return Outbox{.bytes = number("bytes"), .read = number("read"), .closed = number("closed") != 0};
    };
    // A request is answered as soon as the server reads it, and the request that has just gone may still be
    // on its way.
    std::optional<Outbox> answer = ask();
    const auto deadline = RealClock::now() + kPatience;
    while (answer && !answer->closed && answer->read < socket->bytesSent() && RealClock::now() < deadline &&
           !isStepOver()) {
        std::this_thread::sleep_for(kPause);
        answer = ask();
    }
    return answer;
}

void Driver::syncServerClock() {
    if (serverNow_ == now_) return;
    serverNow_ = now_;
    if (session_.server() && session_.server()->isRunning())
        control(fmt::format("clock?now={}", wallclock::milliseconds()));
}

void Driver::wait(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

void Driver::until(float seconds, const std::function<std::string()>& whyNot) {
    const double timeUp = now_ + seconds;
    // Once the game time is up, the step gives up when no byte has come for a while, counted from the last
    // byte however long a frame has waited since, and whatever a frame waits for meanwhile.
    stepPatience_.reset();
    for (std::string reason = whyNot(); !reason.empty(); reason = whyNot()) {
        if (now_ > timeUp) {
            stepPatience_ = session_.server() ? kPatience : kPatienceWithOthers;
            if (isStepOver()) {
                stepPatience_.reset();
                throw Failure(reason);
            }
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
        }
        frame();
    }
    stepPatience_.reset();
}

void Driver::skipTime(int64_t seconds) {
    now_ += static_cast<double>(seconds);
    syncServerClock();
}

void Driver::draw() {
    Director::instance().draw(session_.window().getPixelSize());
}

void Driver::tap(Vec2 point) {
    Director::instance().touchBegan(point);
    Director::instance().touchEnded(point);
    frame();
}

void Driver::drag(Vec2 from, Vec2 to, int frames) {
    Director::instance().touchBegan(from);
    for (int step = 1; step <= frames; ++step) {
        frame();
        Director::instance().touchMoved(from + (to - from) * (static_cast<float>(step) / frames));
    }
    Director::instance().touchEnded(to);
    frame();
}

std::string Driver::control(const std::string& pathAndQuery) {
    const char joint = pathAndQuery.find('?') == std::string::npos ? '?' : '&';
    const bool namesCode = pathAndQuery.find("code=") != std::string::npos;
    const std::string code =
        namesCode ? "" : fmt::format("{}code={}", joint, HttpUtils::percentEncode(profile_));
    const http::Response response =
        http::perform({.url = session_.servicesUrl() + "/control/" + pathAndQuery + code});
    if (!response.succeeded())
        throw Failure(
            fmt::format("the server refuses {}: {}{}", pathAndQuery, response.body, response.error));
    // A page may have had the server push, or answer what it held back: that comes before the next frame.
    pushesDue_ = true;
    return response.body;
}

void Driver::splitDelivery() {
    splitsDelivery_ = true;
    control("chaos?split=1");
}

void Driver::restartServer() {
    if (!session_.server()) throw Failure("the server is not ours");
    session_.server()->start();
    if (splitsDelivery_) splitDelivery();
}

void Driver::writeCoverage(const std::string& file) const {
    std::ofstream(file, std::ios::app) << fmt::format("{}\n", fmt::join(covered_, "\n"));
}

}  // namespace autoplay
