#pragma once

#include "res/ResSet.h"

namespace tarno {

/// Holds the resources that the splash scene loads ahead of a screen, until they are given back.
class Preload {
public:
    /// Gives back what an earlier start has left.
    void start(ResSet* set, OnLoadListener* listener) {
        release();
        set_ = set;
        set->startLoad(listener);
    }
    void release() {
        if (const auto set = std::exchange(set_, nullptr)) set->releaseRes();
    }

private:
    RefPtr<ResSet> set_;
};

}  // namespace tarno
