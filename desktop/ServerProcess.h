#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

/// A `tarno-server`, from beside this program, that runs for as long as the object exists.
class ServerProcess {
public:
    /// Starts it, and throws `std::runtime_error` when it does not come up, with what it said on its standard
    /// error, which is also passed on to this program's.
    explicit ServerProcess(const std::filesystem::path& data, std::vector<std::string> arguments = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    /// The address of its HTTP services.
    std::string url() const;
    /// Ends it at once, as a crash would.
    void kill();
    /// Starts it again, on the same ports; throws as the constructor does.
    void start();
    bool isRunning() const { return process_ > 0; }
    /// Asks it to end; false when it had failed or then fails.
    bool stop();

private:
    struct Errors;

    bool end(int signal);

    std::vector<std::string> arguments_;
    pid_t process_ = 0;
    int gamePort_ = 0;
    int httpPort_ = 0;
    std::shared_ptr<Errors> errors_;
    /// Passes on what the server writes to its standard error, until it ends.
    std::thread relay_;
};

}  // namespace desktop
