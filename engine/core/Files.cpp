/*
 * Finds files by name and writes them by way of a draft that is renamed into place. Reading goes
 * through resolve, which tries the shared search paths in order. Writing goes from writeAtomically
 * through writeDraft, and removeDrafts has to recognise the names made there, so both build them
 * from draftStem and kDraftLetters. The search paths and the writable folder sit behind one mutex,
 * and their getters return copies.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace fs = std::filesystem;
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> searchPaths{packagedAssets().string()};
    std::string writablePath = "./";
};

// Never deleted, so code that still runs while the process exits can use the mutex and the paths.
State& state() {
    static auto* const instance = new State;
    return *instance;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// One write may take only part of the content, so the loop goes on with the rest; a call
// interrupted by a signal is repeated.
bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

constexpr size_t kDraftLetters = 6;

std::string draftStem(std::string_view mark) {
    return mark.empty() ? std::string() : std::string(mark) + "-";
}

}  // namespace

fs::path programDirectory() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path packagedAssets() {
    return programDirectory().parent_path().parent_path() / "assets";
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(state().mutex);
    return state().searchPaths;
}

void setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(state().mutex);
    state().searchPaths = std::move(paths);
}

std::string writablePath() {
    const std::lock_guard lock(state().mutex);
    return state().writablePath;
}

void setWritablePath(const fs::path& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    const std::lock_guard lock(state().mutex);
    // Joining an empty name adds the closing slash: /data/game becomes /data/game/.
    state().writablePath = (fs::absolute(path, ignored) / "").string();
}

std::optional<fs::path> resolve(std::string_view name) {
    const fs::path path(name);
    if (path.is_absolute()) return isFile(path) ? std::optional(path) : std::nullopt;
    // The loop runs over a copy of the list, so the lock is not held during the disk checks.
    for (const std::string& folder : searchPaths()) {
        if (fs::path candidate = folder / path; isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool exists(std::string_view name) {
    return resolve(name).has_value();
}

std::optional<std::string> read(std::string_view name) {
    const auto path = resolve(name);
    if (!path) return std::nullopt;
    // Opened at its end, the file gives its size as the read position, before seekg goes back to
    // the start.
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 0) return std::nullopt;
    std::string content(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size())))
        return std::nullopt;
    return content;
}

std::optional<fs::path> writeDraft(const fs::path& path, std::string_view content, std::string_view mark) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::string draft = path.string() + "." + draftStem(mark) + std::string(kDraftLetters, 'X');
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return std::nullopt;
    // The content must be on the disk before the draft is renamed, or a crash could leave the
    // final name on incomplete data.
    const bool written = writeAll(file, content) && ::fsync(file) == 0;
    // The close comes first in the condition so that the file is closed even after a failed write.
    if (::close(file) == 0 && written) return draft;
    // The unlink may change errno, so the cause is kept and put back for the caller.
    const int fault = errno;
    ::unlink(draft.c_str());
    errno = fault;
    return std::nullopt;
}

bool writeAtomically(const fs::path& path, std::string_view content, std::string_view mark) {
    const auto draft = writeDraft(path, content, mark);
    if (!draft) return false;
    if (::rename(draft->c_str(), path.c_str()) == 0) return true;
    const int fault = errno;
    ::unlink(draft->c_str());
    errno = fault;
    return false;
}

void removeDrafts(const fs::path& path, std::string_view mark) {
    const std::string stem = path.filename().string() + "." + draftStem(mark);
    // What mkostemp puts in place of its six X.
    const auto isDraft = [&](const std::string& name) {
        // For save.xml and the mark draft the stem is save.xml.draft- with 15 characters, so
        // save.xml.draft-a1B2c3 with 21 matches and save.xml.draft-old does not.
        return name.size() == stem.size() + kDraftLetters && name.starts_with(stem) &&
               std::all_of(name.begin() + stem.size(), name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    std::error_code fault;
    for (const auto& file : fs::directory_iterator(path.parent_path(), fault)) {
        if (file.is_regular_file(fault) && isDraft(file.path().filename().string())) fs::remove(file, fault);
    }
}

}  // namespace engine::files
