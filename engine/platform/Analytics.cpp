/*
 * Passes each report straight to one replaceable sink, and drops it while none is set.
 */
#include "engine/platform/Analytics.h"

namespace engine::analytics {
namespace {

Sink currentSink;

}  // namespace

void setSink(Sink sink) {
    currentSink = std::move(sink);
}

void send(const Report& report) {
    if (currentSink) currentSink(report);
}

}  // namespace engine::analytics
