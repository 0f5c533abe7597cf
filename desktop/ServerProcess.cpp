#include "desktop/ServerProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"

namespace desktop {
namespace {

constexpr int kStartTimeoutMilliseconds = 60'000;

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

}  // namespace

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
    std::vector<std::string> words = arguments_;
    words.insert(words.end(),
                 {"--port", std::to_string(gamePort_), "--http-port", std::to_string(httpPort_)});
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot start the practice server");
    process_ = ::fork();
    if (process_ == 0) {
        // However this program ends, the server goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(output[1], STDOUT_FILENO);
        ::execv(pointers[0], pointers.data());
        ::_exit(EXIT_FAILURE);
    }
    ::close(output[1]);
    const std::string greeting = readLine(output[0]);
    ::close(output[0]);
    if (std::sscanf(greeting.c_str(), "listening game=%d http=%d", &gamePort_, &httpPort_) == 2) return;
    kill();
    throw std::runtime_error(fmt::format("{} did not start", words.front()));
}

void ServerProcess::kill() {
    end(SIGKILL);
}

bool ServerProcess::stop() {
    return end(SIGTERM);
}

bool ServerProcess::end(int signal) {
    if (!isRunning()) return true;
    ::kill(process_, signal);
    int status = 0;
    ::waitpid(std::exchange(process_, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace desktop
