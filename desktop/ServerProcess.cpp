/*
 * Runs the server as a child process and learns its two ports from the first line that it prints.
 * A thread passes its standard error on to this program's and, until the start is settled, keeps a
 * copy from which a failed start takes its reason. Every ending goes through end, which signals,
 * reaps and then joins the thread, so that start can be called again with the ports already known.
 */
#include "desktop/ServerProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"

namespace desktop {
namespace {

constexpr int kStartTimeoutMilliseconds = 60'000;

/// Enough for any reason that the server gives for not starting.
constexpr size_t kMostKeptErrors = 16 << 10;

// Reads byte by byte, so nothing beyond the newline is taken. The time limit holds for each byte,
// not for the line; a timeout, a closed pipe or an error gives what has come so far, perhaps
// nothing.
std::string readLine(int file) {
    std::string line;
    pollfd waiting{file, POLLIN, 0};
    char next = 0;
    while (::poll(&waiting, 1, kStartTimeoutMilliseconds) > 0 && ::read(file, &next, 1) == 1 &&
           next != '\n') {
        line += next;
    }
    return line;
}

/// The last message, without the program's name in front: from the last line that names it, with the lines
/// that follow it, such as what to do about a damaged file.
std::string lastMessage(std::string_view text) {
    constexpr std::string_view kName = "tarno-server: ";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    // "tarno-server: a\ntarno-server: b\nhint" gives "b\nhint". Where no line begins with the
    // name, the last line alone is left.
    if (const size_t start = text.rfind(std::string("\n").append(kName)); start != text.npos)
        text.remove_prefix(start + 1);
    else if (!text.starts_with(kName))
        text.remove_prefix(text.rfind('\n') == text.npos ? 0 : text.rfind('\n') + 1);
    if (text.starts_with(kName)) text.remove_prefix(kName.size());
    return std::string(text);
}

}  // namespace

/// What the server said on its standard error while it started.
struct ServerProcess::Errors {
    std::mutex mutex;
    std::string text;
    bool keeping = true;

    void relay(int file) {
        char buffer[4096];
        for (ssize_t size; (size = ::read(file, buffer, sizeof buffer)) != 0;) {
            if (size < 0 && errno == EINTR) continue;
            if (size < 0) break;
            // A write may take only a part. When it fails the rest is dropped, but reading goes
            // on, so that the server does not block on a full pipe.
            for (const char* rest = buffer; rest < buffer + size;) {
                const ssize_t written = ::write(STDERR_FILENO, rest, buffer + size - rest);
                if (written < 0 && errno == EINTR) continue;
                if (written <= 0) break;
                rest += written;
            }
            const std::lock_guard lock(mutex);
            // The size is checked before the append, so the text can pass the limit by one buffer
            // less a byte: 16383 and a full read make 20479.
            if (keeping && text.size() < kMostKeptErrors) text.append(buffer, size);
        }
        ::close(file);
    }

    std::string stopKeeping() {
        const std::lock_guard lock(mutex);
        keeping = false;
        return std::exchange(text, {});
    }
};

ServerProcess::ServerProcess(const std::filesystem::path& data, std::vector<std::string> arguments)
    : arguments_(std::move(arguments)) {
    arguments_.insert(arguments_.begin(), {(engine::files::programDirectory() / "tarno-server").string(),
                                           "--data", data.string()});
    start();
}

ServerProcess::~ServerProcess() {
    stop();
}

std::string ServerProcess::url() const {
    return fmt::format("http://127.0.0.1:{}", httpPort_);
}

void ServerProcess::start() {
    if (isRunning()) throw std::runtime_error("the practice server is running already");
    // A copy, so that the ports do not pile up in arguments_ over several starts. They are 0 at
    // first; the greeting fills them in, and a later start asks for the same ones.
    std::vector<std::string> words = arguments_;
    words.insert(words.end(),
                 {"--port", std::to_string(gamePort_), "--http-port", std::to_string(httpPort_)});
    // These point into words, which must not change until the execv; the list has to end with a
    // null.
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    int output[2], errors[2];
    if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot start the practice server");
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        for (const int end : output) ::close(end);
        throw std::runtime_error("cannot start the practice server");
    }
    // Made before the fork, because a child of a program with threads should not allocate memory
    // before its execv.
    const std::string notRun = fmt::format("{} cannot be run\n", words.front());
    process_ = ::fork();
    if (process_ < 0) {
        process_ = 0;
        for (const int end : {output[0], output[1], errors[0], errors[1]}) ::close(end);
        throw std::runtime_error("cannot start the practice server");
    }
    if (process_ == 0) {
        // However this program ends, the server goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        ::execv(pointers[0], pointers.data());
        // Standard error is the pipe by now, so this line becomes the reason that the parent
        // throws.
        [[maybe_unused]] const ssize_t said = ::write(STDERR_FILENO, notRun.data(), notRun.size());
        ::_exit(EXIT_FAILURE);
    }
    ::close(output[1]);
    ::close(errors[1]);
    errors_ = std::make_shared<Errors>();
    // Assigning to a thread that is still joinable would terminate the program; end has joined the
    // one of an earlier start.
    relay_ = std::thread([errors = errors_, file = errors[0]] { errors->relay(file); });
    const std::string greeting = readLine(output[0]);
    ::close(output[0]);
    if (std::sscanf(greeting.c_str(), "listening game=%d http=%d", &gamePort_, &httpPort_) == 2) {
        errors_->stopKeeping();
        return;
    }
    // Comes before the text is read: it joins the relay, so all that the server said is there.
    kill();
    const std::string reason = lastMessage(errors_->stopKeeping());
    throw std::runtime_error(
        fmt::format("{} did not start{}{}", words.front(), reason.empty() ? "" : ": ", reason));
}

void ServerProcess::kill() {
    end(SIGKILL);
}

bool ServerProcess::stop() {
    return end(SIGTERM);
}

// True when nothing runs or the server exits with code 0. A death by the signal itself is no exit
// and gives false.
bool ServerProcess::end(int signal) {
    if (!isRunning()) return true;
    ::kill(process_, signal);
    int status = 0;
    ::waitpid(std::exchange(process_, 0), &status, 0);
    // Its end closes the pipe.
    if (relay_.joinable()) relay_.join();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace desktop
