/*
 * Turns the XML elements of a property list into a tree of values by recursive descent. The parser
 * passes the first faulty element up through all levels, and read reports it with its row and
 * gives up the whole list.
 */
#include "engine/core/PropertyList.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Xml.h"

namespace engine {
namespace {

std::string textOf(const TiXmlElement& element) {
    return element.GetText() ? element.GetText() : "";
}

}  // namespace

std::optional<PropertyList> PropertyList::read(const std::string& file) {
    const auto document = readXml(file);
    if (!document) return std::nullopt;
    const TiXmlElement* value = document->RootElement()->FirstChildElement();
    PropertyList list;
    // A root without any child is itself the faulty element. The pointer leads into the document,
    // which therefore has to live until the report is made.
    const TiXmlElement* faulty = value ? list.parse(*value) : document->RootElement();
    if (!faulty) return list;
    logging::contentFault(fmt::format("{}:{}: unexpected <{}>", file, faulty->Row(), faulty->Value()));
    return std::nullopt;
}

const TiXmlElement* PropertyList::parse(const TiXmlElement& element) {
    const std::string& kind = element.ValueStr();
    if (kind == "true" || kind == "false") {
        text_ = kind;
    } else if (kind == "string" || kind == "integer" || kind == "real") {
        text_ = textOf(element);
    } else if (kind == "array" || kind == "dict") {
        for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            PropertyList& item = items_.emplace_back();
            if (kind == "dict") {
                // A dictionary alternates keys and values, so a child that is no key, or a key
                // with nothing after it, is the fault.
                if (child->ValueStr() != "key" || !child->NextSiblingElement()) return child;
                item.key_ = textOf(*child);
                child = child->NextSiblingElement();
            }
            if (const auto* faulty = item.parse(*child)) return faulty;
        }
    } else {
        return &element;
    }
    return nullptr;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One shared empty value stands for each missing key, so lookups can be chained without
    // checks. Of duplicate keys the first wins.
    static const PropertyList absent;
    for (const PropertyList& item : items_) {
        if (item.key_ == key) return item;
    }
    return absent;
}

float PropertyList::number(float fallback) const {
    return parseNumber<float>(text_).value_or(fallback);
}

}  // namespace engine
