#include "ui/jishiqi.h"

#include "util/TimeUtils.h"

namespace tarno {
namespace {

constexpr float kTickSeconds = 1;
constexpr int kLongMinutes = 10;

}  // namespace

jishiqi::jishiqi(int minutes, int seconds, Callback callback)
    : fen_(minutes), miao_(seconds), callback_(std::move(callback)) {
    scheduleOnce(0, [this] { tell(State::Started); });
    schedule("tick", kTickSeconds, [this](float) { tick(); });
}

void jishiqi::resetTime(int minutes, int seconds) {
    fen_ = minutes;
    miao_ = seconds;
    tell(State::Started);
}

void jishiqi::tick() {
    if (miao_ > 0) {
        --miao_;
    } else if (fen_ > 0) {
        --fen_;
        miao_ = TimeUtils::kSecondsPerMinute - 1;
    } else {
        return tell(State::Finished);
    }
    tell(fen_ < kLongMinutes ? State::UnderTenMinutes : State::TenMinutesOrMore);
}

void jishiqi::tell(State state) {
    if (callback_) callback_(*this, state);
}

}  // namespace tarno
