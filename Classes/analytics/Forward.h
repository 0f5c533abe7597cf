#pragma once

#include <fmt/format.h>

#include <map>

#include "engine/platform/Analytics.h"

namespace tarno {

/// Hands one call of an analytics service to the platform.
template <class... Args>
void forwardCall(const char* call, const Args&... arguments) {
    engine::analytics::send({call, {fmt::to_string(arguments)...}});
}

/// The event's name is followed by each detail as "key=value".
inline void forwardEvent(const char* call, std::string_view name,
                         const std::map<std::string, std::string>& details) {
    engine::analytics::Report report{call, {std::string(name)}};
    for (const auto& [key, value] : details) report.arguments.push_back(fmt::format("{}={}", key, value));
    engine::analytics::send(report);
}

}  // namespace tarno
