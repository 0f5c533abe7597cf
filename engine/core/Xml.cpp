#include "engine/core/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr TiXmlEncoding kUtf8 = TIXML_ENCODING_UTF8;

/// Walks a text as TinyXML reads it, but keeps only a count of the open elements, where the parser recurses
/// once for each. TinyXML has its own view of malformed text (a character of several bytes, or an entity up
/// to its ';', may swallow a '<' or a quote), so the walk steps as TinyXML does, with its own tables and
/// readers. It stops where the parser would, or sooner with a deeper count. The text ends in four zero bytes.
class NestingWalk : TiXmlBase {
public:
    /// Where the elements first nest deeper than `most`, or null when they never do.
    static const char* tooDeep(const char* p, int most) {
        int depth = 0;
        p = skipSpace(p);
        while (p && *p) {
            if (depth > 0 && *p != '<') {
                // A text, whose '<' the next round reads.
                p = past(p, '<');
                if (p) --p;
            } else if (depth > 0 && p[1] == '/') {
                // The parser also wants the name of the element that it closes; this takes any.
                p = pastName(p + 2);
                if (p) p = skipSpace(p);
                if (!p || *p != '>') return nullptr;
                ++p;
                --depth;
            } else if (*p != '<') {
                return nullptr;
            } else if (!isNameStart(p[1])) {
                p = pastOther(p);
            } else {
                // The parser recurses once it meets an element, also an empty or a broken one.
                if (depth + 1 > most) return p;
                p = pastName(skipSpace(p + 1));
                while (p && *p) {
                    p = skipSpace(p);
                    if (*p == '/') {
                        p = p[1] == '>' ? p + 2 : nullptr;
                        break;
                    }
                    if (*p == '>') {
                        ++depth;
                        ++p;
                        break;
                    }
                    p = pastAttribute(p);
                }
            }
            if (p) p = skipSpace(p);
        }
        return nullptr;
    }

private:
    /// The parser's skipping of white space and byte-order marks, which gives null at the end of the text,
    /// called only where there is something to skip.
    static const char* skipSpace(const char* p) {
        if (p && *p && *p != '\xEF' && !IsWhiteSpace(*p)) return p;
        return SkipWhiteSpace(p, kUtf8);
    }

    static bool isNameStart(char c) { return IsAlpha(static_cast<unsigned char>(c), kUtf8) || c == '_'; }

    static const char* pastName(const char* p) {
        // The parser's own test of a character, made once for each of the 256, for names are much of a table.
        static const auto inName = [] {
            std::array<bool, 256> table{};
            for (int c = 1; c < 256; ++c)
                table[c] = IsAlphaNum(static_cast<unsigned char>(c), kUtf8) || std::strchr("_-.:", c);
            return table;
        }();
        if (!p || !isNameStart(*p)) return nullptr;
        while (inName[static_cast<unsigned char>(*p)]) ++p;
        return p;
    }

    /// Past the next `end` that starts a character, as the parser reads text and quoted values.
    static const char* past(const char* p, char end) {
        while (p && *p && *p != end) {
            int length = utf8ByteTable[static_cast<unsigned char>(*p)];
            char character[4];
            if (length == 1 && *p == '&') {
                p = GetEntity(p, character, &length, kUtf8);
            } else {
                p = length > 0 ? p + length : nullptr;
            }
        }
        return p && *p && p[1] ? p + 1 : nullptr;
    }

    static const char* pastAttribute(const char* p) {
        p = pastName(skipSpace(p));
        if (p) p = skipSpace(p);
        if (!p || *p != '=') return nullptr;
        p = skipSpace(p + 1);
        if (!p) return nullptr;
        if (*p == '\'' || *p == '"') return past(p + 1, *p);
        // The parser takes a value without quotes up to a space, '/' or '>', but not one with a quote in it.
        while (*p && !IsWhiteSpace(*p) && *p != '/' && *p != '>') {
            if (*p == '\'' || *p == '"') return nullptr;
            ++p;
        }
        return p;
    }

    /// Reads a declaration, comment, CDATA section or anything else that is no element, as the parser
    /// tells them apart.
    static const char* pastOther(const char* p) {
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

/// TinyXML steps over a whole UTF-8 sequence without looking for the end of the text.
std::string padded(const std::string& text) {
    return text + std::string(4, '\0');
}

std::optional<int> lineNestedDeeperThan(const std::string& padded, int most) {
    const char* deep = NestingWalk::tooDeep(padded.c_str(), most);
    if (!deep) return std::nullopt;
    return 1 + std::count(padded.c_str(), deep, '\n');
}

}  // namespace

std::optional<int> nestedDeeperThan(const std::string& text, int most) {
    return lineNestedDeeperThan(padded(text), most);
}

std::unique_ptr<TiXmlDocument> parseXml(const std::string& text, std::string* fault) {
    const std::string whole = padded(text);
    if (const auto line = lineNestedDeeperThan(whole, kMostNesting)) {
        if (fault) *fault = fmt::format("{}: elements nested more than {} deep", *line, kMostNesting);
        return nullptr;
    }
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(whole.c_str(), nullptr, kUtf8);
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
