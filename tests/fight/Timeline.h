#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Director.h"

namespace support {

/// When something that the stage shows begins and ends, in seconds from the start of a timeline: the first
/// time that it holds, and the first time after that it no longer does.
struct Span {
    /// A span that never began.
    static constexpr float kNever = -1;
    /// An end that had not come when the clock stopped.
    static constexpr float kLasts = std::numeric_limits<float>::infinity();
    /// A time that the table leaves to the test, which reads it from the spans played.
    static constexpr float kRead = std::numeric_limits<float>::quiet_NaN();

    float from = kNever;
    float until = kNever;
};

/// A line of a timeline table: what the stage shows, from when until when, and how to see it.
struct Shown {
    std::string what;
    float from;
    float until;
    std::function<bool()> holds;
};

/// Runs the clock for a time, a quarter of a frame at a time, looking at the stage after each step (the
/// actions that have just been run take their first step then); checks each line's span against the table,
/// within a fiftieth of a second, and gives the spans seen by the lines' names.
inline std::map<std::string, Span> playTimeline(const std::vector<Shown>& lines, float seconds) {
    constexpr float kStep = 1.f / 240;
    constexpr float kTolerance = 0.02f;
    std::vector<Span> seen(lines.size());
    const auto look = [&](float time) {
        for (size_t line = 0; line < lines.size(); ++line) {
            Span& span = seen[line];
            const bool holds = lines[line].holds();
            if (holds && span.from == Span::kNever) {
                span = {time, Span::kLasts};
            } else if (!holds && span.from != Span::kNever && span.until == Span::kLasts) {
                span.until = time;
            }
        }
    };
    for (long step = 1; step <= std::lround(seconds / kStep); ++step) {
        engine::Director::instance().tick(kStep);
        look(static_cast<float>(step) * kStep);
    }
    const auto expectTime = [&](float seen, float wanted, const char* end) {
        if (std::isnan(wanted)) return;
        if (std::isinf(wanted) || wanted == Span::kNever) {
            EXPECT_EQ(seen, wanted) << end;
        } else {
            EXPECT_NEAR(seen, wanted, kTolerance) << end;
        }
    };
    std::map<std::string, Span> spans;
    for (size_t line = 0; line < lines.size(); ++line) {
        const Shown& wanted = lines[line];
        SCOPED_TRACE(wanted.what);
        expectTime(seen[line].from, wanted.from, "begins");
        if (wanted.from != Span::kNever) expectTime(seen[line].until, wanted.until, "ends");
        spans[wanted.what] = seen[line];
    }
    return spans;
}

}  // namespace support
