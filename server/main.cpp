/*
 * Starts the server and runs it until a signal ends it. main turns the command line into Options
 * and reports failures on stderr; run loads the tables and locks the accounts' folder before it
 * builds the world, the dispatcher and the two listeners. Game traffic, the tick of every second
 * and the jobs that the HTTP listener hands over all run on one asio context, on the thread that
 * calls run. SIGTERM or SIGINT stops the HTTP listener, whose callback stops the context, and the
 * dispatcher then closes what is left.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include "data/ConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "server/account/AccountFile.h"
#include "server/core/Dispatcher.h"
#include "server/net/GameListener.h"
#include "server/net/HttpListener.h"

namespace server {
namespace {

// Without --seed each start draws a new one. An empty testClock means the real clock.
struct Options {
    std::filesystem::path data;
    uint16_t port = 0, httpPort = 0;
    uint32_t seed = std::random_device()();
    std::optional<uint32_t> testClock;
};

/// Two servers on one folder would overwrite each other's accounts. The lock ends with the process.
void lockFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The handle is left open on purpose, since closing it would release the lock. O_CLOEXEC keeps
    // a program started from here from inheriting it.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes a taken lock fail at once instead of waiting. Only EWOULDBLOCK means that
    // another holds it, so a file system that cannot lock does not stop the server.
    if (handle < 0 || (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK))
        throw std::runtime_error(folder.string() + " is unreadable or in use by another server");
}

void stopClockAt(int64_t moment) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The moment is captured by value because the clock's source outlives this call.
    engine::wallclock::setSource([moment] { return moment; });
}

// Ticks and then sets the timer again, so ticks never overlap. The timer is held by reference and
// must outlive the wait; a cancelled wait ends the chain.
void tickEverySecond(asio::steady_timer& timer) {
    dispatcher().tick();
    timer.expires_after(std::chrono::seconds(1));
    timer.async_wait([&timer](asio::error_code error) {
        if (!error) tickEverySecond(timer);
    });
}

void run(const Options& options) {
    logging::setSink([](logging::Level level, std::string_view line) {
        if (level != logging::Level::Info) fmt::print(stderr, "tarno-server: {}\n", line);
    });
    if (options.testClock) stopClockAt(*options.testClock * kSecond);
    if (!ConfigManager::getInstance()->load()) throw std::runtime_error("cannot read the game's tables");
    lockFolder(options.data);

    asio::io_context context;
    asio::signal_set signals(context, SIGTERM, SIGINT);
    World world(options.data, options.seed);
    Dispatcher dispatcher(options.seed, options.testClock.has_value());
    GameListener game(context, options.port);
    // The listener's own port is taken because the option may be 0, and the server list hands this
    // number to clients.
    dispatcher.gamePort = game.port();
    asio::steady_timer timer(context);
    // Must follow the dispatcher, which it uses. The first tick thus brings the schedules up to
    // date before the HTTP listener opens.
    tickEverySecond(timer);

    // Jobs are posted to the context so that pages and game messages touch the world on the same
    // thread.
    HttpListener http(
        options.httpPort, [&](std::function<void()> job) { asio::post(context, std::move(job)); },
        [&] { context.stop(); });
    signals.async_wait([&](asio::error_code, int) {
        // A held call would keep the listener from ending.
        dispatcher.faults.holdPages = false;
        dispatcher.tick();
        http.stop();
    });
    // Flushed because output to a pipe is buffered, and a program that waits for the ports would
    // not see the line.
    fmt::print("listening game={} http={}\n", game.port(), http.port());
    std::fflush(stdout);
    context.run();
    dispatcher.closeAll();
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    server::Options options;
    CLI::App app("Tarno's practice server. It listens on loopback only.");
    app.add_option("--data", options.data, "The folder that holds the accounts")->required();
    app.add_option("--port", options.port, "The game's port (default: a free one)");
    app.add_option("--http-port", options.httpPort, "The HTTP services' port (default: a free one)");
    app.add_option("--seed", options.seed, "Makes every draw and battle repeatable");
    app.add_option("--test-clock", options.testClock,
                   "Stops the clock at these seconds since 1970 and opens the /control pages");
    CLI11_PARSE(app, argc, argv);

    // Writing to a connection that the other end has closed would otherwise kill the process; now
    // the write returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        server::run(options);
    } catch (const server::Refusal&) {
        fmt::print(stderr, "tarno-server: the game's tables lack a row that the server needs\n");
        return EXIT_FAILURE;
    } catch (const server::DamagedFile& damage) {
        // On a line of its own, which the game's window shows below the reason.
        fmt::print(stderr, "tarno-server: {}\n{} aside or mend it, and the other accounts are kept.\n",
                   damage.what(), damage.files == 1 ? "Move that file" : "Move one of those files");
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarno-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
