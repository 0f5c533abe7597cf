/*
 * Fills in printf formats one conversion at a time, so that each value is formatted by its stored
 * type and not by what the format claims. formatArguments walks the format and hands every percent
 * sign to readConversion. What that accepts goes with the next argument to convert, where
 * convertNumber suits a number to the conversion letter. Mismatches go to the log through
 * reportMismatch, and the walk goes on with the rest of the format.
 */
#include "util/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "util/Numbers.h"

namespace tarno {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWholeKinds = "diuxXoc";
constexpr std::string_view kFractionKinds = "fFeEgG";
/// Keeps a damaged format from asking for gigabytes of padding.
constexpr size_t kMostWidthDigits = 3;

// Length modifiers count towards `length` but stay out of `prefix`, as the argument's own type is
// known: "%5ld" gives the prefix "%5", the kind 'd' and the length 4.
struct Conversion {
    /// The percent sign with the flags, width and precision.
    std::string prefix;
    char kind = 0;
    size_t length = 0;
};

bool isOneOf(char kind, std::string_view kinds) {
    return kinds.find(kind) != std::string_view::npos;
}

/// Reads the conversion at the head of `text`. A blank is no flag here, so "5% damage" is plain text.
std::optional<Conversion> readConversion(std::string_view text) {
    size_t end = 1;
    const auto skip = [&](std::string_view characters, size_t most) {
        for (; most > 0 && end < text.size() && isOneOf(text[end], characters); --most) ++end;
    };
    skip("-+#0", text.size());
    skip(kDigits, kMostWidthDigits);
    skip(".", 1);
    skip(kDigits, kMostWidthDigits);
    const std::string_view prefix = text.substr(0, end);
    skip("hlz", 2);
    // A text that ends before its conversion letter, such as the last sign of "50%", is no
    // conversion.
    if (end == text.size()) return std::nullopt;
    const char kind = text[end];
    if (kind != 's' && !isOneOf(kind, kWholeKinds) && !isOneOf(kind, kFractionKinds)) return std::nullopt;
    return Conversion{std::string(prefix), kind, end + 1};
}

void reportMismatch(std::string_view format, std::string_view problem) {
    engine::logging::contentFault(fmt::format("format \"{}\": {}", format, problem));
}

template <class Number>
std::string convertNumber(const Conversion& conversion, Number number) {
    const std::string format = conversion.prefix + conversion.kind;
    // The number becomes a text first, so 42 under "%5s" gives three blanks and "42".
    if (conversion.kind == 's') return fmt::sprintf(format, fmt::to_string(number));
    // A whole number is widened to match the letter: 3 under "%.1f" gives "3.0".
    if (isOneOf(conversion.kind, kFractionKinds)) return fmt::sprintf(format, static_cast<double>(number));
    if constexpr (std::is_integral_v<Number>) {
        return fmt::sprintf(format, number);
    } else {
        // A fraction is cut to the range of int: 2.9 under "%d" gives 2.
        return fmt::sprintf(format, truncateToInt(number));
    }
}

std::string convert(std::string_view format, const Conversion& conversion, const FormatArgument& argument) {
    try {
        if (const auto* whole = std::get_if<long long>(&argument.value))
            return convertNumber(conversion, *whole);
        if (const auto* real = std::get_if<double>(&argument.value)) return convertNumber(conversion, *real);
        std::string text(std::get<std::string_view>(argument.value));
        if (conversion.kind == 's') return fmt::sprintf(conversion.prefix + 's', text);
        reportMismatch(format, "a text where a number is wanted");
        return text;
    } catch (const fmt::format_error& error) {
        reportMismatch(format, error.what());
        return {};
    }
}

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const FormatArgument* next = arguments.begin();
    for (std::string_view rest = format; !rest.empty();) {
        const auto conversion = rest.front() == '%' ? readConversion(rest) : std::nullopt;
        if (!conversion) {
            result += rest.front();
            // Of "%%" one sign is written and two are passed over.
            rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
            continue;
        }
        if (next == arguments.end()) {
            // The conversion itself leaves no text: "HP %d/%d" with only 5 gives "HP 5/".
            reportMismatch(format, "too few arguments");
        } else {
            // The argument is used up even when convert reports it, so later conversions keep
            // their own arguments.
            result += convert(format, *conversion, *next++);
        }
        rest.remove_prefix(conversion->length);
    }
    return result;
}

}  // namespace tarno
