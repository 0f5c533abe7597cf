/*
 * Reads the tables about heroes, items, skills and equipment into typed records. Each reader pairs
 * column names with the setters that take their values and hands the list to readTable along with
 * the path. Where the rows are to be found by something other than their id, the reader also
 * passes a getter or a lambda that yields the key. Fields that stand in no column are worked out
 * from the row in derive, whose callbacks depend on the columns having been set. A new column
 * needs an entry here as well as a setter on its record.
 */
#include "data/ConfigFromXml.h"
#include "data/ConfigUtils.h"
#include "data/TableReader.h"

namespace tarno::ConfigFromXml {
namespace {

/// The columns that heroes and roles share, after a table's own.
template <class Record>
Columns<Record> heroColumns(Columns<Record> columns) {
    // The setters are taken from Record, so both HeroInfoConfig and RoleInfoConfig must offer each
    // of them under the same name. The Coe columns are growth per level and the Ame columns the
    // base: HeroInfoConfig::attributeAt computes level * Coe + Ame.
    const Columns<Record> shared{
        {"name", &Record::setName},       {"quality", &Record::setQuality},
        {"type", &Record::setType},       {"baseExp", &Record::setBaseExp},
        {"skillId", &Record::setSkillId}, {"bestWeaponId", &Record::setBestWeaponId},
        {"img", &Record::setImg},         {"hpCoe", &Record::setHpCoe},
        {"atkCoe", &Record::setAtkCoe},   {"defCoe", &Record::setDefCoe},
        {"crtCoe", &Record::setCrtCoe},   {"tnyCoe", &Record::setTnyCoe},
        {"hitCoe", &Record::setHitCoe},   {"evaCoe", &Record::setEvaCoe},
        {"pryCoe", &Record::setPryCoe},   {"hpAme", &Record::setHpAme},
        {"atkAme", &Record::setAtkAme},   {"defAme", &Record::setDefAme},
        {"crtAme", &Record::setCrtAme},   {"tnyAme", &Record::setTnyAme},
        {"hitAme", &Record::setHitAme},   {"evaAme", &Record::setEvaAme},
        {"pryAme", &Record::setPryAme},
    };
    // The list came in by value, so it can be extended and returned without touching the caller's.
    columns.insert(columns.end(), shared.begin(), shared.end());
    return columns;
}

// Takes the first "id,count" pair alone: "5,3;6,1" sets item 5 and price 3, and the second pair is
// ignored.
void readSouls(HeroInfoConfig& hero, std::string_view text) {
    const auto souls = ConfigUtils::splitItemUseListForStr(text);
    // front() on an empty list is undefined, so a text without pairs leaves both fields as they
    // were.
    if (souls.empty()) return;
    hero.setSellItemId(souls.front()->getItemId());
    hero.setSellPrice(souls.front()->getNum());
}

}  // namespace

// The names on the left are those of the table and need not resemble the setters, as "wear" and
// "sell_money" show. Renaming a setter is harmless to the data; renaming a string cuts the link to
// its column.
MaybeTable<ItemConfig> readAllItemsConfigInfo(const std::string& path) {
    const Columns<ItemConfig> columns{
        {"id", &ItemConfig::setId},
        {"name", &ItemConfig::setName},
        {"type", &ItemConfig::setType},
        {"quality", &ItemConfig::setQuality},
        {"wear", &ItemConfig::setWearNeedGrade},
        {"img", &ItemConfig::setImg},
        {"subType", &ItemConfig::setSubType},
        {"equipAttr", &ItemConfig::setEquipAttr},
        {"exchangeFromId", &ItemConfig::setExchangeFromId},
        {"exchangeToId", &ItemConfig::setExchangeToId},
        {"description", &ItemConfig::setDescription},
        {"order", &ItemConfig::setOrder},
        {"sell_money", &ItemConfig::setSellMoney},
    };
    return readTable(path, columns);
}

// "sellPrice" and readSouls both write the sell price, so a row that fills both columns keeps
// whichever is applied last. Bear this in mind when reordering the entries.
MaybeTable<HeroInfoConfig> readAllHerosConfigInfo(const std::string& path) {
    return readTable(path, heroColumns<HeroInfoConfig>({
                               {"id", &HeroInfoConfig::setId},
                               {"sellPrice", &HeroInfoConfig::setSellPrice},
                               {"sell_prestigeCoin", readSouls},
                           }));
}

// This table has no id column. Rows are keyed by their type, and the role id is copied from it
// afterwards, so a type must be unique among the rows.
MaybeTable<RoleInfoConfig> readAllRoleConfigInfo(const std::string& path) {
    const auto columns = heroColumns<RoleInfoConfig>({
        {"nameImg", &RoleInfoConfig::setNameImg},
        {"Description", &RoleInfoConfig::setDescription},
    });
    return derive(readTable(path, columns, &RoleInfoConfig::getType),
                  [](RoleInfoConfig& row) { row.setRoleId(row.getType()); });
}

// One row per level, keyed by that level. The columns A to D serve the qualities 1 to 4, which
// HeroExpConfig::needExpOfQuality picks from.
MaybeTable<HeroExpConfig> readAllHeroExpConfigInfo(const std::string& path) {
    const Columns<HeroExpConfig> columns{
        {"lev", &HeroExpConfig::setLev},           {"needExpA", &HeroExpConfig::setNeedExpA},
        {"needExpB", &HeroExpConfig::setNeedExpB}, {"needExpC", &HeroExpConfig::setNeedExpC},
        {"needExpD", &HeroExpConfig::setNeedExpD},
    };
    return readTable(path, columns, &HeroExpConfig::getLev);
}

MaybeTable<RoleExpConfig> readAllRoleExpConfigInfo(const std::string& path) {
    const Columns<RoleExpConfig> columns{{"lev", &RoleExpConfig::setLev},
                                         {"needExp", &RoleExpConfig::setNeedExp}};
    return readTable(path, columns, &RoleExpConfig::getLev);
}

// Keyed by level. The needed item is wrapped once per row as a PropUser with a count of 1, since
// the table has a column for the item but none for how many.
MaybeTable<SkillLevUpConfig> readAllSkillLevUpConfig(const std::string& path) {
    const Columns<SkillLevUpConfig> columns{
        {"lev", &SkillLevUpConfig::setLev},
        {"needItem", &SkillLevUpConfig::setNeedItem},
        {"needMoney", &SkillLevUpConfig::setNeedMoney},
        {"userlev", &SkillLevUpConfig::setNeedHeroGrade},
    };
    return derive(readTable(path, columns, &SkillLevUpConfig::getLev), [](SkillLevUpConfig& row) {
        row.setUpgradePropUse(makeRef<PropUser>(row.getNeedItem(), 1));
    });
}

// "buffer" needs no derive step, because SkillConfig::setBuffer also parses the text into the list
// of effects. Most other entries are meant to store a single value, so look at the setter before
// assuming that a column is inert.
MaybeTable<SkillConfig> readAllSkillConfigInfo(const std::string& path) {
    const Columns<SkillConfig> columns{
        {"id", &SkillConfig::setId},
        {"name", &SkillConfig::setName},
        {"level", &SkillConfig::setLevel},
        {"iconImg", &SkillConfig::setIconImg},
        {"intro", &SkillConfig::setIntro},
        {"levUpId", &SkillConfig::setLevUpId},
        {"nameImg", &SkillConfig::setNameImg},
        {"skillAnim", &SkillConfig::setSkillAnim},
        {"offsetX", &SkillConfig::setOffsetX},
        {"offsetY", &SkillConfig::setOffsetY},
        {"hitCount", &SkillConfig::setHitCount},
        {"quality", &SkillConfig::setQulity},
        {"type", &SkillConfig::setType},
        {"isfabao", &SkillConfig::setIsfabao},
        {"firstCast", &SkillConfig::setFirstCast},
        {"period", &SkillConfig::setPeriod},
        {"combos", &SkillConfig::setCombos},
        {"target", &SkillConfig::setTarget},
        {"hurtType", &SkillConfig::setHurtType},
        {"hurtPer", &SkillConfig::setHurtPer},
        {"cycle", &SkillConfig::setCycle},
        {"buffer", &SkillConfig::setBuffer},
    };
    return readTable(path, columns);
}

// Neither quality nor level is unique alone, so the key combines the two. It has to come from
// getKeyForEquipAttrConfig, because HeroCosts::canStrengthen looks for the next level with the
// same function; a key built any other way would make pieces seem to be at their highest level.
MaybeTable<EquipAttrConfig> readAllEquipAttrConfigInfo(const std::string& path) {
    const Columns<EquipAttrConfig> columns{
        {"quality", &EquipAttrConfig::setQuality},
        {"lev", &EquipAttrConfig::setLev},
        {"hpCoe", &EquipAttrConfig::setHp},
        {"atkCoe", &EquipAttrConfig::setAtk},
        {"defCoe", &EquipAttrConfig::setDef},
        {"crtCoe", &EquipAttrConfig::setCrt},
        {"tnyCoe", &EquipAttrConfig::setTny},
        {"hitCoe", &EquipAttrConfig::setHit},
        {"evaCoe", &EquipAttrConfig::setEva},
        {"pryCoe", &EquipAttrConfig::setPry},
        {"streng_sto", &EquipAttrConfig::setStrongStoneNum},
        {"streng_money", &EquipAttrConfig::setStrongCoinNum},
        {"streng_rate", &EquipAttrConfig::setStrongSuccessRate},
    };
    return readTable(path, columns, [](const EquipAttrConfig& row) {
        return ConfigUtils::getKeyForEquipAttrConfig(row.getQuality(), row.getLev());
    });
}

// Splits both texts while loading, so users of a row get ready lists: a consume text of
// "10,2;11,5" becomes two entries, 2 of item 10 and 5 of item 11.
MaybeTable<ExchangeConfig> readAllExchangeAttrConfigInfo(const std::string& path) {
    const Columns<ExchangeConfig> columns{
        {"id", &ExchangeConfig::setId},
        {"consume", &ExchangeConfig::setConsume},
        {"output", &ExchangeConfig::setOutput},
    };
    return derive(readTable(path, columns), [](ExchangeConfig& row) {
        row.setOutputItemArr(ConfigUtils::splitItemUseListForStr(row.getOutput()));
        row.setConsumeItemArr(ConfigUtils::splitItemUseListForStr(row.getConsume()));
    });
}

MaybeTable<FrameConfig> readAllFrameConfigInfo(const std::string& path) {
    const Columns<FrameConfig> columns{
        {"id", &FrameConfig::setId},
        {"xOffset", &FrameConfig::setXOffset},
        {"yOffset", &FrameConfig::setYOffset},
        {"heroState", &FrameConfig::setHeroState},
        {"isOver", &FrameConfig::setIsOver},
        {"isTriggerBuffer", &FrameConfig::setIsTriggerBuffer},
        {"isTriggerBlood", &FrameConfig::setIsTriggerBlood},
        {"isTriggerSkill", &FrameConfig::setIsTriggerSkill},
    };
    return readTable(path, columns);
}

MaybeTable<FormationConfig> readFormationConfig(const std::string& path) {
    const Columns<FormationConfig> columns{{"id", &FormationConfig::setId},
                                           {"lev", &FormationConfig::setLev}};
    return readTable(path, columns);
}

MaybeTable<SkillBufferConfig> readSkillBufferConfig(const std::string& path) {
    const Columns<SkillBufferConfig> columns{
        {"id", &SkillBufferConfig::setId},
        {"bufferType", &SkillBufferConfig::setBufferType},
        {"remark", &SkillBufferConfig::setRemark},
        {"bufferAnim", &SkillBufferConfig::setBufferAnim},
        {"animList", &SkillBufferConfig::setAnimList},
        {"offsetX", &SkillBufferConfig::setOffsetX},
        {"offsetY", &SkillBufferConfig::setOffsetY},
    };
    return readTable(path, columns);
}

// Keyed by bestWeaponId and not by the row's own id, though both are read. Passing a row id to a
// lookup in this table would find another row or none.
MaybeTable<BestWeaponConfig> readBestWeaponConfig(const std::string& path) {
    const Columns<BestWeaponConfig> columns{
        {"id", &BestWeaponConfig::setId},
        {"bestWeaponId", &BestWeaponConfig::setBestWeaponId},
        {"bestWeaponAttr", &BestWeaponConfig::setBestWeaponAttr},
        {"bestWeaponAttrPer", &BestWeaponConfig::setBestWeaponAttrPer},
        {"bestWeaponDescription", &BestWeaponConfig::setBestWeaponDescription},
    };
    return readTable(path, columns, &BestWeaponConfig::getBestWeaponId);
}

MaybeTable<CombosTargetConfig> readCombosTargetConfig(const std::string& path) {
    const Columns<CombosTargetConfig> columns{{"id", &CombosTargetConfig::setId},
                                              {"num", &CombosTargetConfig::setNum}};
    return readTable(path, columns);
}

MaybeTable<TargetConfig> readTargetConfig(const std::string& path) {
    const Columns<TargetConfig> columns{
        {"id", &TargetConfig::setId},
        {"target", &TargetConfig::setTarget},
        {"enemy", &TargetConfig::setEnemy},
        {"num", &TargetConfig::setNum},
    };
    return readTable(path, columns);
}

// The item stands in a column of its own, and no key getter is passed for it, so don't look rows
// up by item id.
MaybeTable<Expdan> readExpDanConfig(const std::string& path) {
    const Columns<Expdan> columns{
        {"id", &Expdan::setId},
        {"itemid", &Expdan::setItemId},
        {"expnum", &Expdan::setExpNum},
    };
    return readTable(path, columns);
}

}  // namespace tarno::ConfigFromXml
