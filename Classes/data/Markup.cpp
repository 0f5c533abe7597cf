/*
 * Reads the rows of an announcement's rich text from a markup string or from a file, through one
 * shared list of columns.
 */
#include <algorithm>

#include "data/ConfigFromXml.h"
#include "data/TableReader.h"
#include "engine/core/Xml.h"

namespace tarno::ConfigFromXml {
namespace {

/// Markup from the network may hold only so many tags, which bounds the pieces that a rich text lays out.
constexpr int kMostTags = 2000;

std::unique_ptr<TiXmlDocument> parseMarkup(const std::string& markup) {
    // Counts before parsing, so oversized markup never becomes a tree. A closing tag counts too:
    // 1000 elements written with both tags use up the whole limit.
    if (std::count(markup.begin(), markup.end(), '<') > kMostTags) return nullptr;
    return parseXml(markup);
}

}  // namespace

std::unique_ptr<TiXmlDocument> getDocument(const std::string& path) {
    return readXml(path);
}

MaybeTable<gonggaoRichtextConfig> getGonggaoXmlConfig(const std::string& source, int type) {
    if (source.empty() || (type != MarkupText && type != MarkupFile)) return std::nullopt;
    const auto document = type == MarkupText ? parseMarkup(source) : getDocument(source);
    if (!document) return std::nullopt;
    const Columns<gonggaoRichtextConfig> columns{
        {"id", &gonggaoRichtextConfig::setId},
        {"type", &gonggaoRichtextConfig::setType},
        {"color", &gonggaoRichtextConfig::setColor},
        {"text", &gonggaoRichtextConfig::setText},
        {"fontSize", &gonggaoRichtextConfig::setFontSize},
    };
    // Rows are keyed by id, so a repeated id keeps just the later row.
    return readTable(*document, columns);
}

}  // namespace tarno::ConfigFromXml
