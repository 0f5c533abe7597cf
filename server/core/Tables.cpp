/*
 * Answers questions that take a scan of the loaded tables or of an XML file's rows.
 */
#include "server/core/Tables.h"

#include "engine/core/Xml.h"

namespace server {

std::string serverColumn(const std::string& file, int id, const std::string& column) {
    static std::map<std::string, std::unique_ptr<TiXmlDocument>> documents;
    auto& document = documents[file];
    // A parsed file is kept for the life of the program; one that could not be read is tried again
    // on the next call.
    if (!document) document = readXml(file);
    if (!document) return {};
    for (auto* row = document->RootElement()->FirstChildElement(); row; row = row->NextSiblingElement()) {
        int rowId = 0;
        if (!row->Attribute("id", &rowId) || rowId != id) continue;
        // The first row with the id decides: if it lacks the column, later rows are not searched.
        const char* text = row->Attribute(column.c_str());
        return text ? text : "";
    }
    return {};
}

std::vector<int> recruitableHeroes(int quality) {
    std::vector<int> ids;
    for (const auto& [id, goods] : tables().getPrestigeExchangeDictionary()) {
        if (goods->getType() != GoodsType::Hero) continue;
        // A hero on offer but absent from the hero table refuses the whole call.
        if (row(tables().getAllHerosDictionary(), goods->getGoodsId()).getQuality() == quality)
            ids.push_back(goods->getGoodsId());
    }
    return ids;
}

std::vector<int> equipmentOf(int quality, int slot) {
    std::vector<int> ids;
    for (const auto& [id, item] : tables().getAllItemsDictionary()) {
        if (item->getType() != ItemType::Equipment || item->getQuality() != quality) continue;
        if (slot == 0 || item->getSubType() == slot) ids.push_back(id);
    }
    return ids;
}

}  // namespace server
