/*
 * Flattens a script and its includes, depth first, into one list of steps, each line cut by
 * `takeWord` into a verb and the rest.
 */
#include "tools/autoplay/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "engine/core/Parse.h"

namespace autoplay {
namespace {

constexpr int kDeepestInclude = 16;

void read(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
    std::ifstream stream(file);
    // The script itself is depth 0, so 16 nested includes pass, and a file that includes itself
    // ends here instead of recursing forever.
    if ((file != "-" && !stream) || depth > kDeepestInclude)
        throw std::runtime_error("cannot read " + file.string());
    std::string line;
    for (int number = 1; std::getline(file == "-" ? std::cin : stream, line); ++number) {
        Step step{"", line, fmt::format("{}:{}", file.string(), number)};
        step.verb = step.takeWord();
        if (step.verb == "include") {
            read(file.parent_path() / step.rest, depth + 1, steps);
        } else if (step.verb == "repeat") {
            // Taking the count first leaves just the file name in `rest`; 2.9 counts as 2, and
            // zero or less adds no steps.
            for (auto times = static_cast<int>(step.takeNumber()); times > 0; --times) {
                read(file.parent_path() / step.rest, depth + 1, steps);
            }
        } else if (!step.verb.empty() && !step.verb.starts_with('#')) {
            steps.push_back(step);
        }
    }
}

}  // namespace

std::string Step::takeWord() {
    // Only spaces part words: " drag 10 20" gives "drag" and leaves "10 20"; if only spaces
    // remain, `npos` erases them all.
    rest.erase(0, rest.find_first_not_of(' '));
    std::string word = rest.substr(0, rest.find(' '));
    rest.erase(0, rest.find_first_not_of(' ', word.size()));
    return word;
}

float Step::takeNumber() {
    const std::string word = takeWord();
    if (const auto number = engine::parseNumber<float>(word)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is no number", word));
}

std::vector<Step> readScript(const std::filesystem::path& file) {
    std::vector<Step> steps;
    read(file, 0, steps);
    return steps;
}

}  // namespace autoplay
