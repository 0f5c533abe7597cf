/*
 * Sends each line to the sink or, without one, to standard error, under a single lock that also
 * guards the set of faults already reported.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine::logging {
namespace {

// Ids from the network reach the fault reports, so the memory of them is bounded.
constexpr size_t kRememberedFaults = 4096;

struct State {
    // Recursive because contentFault holds the lock while it calls write, which locks again; a
    // sink may log too.
    std::recursive_mutex mutex;
    Sink sink;
    std::set<std::string, std::less<>> faults;
};

State& state() {
    static auto* const instance = new State;
    return *instance;
}

void write(Level level, std::string_view line) {
    const std::lock_guard lock(state().mutex);
    if (state().sink) return state().sink(level, line);
    std::fprintf(stderr, "%s%.*s\n", level == Level::Info ? "" : "error: ", static_cast<int>(line.size()),
                 line.data());
}

}  // namespace

void info(std::string_view line) {
    write(Level::Info, line);
}

void error(std::string_view line) {
    write(Level::Error, line);
}

void contentFault(std::string_view line) {
    const std::lock_guard lock(state().mutex);
    // A full set is emptied whole, so after 4096 different faults an earlier one can be written
    // again.
    if (state().faults.size() >= kRememberedFaults) state().faults.clear();
    if (state().faults.emplace(line).second) write(Level::ContentFault, line);
}

void setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
    state().faults.clear();
}

}  // namespace engine::logging
