#include "engine/core/Xml.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<TiXmlDocument> parseXml(const std::string& text) {
    auto document = std::make_unique<TiXmlDocument>();
    // TinyXML steps over a whole UTF-8 sequence without looking for the end of the text.
    const std::string padded = text + std::string(4, '\0');
    document->Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return document;
}

std::unique_ptr<TiXmlDocument> readXml(const std::string& file) {
    const auto text = files::read(file);
    if (!text) {
        logging::contentFault(fmt::format("{}: no such file", file));
        return nullptr;
    }
    auto document = parseXml(*text);
    if (!document->Error() && document->RootElement()) return document;
    logging::contentFault(fmt::format("{}:{}: {}", file, document->ErrorRow(),
                                      document->Error() ? document->ErrorDesc() : "no root element"));
    return nullptr;
}

}  // namespace engine
