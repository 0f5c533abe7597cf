/*
 * Replaces the contents of the shared configuration with rows that the tests' expected texts are
 * built on, and puts the former contents and log mask back in the destructor. The swap is global,
 * so code that reads the configuration during that time sees these rows.
 */
#pragma once

#include "data/ConfigUtils.h"
#include "util/MyLog.h"

namespace support {

/// Stands a few hand-made rows in for the game's tables, and silences the debug log, for as long as it
/// exists.
class SmallTables {
public:
    enum : int {
        kStone = 50,
        kPill = 51,
        kSword = 60,
        kSpear = 61,
        kMirror = 70,
        kOddity = 80,
        kUnknown = 99
    };
    static constexpr int kRefusal = 7;

    // Both members are filled before the body runs, so the old tables are copied before they are
    // cleared, and exchange returns the old mask as it sets 0.
    SmallTables() : former_(tables()), formerLogMask_(tarno::MyLog::flag.exchange(0)) {
        using namespace tarno;
        tables() = {};
        addItem(kStone, ItemType::Stack, 0);
        addItem(kPill, ItemType::Stack, 0);
        addItem(kSword, ItemType::Equipment, EquipSlot::Weapon);
        addItem(kSpear, ItemType::Equipment, EquipSlot::Weapon);
        addItem(kMirror, ItemType::Equipment, EquipSlot::Artifact);
        addItem(kOddity, 3, 0);
        row(tables().getErrorCodeDictionary(), kRefusal).setRemark("refused");
        row(tables().getLanguageDictionary(), 1095).setChinese("no network");
        for (const int mission : {11, 12}) row(tables().getMissionDictionary(), mission).setBigMapId(10);
        vipNumConfig& vip = row(tables().getVipNumConfigDictionary(), 2);
        vip.setTiliBuyNum(3);
        vip.setJingjiChangNum(10);
    }
    ~SmallTables() {
        tables() = former_;
        tarno::MyLog::flag = formerLogMask_;
    }

    static tarno::ConfigManager& tables() { return *tarno::ConfigManager::getInstance(); }

    /// A table's row, added blank when it is missing.
    template <class Record>
    static Record& row(const tarno::Table<Record>& table, int key) {
        // The getters hand out const tables, so the cast is needed to add a row. An existing row
        // is reused, and setters then change it in place.
        if (!table.contains(key))
            const_cast<tarno::Table<Record>&>(table).set(key, engine::makeRef<Record>());
        return *table.get(key);
    }

    static tarno::ItemConfig& addItem(int id, int type, int subType) {
        tarno::ItemConfig& item = row(tables().getAllItemsDictionary(), id);
        item.setId(id);
        item.setType(type);
        item.setSubType(subType);
        return item;
    }

private:
    tarno::ConfigManager former_;
    int formerLogMask_;
};

}  // namespace support
