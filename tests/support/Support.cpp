/*
 * Gives tests a scratch folder, a log capture, a child process with a limit on file size and a
 * wait for other threads. The first two work by scope: the constructor replaces a process-wide
 * setting, the search paths or the log sink, and the destructor undoes it. Nested scratch folders
 * must therefore end in the reverse order of their making.
 */
#include "tests/support/Support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace support {
using namespace engine;

ScratchFolder::ScratchFolder() : formerSearchPaths_(files::searchPaths()) {
    std::string name = (std::filesystem::temp_directory_path() / "tarno-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X in place, so it needs the string's own
    // writable buffer.
    path_ = ::mkdtemp(name.data());
    auto paths = formerSearchPaths_;
    paths.insert(paths.begin(), path_.string());
    files::setSearchPaths(paths);
}

ScratchFolder::~ScratchFolder() {
    files::setSearchPaths(formerSearchPaths_);
    std::filesystem::remove_all(path_);
}

void ScratchFolder::write(const std::string& name, const std::string& content) const {
    files::writeAtomically(path_ / name, content);
}

CapturedLog::CapturedLog() {
    logging::setSink([this](logging::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == logging::Level::ContentFault) faults.emplace_back(line);
    });
}

CapturedLog::~CapturedLog() {
    // This sets an empty sink rather than the former one; the lambda holds this object and must
    // not outlive it.
    logging::setSink({});
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) names.insert(file.path().filename());
    return names;
}

bool endsPastFileSizeLimit(long bytes, const std::function<void()>& job) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit size{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)}, noCore{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &size);
        ::setrlimit(RLIMIT_CORE, &noCore);
        job();
        ::_exit(0);
    }
    int status = 0;
    // A child that exits by itself gives false, and so does a failed fork, whose -1 never gets as
    // far as waitpid.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGXFSZ;
}

bool pumpUntil(const std::function<bool()>& condition, double realSeconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(realSeconds);
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        Scheduler::instance().update(0);
        drainAutoreleasePool();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

}  // namespace support
