#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace support {

/// A temporary folder that stands in front of the search paths for as long as it exists.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
    std::vector<std::string> formerSearchPaths_;
};

/// Collects the log for as long as it exists.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    std::vector<std::string> lines;
    /// The content faults among the lines.
    std::vector<std::string> faults;
};

/// The names of the files in a folder.
std::set<std::string> namesIn(const std::filesystem::path& folder);

/// Runs `job` in a child process that may not make a file longer than `bytes`, and gives whether the kernel
/// ended it for trying, as it would end a kill at that moment.
bool endsPastFileSizeLimit(long bytes, const std::function<void()>& job);

/// Waits in real time until the condition holds, running what other threads hand to the main thread and the
/// timers of every frame, but moving no game time, so that what lasts a span of it is still there however
/// long the wait took; false after `realSeconds`. A wait for something that needs game time runs its frames
/// in the condition.
bool pumpUntil(const std::function<bool()>& condition, double realSeconds = 20);

}  // namespace support
