/*
 * Opens a session from the command line's options, runs the game in it, and turns a runtime error
 * into a notice and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "GameApplication.h"
#include "desktop/FrameLoop.h"
#include "desktop/Session.h"
#include "engine/audio/Audio.h"

namespace {

constexpr engine::Size kWindowSize{1280, 720};

// An empty XDG_DATA_HOME counts as unset. A HOME of /home/a then gives /home/a/.local/share/tarno,
// and no HOME at all a path below the current folder.
std::string defaultDataDirectory() {
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) return std::string(home) + "/tarno";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tarno";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Tarno, a role-playing game set in Chinese myth");
    desktop::SessionOptions options{.data = defaultDataDirectory()};
    options.addTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        desktop::Session session(options, {.size = kWindowSize}, {}, true);
        engine::audio::open();
        tarno::GameApplication& game = *tarno::GameApplication::getInstance();
        if (game.launch()) desktop::FrameLoop(session.window(), game, [&] { session.host().shake(); }).run();
        engine::audio::close();
    } catch (const std::runtime_error& failure) {
        // The session is gone by now, and its window with it, so the notice can have the Director
        // to itself.
        desktop::tellWhyNotStarted(failure.what());
        return EXIT_FAILURE;
    }
}
