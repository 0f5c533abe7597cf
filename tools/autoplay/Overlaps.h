#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/Scheduler.h"

namespace autoplay {

/// Watches what is on show, in game time, for a text that runs into another text, or that a picture covers,
/// where neither of the two holds the other. Only what stays so for a while counts, not what flies past.
class OverlapWatch {
public:
    /// `lettering` lists the pictures that show a text, one a line, as the assets name them.
    explicit OverlapWatch(const std::filesystem::path& lettering);
    OverlapWatch(const OverlapWatch&) = delete;
    OverlapWatch& operator=(const OverlapWatch&) = delete;

    /// One line for each place found: the screen, both widgets and their boxes.
    const std::set<std::string>& findings() const { return findings_; }
    /// Appends the findings to a file, each after the name of the script that met it.
    void write(const std::string& file, const std::string& script) const;

private:
    void look();

    std::set<std::string> lettering_;
    engine::Timer timer_;
    /// The pairs of nodes that overlapped at the last look, and for how many looks in a row.
    std::map<std::pair<const void*, const void*>, int> lasting_;
    std::set<std::string> findings_;
};

}  // namespace autoplay
