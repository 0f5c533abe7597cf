#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The process's log, on standard error unless a sink is set. Any thread may write to it.
namespace engine::logging {

enum class Level { Info, Error, ContentFault };

void info(std::string_view line);
void error(std::string_view line);

/// Reports a missing or malformed file, widget, movement, table row or text. The program goes on and
/// the same report is written only once, but a scripted run fails on it.
void contentFault(std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends the lines elsewhere (an empty sink: to standard error) and forgets the faults already reported.
void setSink(Sink sink);

}  // namespace engine::logging
