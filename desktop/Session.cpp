#include "desktop/Session.h"

#include <fmt/format.h>
#include <tinyxml.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/Files.h"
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
    if (!files::writeAtomically(file, table + "</root>\n")) throw std::runtime_error("cannot write " + file);
}

}  // namespace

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
    std::string whyNot;
    window_ = Window::open(window, whyNot);
    if (!window_) throw std::runtime_error(whyNot);

    files::setWritablePath(options.data);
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
