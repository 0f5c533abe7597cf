/*
 * Plays a script of steps and turns the outcome into the exit status. `main` parses the options,
 * reads the steps, takes off a leading profile step, then builds the `Driver` and hands it to
 * `play` with the steps, which run in order until one throws. Coverage and overlaps are written
 * only after a full play. The server is stopped last, and its result counts towards success too.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/Files.h"
#include "tools/autoplay/Finder.h"
#include "tools/autoplay/Overlaps.h"
#include "tools/autoplay/Steps.h"

namespace {
using namespace autoplay;

/// A data directory for one run.
class FreshDirectory {
public:
    FreshDirectory() {
        // `mkdtemp` writes the chosen name over the X's in place, so `path` names the real
        // directory from here on.
        if (!::mkdtemp(path.data())) throw Failure("cannot make a data directory");
    }
    ~FreshDirectory() { std::filesystem::remove_all(path); }
    std::string path = (std::filesystem::temp_directory_path() / "tarno-autoplay-XXXXXX").string();
};

bool play(Driver& driver, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        try {
            perform(driver, step);
            // Equal steps may repeat, so the last one is known by its address. Its extra frame
            // runs inside the `try`, so a failure there is reported against that step.
            if (&step == &steps.back()) driver.frame();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}{}: {} {}: {}\n", describeTree(), step.place, step.verb, step.rest,
                       failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Tarno from a script, against the practice server, on a virtual clock");
    desktop::SessionOptions options;
    options.addTo(commandLine);
    uint32_t seed = 1;
    bool watch = false;
    bool split = false;
    std::string script;
    std::string coverage;
    std::string overlaps;
    commandLine.add_option("--seed", seed, "For the game's, the server's and the monkey's chance");
    commandLine.add_flag("--watch", watch, "Play in a window, in real time");
    commandLine.add_flag("--split", split, "Has the server send every reply and push in small pieces")
        ->envname("TARNO_SPLIT");
    commandLine.add_option("--coverage", coverage,
                           "A file to which the layouts and messages seen are appended");
    commandLine.add_option("--overlaps", overlaps,
                           "A file to which the texts found running into others are appended");
    commandLine.add_option("script", script, "A file of steps, or - for standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        std::vector<Step> steps = readScript(script);
        if (!steps.empty() && steps.front().verb == "profile") {
            // A profile given on the command line wins. The step is dropped either way, or `play`
            // would perform it.
            if (commandLine.count("--profile") == 0) options.profile = steps.front().rest;
            steps.erase(steps.begin());
        }
        // A script may bring files of its own.
        files::setSearchPaths({files::packagedAssets(), std::filesystem::absolute(script).parent_path()});
        // Declared before the driver, so it is destroyed after it and the directory outlasts its
        // user.
        const FreshDirectory fresh;
        if (options.data.empty()) options.data = fresh.path;
        Driver driver(options, seed, watch);
        if (split) driver.splitDelivery();
        std::optional<OverlapWatch> watch;
        if (!overlaps.empty()) watch.emplace(files::packagedAssets() / "lettering.txt");
        if (!play(driver, steps)) return EXIT_FAILURE;
        if (!coverage.empty()) driver.writeCoverage(coverage);
        // The script's bare name goes with the overlaps: `runs/shop.txt` gives `shop`.
        if (watch) watch->write(overlaps, std::filesystem::path(script).stem().string());
        if (driver.session().server() && !driver.session().server()->stop())
            throw Failure("the server has failed");
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
