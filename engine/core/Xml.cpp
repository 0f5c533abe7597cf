#include "engine/core/Xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr TiXmlEncoding kUtf8 = TIXML_ENCODING_UTF8;

/// Walks a text as TinyXML reads it, with TinyXML's own readers of names, attributes, texts, comments and
/// the like, but keeps only a count of the open elements, where the parser recurses once for each. TinyXML
/// has its own view of malformed text (a character of several bytes or an entity may swallow a '<'), so
/// only its readers can tell for certain where an element starts or ends. The walk stops where the parser
/// would, or sooner with a deeper count.
class NestingWalk : TiXmlBase {
public:
    /// Where the elements first nest deeper than `most`, or null when they never do.
    static const char* tooDeep(const char* p, int most) {
        int depth = 0;
        TiXmlAttribute attribute;
        std::string name;
        p = SkipWhiteSpace(p, kUtf8);
        while (p && *p) {
            if (depth > 0 && *p != '<') {
                TiXmlText text("");
                p = text.Parse(p, nullptr, kUtf8);
            } else if (depth > 0 && StringEqual(p, "</", false, kUtf8)) {
                // The parser also wants the name of the element that it closes; this takes any.
                p = ReadName(p + 2, &name, kUtf8);
                p = p ? SkipWhiteSpace(p, kUtf8) : nullptr;
                if (!p || *p != '>') return nullptr;
                ++p;
                --depth;
            } else if (*p != '<') {
                return nullptr;
            } else if (!IsAlpha(static_cast<unsigned char>(p[1]), kUtf8) && p[1] != '_') {
                p = skipOther(p);
            } else {
                const char* start = p;
                p = ReadName(SkipWhiteSpace(p + 1, kUtf8), &name, kUtf8);
                while (p && *p) {
                    p = SkipWhiteSpace(p, kUtf8);
                    if (*p == '/') {
                        p = p[1] == '>' ? p + 2 : nullptr;
                        break;
                    }
                    if (*p == '>') {
                        if (++depth > most) return start;
                        ++p;
                        break;
                    }
                    p = attribute.Parse(p, nullptr, kUtf8);
                }
            }
            if (p) p = SkipWhiteSpace(p, kUtf8);
        }
        return nullptr;
    }

private:
    /// Reads a declaration, comment, CDATA section or anything else that is no element, as the parser
    /// tells them apart.
    static const char* skipOther(const char* p) {
        if (StringEqual(p, "<?xml", true, kUtf8)) return TiXmlDeclaration().Parse(p, nullptr, kUtf8);
        if (StringEqual(p, "<!--", false, kUtf8)) return TiXmlComment().Parse(p, nullptr, kUtf8);
        if (StringEqual(p, "<![CDATA[", false, kUtf8)) {
            TiXmlText text("");
            text.SetCDATA(true);
            return text.Parse(p, nullptr, kUtf8);
        }
        return TiXmlUnknown().Parse(p, nullptr, kUtf8);
    }
};

}  // namespace

std::unique_ptr<TiXmlDocument> parseXml(const std::string& text, std::string* fault) {
    // TinyXML steps over a whole UTF-8 sequence without looking for the end of the text.
    const std::string padded = text + std::string(4, '\0');
    if (const char* deep = NestingWalk::tooDeep(padded.c_str(), kMostNesting)) {
        if (fault) {
            const auto line = 1 + std::count(padded.c_str(), deep, '\n');
            *fault = fmt::format("{}: elements nested more than {} deep", line, kMostNesting);
        }
        return nullptr;
    }
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(padded.c_str(), nullptr, kUtf8);
    if (!document->Error() && document->RootElement()) return document;
    if (fault) {
        *fault = fmt::format("{}: {}", document->ErrorRow(),
                             document->Error() ? document->ErrorDesc() : "no root element");
    }
    return nullptr;
}

std::unique_ptr<TiXmlDocument> readXml(const std::string& file) {
    const auto text = files::read(file);
    if (!text) {
        logging::contentFault(fmt::format("{}: no such file", file));
        return nullptr;
    }
    std::string fault;
    auto document = parseXml(*text, &fault);
    if (!document) logging::contentFault(fmt::format("{}:{}", file, fault));
    return document;
}

}  // namespace engine
