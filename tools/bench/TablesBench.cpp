/*
 * Times the loading of the configuration tables twice: in full through `ConfigManager`, and
 * through the XML parser alone. The difference between the two is roughly what turning parsed XML
 * into records costs.
 */
#include <benchmark/benchmark.h>

#include "data/ConfigManager.h"
#include "engine/core/Files.h"
#include "engine/core/Xml.h"
#include "util/MyLog.h"

namespace {

/// Every table, from its file into records.
void load(benchmark::State& state) {
    tarno::MyLog::shieldLogger();
    for ([[maybe_unused]] auto round : state) {
        // A new manager each round, so that nothing loaded earlier is reused.
        tarno::ConfigManager tables;
        if (!tables.load()) state.SkipWithError("a table is missing or malformed");
    }
}

/// The floor under `load`: the same files through the XML parser alone.
void bareParse(benchmark::State& state) {
    std::vector<std::string> paths;
    // The directory is listed before the loop, so only reading and parsing are timed.
    for (const auto& file : std::filesystem::directory_iterator(engine::files::packagedAssets() / "config")) {
        paths.push_back(file.path());
    }
    for ([[maybe_unused]] auto round : state) {
        for (const std::string& path : paths) {
            TiXmlDocument document;
            if (!document.LoadFile(path.c_str(), TIXML_ENCODING_UTF8))
                state.SkipWithError("a table is malformed");
        }
    }
}

BENCHMARK(load)->Name("Tables/load")->Unit(benchmark::kMillisecond);
BENCHMARK(bareParse)->Name("Tables/bare_parse")->Unit(benchmark::kMillisecond);

}  // namespace
