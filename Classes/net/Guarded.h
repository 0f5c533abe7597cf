#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace tarno {

/// Runs a step and logs what it throws, so that one faulty handler does not stop the others.
template <class Step>
void guarded(std::string_view what, Step&& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        engine::logging::error(std::string(what) + ": " + exception.what());
    } catch (...) {
        engine::logging::error(std::string(what) + ": unknown exception");
    }
}

}  // namespace tarno
