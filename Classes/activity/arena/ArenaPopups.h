#pragma once

#include <optional>

#include "kit/BaseLayer.h"

namespace tarno {

/// The result of an arena fight.
class jingjicahngVectory : public BaseLayer {
    CREATABLE(jingjicahngVectory);

public:
    /// A defeat.
    jingjicahngVectory() = default;
    jingjicahngVectory(int rank, int streak, int gold, int prestige)
        : win_(Win{rank, streak, gold, prestige}) {}

private:
    struct Win {
        int rank, streak, gold, prestige;
    };

    void initView() override;

    std::optional<Win> win_;
};

/// The arena's rules.
class jingjichangShuoMing : public BaseLayer {
    CREATABLE(jingjichangShuoMing);

private:
    void initView() override;
};

}  // namespace tarno
