#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>

namespace engine {

/// Parses UTF-8 text; the document says whether that went well.
std::unique_ptr<TiXmlDocument> parseXml(const std::string& text);

/// Reads an XML file that has a root element. Otherwise reports the file and line and gives null.
std::unique_ptr<TiXmlDocument> readXml(const std::string& file);

}  // namespace engine
