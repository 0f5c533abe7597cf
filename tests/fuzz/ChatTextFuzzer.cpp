/*
 * Feeds each fuzzer input to splitChat as one chat message.
 */
#include <cstdint>

#include "tests/fuzz/ChatTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::splitChat({reinterpret_cast<const char*>(data), size});
    return 0;
}
