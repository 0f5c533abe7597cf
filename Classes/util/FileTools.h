#pragma once

#include <string>

/// Makes and removes files; what cannot be done is left as it is.
namespace tarno::FileTools {

/// Makes a directory.
void createFile(const std::string& path);
/// Removes a file or a whole tree.
void deleteFile(const std::string& path);

}  // namespace tarno::FileTools
