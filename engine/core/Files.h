#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds the game's files through a list of search paths. Any thread may call these.
namespace engine::files {

/// The folder of the running program.
std::filesystem::path programDirectory();
/// The built content beside the program: `build/assets` for a program in `build/<preset>/bin`.
std::filesystem::path packagedAssets();

/// Starts as just the packaged assets.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> paths);

/// Where the game keeps its own files; ends in a slash.
std::string writablePath();
/// Also makes the folder.
void setWritablePath(const std::filesystem::path& path);

/// The first file of this name in the search paths. An absolute name stands for itself.
std::optional<std::filesystem::path> resolve(std::string_view name);
bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);

/// Replaces a file so that a crash at any moment leaves either the old or the new content. The content goes
/// first to a draft beside the file: `<name>.` and six letters or digits, or with a mark
/// `<name>.<mark>-` and six letters or digits, so that the drafts that a kill leaves can be told from
/// other files of that name. On failure errno says why.
bool writeAtomically(const std::filesystem::path& path, std::string_view content, std::string_view mark = {});
/// The mark of the game's own drafts.
constexpr std::string_view kDraftMark = "draft";
/// The first half of `writeAtomically`: a draft beside the file that holds the content in full and is on the
/// disk, to be renamed over the file. Nothing when it cannot be made, and errno says why.
std::optional<std::filesystem::path> writeDraft(const std::filesystem::path& path, std::string_view content,
                                                std::string_view mark = {});
/// Removes the drafts of `path` that `writeAtomically` with this mark, which is not empty, left behind.
void removeDrafts(const std::filesystem::path& path, std::string_view mark);

}  // namespace engine::files
