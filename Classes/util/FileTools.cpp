/*
 * Wraps std::filesystem calls in their error_code forms, so a failed operation is reported in a
 * value that is dropped, not thrown.
 */
#include "util/FileTools.h"

#include <filesystem>

namespace tarno::FileTools {

void createFile(const std::string& path) {
    std::error_code ignored;
    // Makes one level only; the parent must exist.
    std::filesystem::create_directory(path, ignored);
}

void deleteFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tarno::FileTools
