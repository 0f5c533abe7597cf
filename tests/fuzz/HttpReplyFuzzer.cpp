/*
 * Hands the raw input bytes to parseHttpReply, which aborts on a contradictory result.
 */
#include "tests/fuzz/Targets.h"
#include "util/MyLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarno::MyLog::shieldLogger();
    fuzz::parseHttpReply({reinterpret_cast<const char*>(data), size});
    return 0;
}
