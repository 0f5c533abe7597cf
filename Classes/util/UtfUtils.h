#pragma once

#include <string>
#include <string_view>

/// Converts between UTF-8, code points and the platform's multibyte text.
namespace tarno::UtfUtils {

/// A damaged or cut-off sequence gives the replacement character.
void UTF2Uni(std::string_view utf8, std::wstring& out);
void UTF2Uni(const char* utf8, std::wstring& out);
/// Gives the number of bytes, or -1, leaving `out` alone, when they exceed three for each code point.
int Uni2UTF(const std::wstring& in, std::string& out);

/// These use the encoding of the locale "chs" where there is one, and stop at what it cannot express.
void s2ws(const std::string& text, std::wstring& out);
void ws2s(const std::wstring& in, std::string& out);
void s2utfs(const std::string& text, std::string& out);
void utfs2s(const std::string& text, std::string& out);

}  // namespace tarno::UtfUtils

namespace tarno {

/// The game has no GBK tables: this empties the text and gives 0.
int GBKToUTF8(std::string& text, std::string_view from, std::string_view to);

}  // namespace tarno
