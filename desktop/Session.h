#pragma once

#include <memory>
#include <optional>

#include "desktop/DesktopHost.h"
#include "desktop/ServerProcess.h"
#include "engine/render/Window.h"

namespace CLI {
class App;
}

namespace desktop {

/// The options that the launcher and the scripted player share.
struct SessionOptions {
    std::string profile = "player";
    std::string data;
    std::string services;

    void addTo(CLI::App& commandLine);
};

/// Says why the game cannot start, on standard error and in the system's message box, or in a window of the
/// game's own when that box cannot show; returns when the window is closed.
void tellWhyNotStarted(const std::string& reason, const engine::Window::Options& window = {});

/// All that the game needs around it on a desktop: its window, its files, the services and the Java side.
class Session {
public:
    /// Throws `std::runtime_error`, with a one-line reason, when one of them is not to be had.
    Session(const SessionOptions& options, const engine::Window::Options& window,
            std::vector<std::string> serverArguments, bool useKeyring);
    ~Session();

    engine::Window& window() { return *window_; }
    DesktopHost& host() { return *host_; }
    /// Null when the services are somebody else's.
    ServerProcess* server() { return server_.get(); }
    const std::string& servicesUrl() const { return servicesUrl_; }

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<ServerProcess> server_;
    std::string servicesUrl_;
    std::optional<DesktopHost> host_;
};

}  // namespace desktop
