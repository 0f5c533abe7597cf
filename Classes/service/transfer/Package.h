#pragma once

#include <filesystem>
#include <string>

namespace tarno {

/// Unpacks a zip package into a folder, all or nothing: a damaged package, or one with an entry that would
/// land outside the folder, leaves the folder as it was. Gives why it failed, or an empty text.
std::string unpackPackage(const std::filesystem::path& package, const std::filesystem::path& folder);

}  // namespace tarno
