#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace tarno {

/// Counts minutes and seconds down while it is on stage, and tells its owner once a second.
class jishiqi : public Node {
    CREATABLE(jishiqi);

public:
    enum class State {
        /// On the first frame, and at once after `resetTime`.
        Started = -1,
        /// Every second after the one that reached 00:00.
        Finished = 0,
        UnderTenMinutes = 1,
        TenMinutesOrMore = 2,
    };
    using Callback = std::function<void(jishiqi&, State)>;

    jishiqi(int minutes, int seconds, Callback callback);

    void resetTime(int minutes, int seconds);
    /// The minutes and the seconds left.
    int getFen() const { return fen; }
    int getMiao() const { return miao; }

private:
    void tick();
    void tell(State state);

    int fen;
    int miao;
    Callback callback_;
};

}  // namespace tarno
