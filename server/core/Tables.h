#pragma once

#include "data/ConfigUtils.h"
#include "server/core/Refusal.h"

namespace server {

inline const ConfigManager& tables() {
    return *ConfigManager::getInstance();
}

/// A table's record; refuses when there is none.
template <class Record>
const Record& row(const Table<Record>& table, int id) {
    return found(table.get(id));
}

inline const ItemConfig& itemRow(int id) {
    return row(tables().getAllItemsDictionary(), id);
}

/// A column that the client's records leave out, such as `foes` of "config/mission.xml"; empty when absent.
std::string serverColumn(const std::string& file, int id, const std::string& column);

/// The ids of the heroes of a quality that players can own.
std::vector<int> recruitableHeroes(int quality);
/// The ids of the equipment of a quality, for one slot or, with 0, for any.
std::vector<int> equipmentOf(int quality, int slot = 0);

}  // namespace server
