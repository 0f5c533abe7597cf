#pragma once

#include <tinyxml.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Parse.h"

namespace engine {

/// Parses UTF-8 text into a document with a root element. Otherwise gives null and, when asked, the line
/// and what is wrong. Text nested deeper than `kMostNesting` is refused before the parser, which recurses
/// into every element, meets it.
std::unique_ptr<TiXmlDocument> parseXml(const std::string& text, std::string* fault = nullptr);

/// The line where TinyXML, reading the text, would first be inside more than `most` elements; nothing
/// when it never would.
std::optional<int> nestedDeeperThan(const std::string& text, int most);

/// Reads an XML file that `parseXml` takes. Otherwise reports the file and line and gives null.
std::unique_ptr<TiXmlDocument> readXml(const std::string& file);

}  // namespace engine
