/*
 * Converts texts along two routes that meet in wide strings. UTF2Uni and Uni2UTF work on UTF-8 and
 * need no locale, while s2ws and ws2s use the C library, whose result depends on the thread's
 * locale, and so hold a ChineseLocale while they run. s2utfs and utfs2s chain one step of each
 * route.
 */
#include "util/UtfUtils.h"

#include <utf8/unchecked.h>

#include <bit>
#include <clocale>
#include <cstdlib>
#include <iterator>

namespace tarno::UtfUtils {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr uint32_t kLargestEncodable = 0x1FFFFF;
constexpr size_t kLongestSequence = 4;
constexpr size_t kDamagedGroup = 5;

// The leading one bits of the first byte give the length: 0xE4 is 11100100 and gives 3. A single
// one marks a continuation byte, which cannot lead, and counts as damaged, as do more than four.
size_t groupLength(unsigned char lead) {
    const size_t ones = std::countl_one(lead);
    if (ones == 0) return 1;
    return ones == 1 || ones > kLongestSequence ? kDamagedGroup : ones;
}

/// Selects the Chinese locale, if there is one, for this thread alone.
class ChineseLocale {
public:
    // When the locale is lacking, `own_` is null, and uselocale then changes nothing and returns
    // the current locale.
    ChineseLocale() : own_(newlocale(LC_CTYPE_MASK, "chs", nullptr)), former_(uselocale(own_)) {}
    ChineseLocale(const ChineseLocale&) = delete;
    ~ChineseLocale() {
        // The thread must leave the locale before it is freed.
        uselocale(former_);
        if (own_) freelocale(own_);
    }

private:
    // Must stay declared before `former_`, whose initializer uses it.
    locale_t own_;
    locale_t former_;
};

}  // namespace

void UTF2Uni(std::string_view utf8, std::wstring& out) {
    out.clear();
    while (!utf8.empty()) {
        const size_t length = groupLength(utf8.front());
        const bool whole = length != kDamagedGroup && length <= utf8.size();
        // peek_next checks no bounds, so a group that runs past the end must not reach it.
        out += whole ? static_cast<wchar_t>(::utf8::unchecked::peek_next(utf8.data())) : kReplacement;
        // A damaged group takes up to five bytes with it and leaves one replacement character.
        utf8.remove_prefix(std::min(length, utf8.size()));
    }
}

void UTF2Uni(const char* utf8, std::wstring& out) {
    UTF2Uni(std::string_view(utf8 ? utf8 : ""), out);
}

int Uni2UTF(const std::wstring& in, std::string& out) {
    std::string bytes;
    for (const wchar_t character : in) {
        // A wide character is a code point as it stands.
        const auto codePoint = static_cast<uint32_t>(character);  // NOLINT(bugprone-signed-char-misuse)
        if (codePoint <= kLargestEncodable) utf8::unchecked::append(codePoint, std::back_inserter(bytes));
    }
    // Only characters of four bytes can cause this: one alone is 4 against 3 and fails, but with
    // an ASCII letter it is 5 against 6 and passes.
    if (bytes.size() > 3 * in.size()) return -1;
    out = std::move(bytes);
    return static_cast<int>(out.size());
}

void s2ws(const std::string& text, std::wstring& out) {
    const ChineseLocale locale;
    std::wstring buffer(text.size(), L'\0');
    // Each wide character takes at least one byte, so the buffer is long enough. On a bad sequence
    // the zeros after the converted part remain, and the cut below drops them.
    std::mbstowcs(buffer.data(), text.c_str(), buffer.size());
    out = buffer.substr(0, buffer.find(L'\0'));
}

void ws2s(const std::wstring& in, std::string& out) {
    const ChineseLocale locale;
    std::string buffer(2 * in.size(), '\0');
    std::wcstombs(buffer.data(), in.c_str(), buffer.size());
    out = buffer.substr(0, buffer.find('\0'));
}

void s2utfs(const std::string& text, std::string& out) {
    std::wstring wide;
    s2ws(text, wide);
    Uni2UTF(wide, out);
}

void utfs2s(const std::string& text, std::string& out) {
    std::wstring wide;
    UTF2Uni(text, wide);
    ws2s(wide, out);
}

}  // namespace tarno::UtfUtils

namespace tarno {

int GBKToUTF8(std::string& text, std::string_view, std::string_view) {
    text.clear();
    return 0;
}

}  // namespace tarno
