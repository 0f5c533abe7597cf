#pragma once

#include <functional>
#include <string>
#include <vector>

/// Where the game's usage reports go; without a sink they are dropped. Main thread only.
namespace engine::analytics {

/// One call to an analytics service, with its arguments as texts.
struct Report {
    std::string call;
    std::vector<std::string> arguments;

    bool operator==(const Report&) const = default;
};

using Sink = std::function<void(const Report&)>;

void setSink(Sink sink);
void send(const Report& report);

}  // namespace engine::analytics
