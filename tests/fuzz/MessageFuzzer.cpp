/*
 * Builds the small tables once before the first input and drops log output, then feeds the raw
 * input bytes to parseMessage.
 */
#include "engine/core/Log.h"
#include "tests/fuzz/Targets.h"
#include "tests/message/SmallTables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const support::SmallTables tables;
    engine::logging::setSink([](engine::logging::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::parseMessage({reinterpret_cast<const char*>(data), size});
    return 0;
}
