/*
 * Counts down by one second per tick and reports a state to the callback, which can read the time
 * left from the node it receives.
 */
#include "ui/jishiqi.h"

#include "util/TimeUtils.h"

namespace tarno {
namespace {

constexpr float kTickSeconds = 1;
constexpr int kLongMinutes = 10;

}  // namespace

jishiqi::jishiqi(int minutes, int seconds, Callback callback)
    : fen(minutes), miao(seconds), callback_(std::move(callback)) {
    scheduleOnce(0, [this] { tell(State::Started); });
    schedule("tick", kTickSeconds, [this](float) { tick(); });
}

void jishiqi::resetTime(int minutes, int seconds) {
    fen = minutes;
    miao = seconds;
    tell(State::Started);
}

// 1:00 becomes 0:59. The tick that reaches 0:00 still reports UnderTenMinutes; Finished follows on
// the next.
void jishiqi::tick() {
    if (miao > 0) {
        --miao;
    } else if (fen > 0) {
        --fen;
        miao = TimeUtils::kSecondsPerMinute - 1;
    } else {
        return tell(State::Finished);
    }
    tell(fen < kLongMinutes ? State::UnderTenMinutes : State::TenMinutesOrMore);
}

void jishiqi::tell(State state) {
    if (callback_) callback_(*this, state);
}

}  // namespace tarno
