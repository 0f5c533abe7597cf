#include "desktop/Session.h"

#include <fmt/format.h>
#include <tinyxml.h>

#include <SDL_messagebox.h>
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "desktop/NoticeWindow.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"

namespace desktop {
using namespace engine;
namespace {

/// Overrides the packaged URL table, whose rows are these services in this order.
void pointGameAt(const std::string& servicesUrl) {
    std::string table = "<root>\n";
    int id = 0;
    for (const char* service : {"version", "giftcode", "announcements", "login", "register", "servers"}) {
        std::string address;
        TiXmlBase::EncodeString(servicesUrl + "/" + service, &address);
        table += fmt::format("  <row id=\"{}\" ip=\"{}\"/>\n", ++id, address);
    }
    const std::string file = files::writablePath() + "resupdate/config/url.xml";
    // What a start killed during the write left.
    files::removeDrafts(file, files::kDraftMark);
    if (!files::writeAtomically(file, table + "</root>\n", files::kDraftMark))
        throw std::runtime_error("cannot write " + file);
}

/// Throws unless a file can be written in the folder: in a read-only or full one the game would fail later,
/// and less plainly. The probe is a new file of a name that nothing else has, so nothing of the folder is
/// lost.
void requireWritable(const std::filesystem::path& folder) {
    std::string probe = (folder / ".writable-XXXXXX").string();
    const int file = ::mkostemp(probe.data(), O_CLOEXEC);
    const bool written = file >= 0 && ::write(file, "x", 1) == 1 && ::fsync(file) == 0;
    const int fault = errno;
    if (file >= 0) {
        ::close(file);
        ::unlink(probe.c_str());
    }
    if (!written) {
        throw std::runtime_error(
            fmt::format("cannot write in the data folder {}: {}", folder.string(), std::strerror(fault)));
    }
}

}  // namespace

void tellWhyNotStarted(const std::string& reason, const Window::Options& window) {
    logging::error(reason);
    // Whoever started the game from a menu sees no standard error. The system's box needs another program
    // on some desktops, and without a display nothing shows.
    constexpr const char* kTitle = "Tarno cannot start";
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, reason.c_str(), nullptr) == 0) return;
    std::string whyNot;
    if (const auto notice = NoticeWindow::open(kTitle, reason, window, whyNot)) notice->run();
}

void SessionOptions::addTo(CLI::App& commandLine) {
    commandLine.add_option("--profile", profile, "The login code; \"veteran\" has every feature open")
        ->capture_default_str();
    commandLine.add_option("--data", data, "Where settings and the practice server's accounts are kept");
    commandLine.add_option("--services", services,
                           "The address of running HTTP services, in place of an own server");
}

Session::Session(const SessionOptions& options, const Window::Options& window,
                 std::vector<std::string> serverArguments, bool useKeyring)
    : servicesUrl_(options.services) {
    std::signal(SIGPIPE, SIG_IGN);
    files::setWritablePath(options.data);
    requireWritable(files::writablePath());
    std::string whyNot;
    window_ = Window::open(window, whyNot);
    if (!window_) throw std::runtime_error(whyNot);

    Settings::instance().open(files::writablePath() + "settings.json");
    if (servicesUrl_.empty()) {
        server_ =
            std::make_unique<ServerProcess>(files::writablePath() + "server", std::move(serverArguments));
        servicesUrl_ = server_->url();
    }
    while (servicesUrl_.ends_with('/')) servicesUrl_.pop_back();
    pointGameAt(servicesUrl_);
    host_.emplace(options.profile, servicesUrl_, useKeyring);
}

Session::~Session() {
    Director::instance().reset();
    Settings::instance().flush();
}

}  // namespace desktop
