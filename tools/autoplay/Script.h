#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace autoplay {

/// One step of a script: its first word, the rest, and where it stands.
struct Step {
    std::string verb;
    std::string rest;
    std::string place;

    /// Takes the next word off the rest; empty when there is none.
    std::string takeWord();
    /// As `takeWord`, but anything that is no number is a failure.
    float takeNumber();
};

/// The steps of a file ("-" is standard input), with those of its includes in their places.
std::vector<Step> readScript(const std::filesystem::path& file);

}  // namespace autoplay
