#include "tests/fuzz/ContentTarget.h"

/// The input is any text, whose nesting the guard before the XML parser must count as the parser does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::detail::checkNestingCount({reinterpret_cast<const char*>(data), size});
    return 0;
}
