#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>

namespace engine {

/// Reads an XML file that has a root element. Otherwise reports the file and line and gives null.
std::unique_ptr<TiXmlDocument> readXml(const std::string& file);

}  // namespace engine
