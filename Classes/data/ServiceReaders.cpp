/*
 * Turns the XML tables of servers, texts, shops and VIP levels into records. Each reader pairs
 * attribute names with setters and hands the list to readTable, which keys the records by id, or
 * to readRows, which keeps a plain list. Both give nullopt when the source can't be read. Where
 * one attribute needs more than a conversion, a function takes the setter's place, and a field
 * that follows from another is filled in after reading.
 */
#include <array>

#include "data/ConfigFromXml.h"
#include "data/ConfigUtils.h"
#include "data/TableReader.h"

namespace tarno::ConfigFromXml {
namespace {

// Sorts the rewards of one text into the gift's fields: ids 1 to 4 go to the currency amounts,
// other ids become items. Entries of (1, 500), (2, 20) and (411001, 3) give Jinbi 500, Yuanbao 20,
// one item with Num 3, and a JaingliNum of 3. A currency listed twice keeps the later amount,
// while a repeated item id gives two separate items.
void readGift(vipgiftConfig& gift, std::string_view text) {
    const auto rewards = ConfigUtils::splitItemUseListForStr(text);
    RefVector<NormalItem> items;
    for (const PropUser* reward : rewards) {
        switch (reward->getItemId()) {
            case RewardId::Gold: gift.setJinbi(reward->getNum()); break;
            case RewardId::Yuanbao: gift.setYuanbao(reward->getNum()); break;
            case RewardId::Prestige: gift.setShengwang(reward->getNum()); break;
            case RewardId::Stamina: gift.setTili(reward->getNum()); break;
            default:
                // Built directly and not through Item::createById, so the id needs no row in the
                // item table, and a piece of equipment is held as a NormalItem as well.
                items.push_back(makeRef<NormalItem>());
                items.back()->setId(reward->getItemId());
                items.back()->setNum(reward->getNum());
        }
    }
    // Counts the currency entries too, so it can be larger than the size of RewardItems.
    gift.setJaingliNum(static_cast<int>(rewards.size()));
    gift.setRewardItems(std::move(items));
}

}  // namespace

MaybeTable<ServerConfig> readServerConfigInfo(const std::string& path) {
    // The parameter type of each setter picks the conversion: id and port are read as ints, ip
    // stays text.
    const Columns<ServerConfig> columns{
        {"id", &ServerConfig::setId},
        {"port", &ServerConfig::setPort},
        {"ip", &ServerConfig::setIp},
    };
    return readTable(path, columns);
}

MaybeTable<GlobalConfig> readConstantConfigInfo(const std::string& path) {
    const Columns<GlobalConfig> columns{{"id", &GlobalConfig::setId}, {"value", &GlobalConfig::setValue}};
    return readTable(path, columns);
}

MaybeTable<FormulaConfig> readAllFormulaConfig(const std::string& path) {
    const Columns<FormulaConfig> columns{
        {"id", &FormulaConfig::setId},
        {"expression", &FormulaConfig::setExpression},
        {"name", &FormulaConfig::setName},
    };
    return readTable(path, columns);
}

MaybeTable<ErrorCodeConfig> readErrorCodeConfigInfo(const std::string& path) {
    const Columns<ErrorCodeConfig> columns{{"id", &ErrorCodeConfig::setId},
                                           {"remark", &ErrorCodeConfig::setRemark}};
    return readTable(path, columns);
}

std::optional<RefVector<RanSurNameConfig>> readRanNameConfigInfo(const std::string& path) {
    // The record has no id to serve as a key, so the names stay a list and duplicates are kept.
    // The record type is spelled out because it can't be deduced from a braced list.
    return readRows<RanSurNameConfig>(path, {{"name", &RanSurNameConfig::setName}});
}

std::optional<RefVector<RanSurNameConfig>> readRanSurNameConfigInfo(const std::string& path) {
    // Surnames share the record class of the given names and also land in Name; the attribute read
    // is what differs.
    return readRows<RanSurNameConfig>(path, {{"surname", &RanSurNameConfig::setName}});
}

MaybeTable<LanguageConfig> readAllLanguageConfigInfo(const std::string& path) {
    const Columns<LanguageConfig> columns{{"id", &LanguageConfig::setId},
                                          {"chinese", &LanguageConfig::setChinese}};
    return readTable(path, columns);
}

MaybeTable<DuiHuanConfig> readExchangeListConfig(const std::string& path) {
    // NeedSoul is stored as raw text, so whoever uses it has to split the id from the count.
    const Columns<DuiHuanConfig> columns{
        {"id", &DuiHuanConfig::setId},
        {"type", &DuiHuanConfig::setType},
        {"needSoul", &DuiHuanConfig::setNeedSoul},
        {"needPrestige", &DuiHuanConfig::setNeedPrestige},
        {"prestigeCoin", &DuiHuanConfig::setPrestigeCoin},
        {"exchangeGoods", &DuiHuanConfig::setGoodsId},
        {"img", &DuiHuanConfig::setImgPath},
    };
    return readTable(path, columns);
}

MaybeTable<MailConfig> readMailConfig(const std::string& path) {
    const Columns<MailConfig> columns{
        {"id", &MailConfig::setId},
        {"type", &MailConfig::setType},
        {"subType", &MailConfig::setSubType},
        {"content", &MailConfig::setContent},
        {"iconName", &MailConfig::setIconName},
    };
    return readTable(path, columns);
}

MaybeTable<LoadHintConfig> readLoadHintConfig(const std::string& path) {
    // Attribute names are matched with their case, so "ID" and "Prompt" must be spelled as in the
    // file.
    const Columns<LoadHintConfig> columns{{"ID", &LoadHintConfig::setId},
                                          {"Prompt", &LoadHintConfig::setPrompt}};
    return readTable(path, columns);
}

std::optional<RefVector<LoadAnimConfig>> readLoadAnimConfig(const std::string& path) {
    const Columns<LoadAnimConfig> columns{{"id", &LoadAnimConfig::setId},
                                          {"animStr", &LoadAnimConfig::setAnimStr}};
    // Kept as a list in file order: two rows with one id both stay, unlike in the keyed tables.
    return readRows(path, columns);
}

MaybeTable<chongZhiConfig> readChongZhiConfig(const std::string& path) {
    // The attribute "gold" fills the yuanbao amount, and "gold_extra" the extra yuanbao.
    const Columns<chongZhiConfig> columns{
        {"id", &chongZhiConfig::setId},
        {"gold", &chongZhiConfig::setYuanBao},
        {"gold_extra", &chongZhiConfig::setExtraYUanbao},
        {"rmb", &chongZhiConfig::setRmb},
    };
    return readTable(path, columns);
}

MaybeTable<radioConfig> readRadioConfig(const std::string& path) {
    const Columns<radioConfig> columns{
        {"id", &radioConfig::setId},       {"adjectives", &radioConfig::setAdjectives},
        {"blue", &radioConfig::setBlue},   {"content", &radioConfig::setContent},
        {"color", &radioConfig::setColor},
    };
    return readTable(path, columns);
}

MaybeTable<shopConfig> readshopConfig(const std::string& path) {
    const Columns<shopConfig> columns{
        {"id", &shopConfig::setId},         {"goodsId", &shopConfig::setgoodsId},
        {"number", &shopConfig::setnumber}, {"currency", &shopConfig::setcostType},
        {"cost", &shopConfig::setcostNum},
    };
    return readTable(path, columns);
}

MaybeTable<vipgiftConfig> readVipGiftConfig(const std::string& path) {
    // One attribute fills several fields here, hence a function and not a setter. For a row
    // without "reward" it isn't called, and those fields keep their initial values.
    const Columns<vipgiftConfig> columns{{"id", &vipgiftConfig::setId}, {"reward", readGift}};
    return readTable(path, columns);
}

MaybeTable<vipIntroduceConfig> readVipIntroduceConfig(const std::string& path) {
    // Column holds the name as a string_view, so the names must outlive the columns. Literals do;
    // a name pieced together inside the loop would not.
    constexpr std::array kLines{"font_1", "font_2", "font_3", "font_4", "font_5",
                                "font_6", "font_7", "font_8", "font_9"};
    Columns<vipIntroduceConfig> columns{{"id", &vipIntroduceConfig::setId}};
    for (int number = 1; number <= std::ssize(kLines); ++number) {
        // The number is captured by value because the function runs during readTable, after the
        // loop has ended. For number 3 it reads "font_3" and stores the text under key 3. A row
        // without that attribute gets no entry for the line.
        columns.emplace_back(kLines[number - 1], [number](vipIntroduceConfig& row, std::string_view text) {
            row.setLine(number, std::string(text));
        });
    }
    return readTable(path, columns);
}

MaybeTable<vipLevelConfig> readVipLevelConfig(const std::string& path) {
    const Columns<vipLevelConfig> columns{{"id", &vipLevelConfig::setId},
                                          {"rmb", &vipLevelConfig::setNeedRmb}};
    // The level has no attribute of its own and equals the id. It is copied once the table is
    // complete, so the order of attributes in a row doesn't matter; a failed read passes through
    // as nullopt.
    return derive(readTable(path, columns), [](vipLevelConfig& row) { row.setVipLevel(row.getId()); });
}

MaybeTable<vipNumConfig> readVipNumConfig(const std::string& path) {
    const Columns<vipNumConfig> columns{
        {"id", &vipNumConfig::setId},
        {"powerlimit", &vipNumConfig::setTiliTop},
        {"powerbuy", &vipNumConfig::setTiliBuyNum},
        {"jjcnum", &vipNumConfig::setJingjiChangNum},
    };
    return readTable(path, columns);
}

MaybeTable<UrlConfig> readUrlConfig(const std::string& path) {
    const Columns<UrlConfig> columns{{"id", &UrlConfig::setId}, {"ip", &UrlConfig::setIp}};
    return readTable(path, columns);
}

MaybeTable<MulConfig> readMulConfigInfo(const std::string& path) {
    // The value stays text here, whereas GlobalConfig turns an attribute of the same name into an
    // int.
    const Columns<MulConfig> columns{{"id", &MulConfig::setId}, {"value", &MulConfig::setMulValue}};
    return readTable(path, columns);
}

}  // namespace tarno::ConfigFromXml
