#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The small JSON answers of the HTTP pages.
namespace server::json {

using Object = std::vector<std::pair<std::string, std::variant<int64_t, std::string, std::vector<int>>>>;

std::string text(const Object& object);
std::string arrayText(const std::vector<Object>& objects);

}  // namespace server::json
