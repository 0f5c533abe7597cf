#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tarno {

/// Which hero stands on which station, in the order in which they were placed; hero 0 is the role.
class Formation {
public:
    static constexpr int kFirstStation = 1;
    static constexpr int kLastStation = 6;

    struct Entry {
        int station;
        int heroId;
        bool operator==(const Entry&) const = default;
    };

    Formation() = default;
    Formation(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) set(entry.station, entry.heroId);
    }

    static bool isStation(int station) { return station >= kFirstStation && station <= kLastStation; }

    /// Replaces whoever stood there; a station that does not exist is ignored.
    void set(int station, int heroId) {
        erase(station);
        if (isStation(station)) entries_.push_back({station, heroId});
    }
    void erase(int station) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.station == station; });
    }

    std::optional<int> heroAt(int station) const {
        const auto found =
            std::find_if(begin(), end(), [&](const Entry& entry) { return entry.station == station; });
        return found == end() ? std::nullopt : std::optional(found->heroId);
    }
    std::optional<int> stationOf(int heroId) const {
        const auto found =
            std::find_if(begin(), end(), [&](const Entry& entry) { return entry.heroId == heroId; });
        return found == end() ? std::nullopt : std::optional(found->station);
    }
    bool contains(int station) const { return heroAt(station).has_value(); }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    /// Equal when the same heroes stand on the same stations, in whatever order they were placed.
    bool operator==(const Formation& other) const {
        return std::is_permutation(begin(), end(), other.begin(), other.end());
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace tarno
