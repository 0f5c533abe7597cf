#include <unistd.h>

#include "engine/core/Files.h"
#include "tests/fuzz/ContentTarget.h"

namespace {

/// Where the loaders find the input; it stands before the built content, as downloaded updates do.
std::filesystem::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = std::filesystem::temp_directory_path() / ("fuzz-content-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto paths = engine::files::searchPaths();
    paths.insert(paths.begin(), folder.string());
    engine::files::setSearchPaths(paths);
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::loadContent({reinterpret_cast<const char*>(data), size}, folder);
    return 0;
}
