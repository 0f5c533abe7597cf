#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Comparing, joining and splitting texts byte by byte.
namespace tarno::TextUtils {

int getTextLength(std::string_view text);
bool isEqual(std::string_view a, std::string_view b);
/// Despite its name, case counts.
bool isEqualIgnoreDaXiaoXie(std::string_view a, std::string_view b);
bool isEmpity(std::string_view text);
std::string contact(std::string_view a, std::string_view b);
/// Nothing for null.
std::optional<std::string> copy(const char* text);

/// The fields between separators. None is empty: a separator at the end adds no field, and one that
/// follows another stays at the head of the next field ("a,,b" gives "a" and ",b").
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace tarno::TextUtils
