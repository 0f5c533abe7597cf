#include "engine/core/Settings.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace engine {

Settings& Settings::instance() {
    static auto* const settings = new Settings;
    return *settings;
}

void Settings::open(const std::filesystem::path& file) {
    values_.clear();
    changed_ = false;
    file_ = file.empty() ? file : std::filesystem::absolute(file);
    const auto text = file.empty() ? std::nullopt : files::read(file_.string());
    if (!text || parse(*text)) return;

    values_.clear();
    std::error_code ignored;
    std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
    logging::error(fmt::format("{}: damaged settings were set aside", file_.string()));
}

bool Settings::parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString()) return false;
        values_[member.name.GetString()].assign(member.value.GetString(), member.value.GetStringLength());
    }
    return true;
}

void Settings::flush() {
    if (!std::exchange(changed_, false) || file_.empty()) return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), key.size());
        writer.String(value.data(), value.size());
    }
    writer.EndObject();
    if (!files::writeAtomically(file_, text.GetString())) {
        logging::error(fmt::format("{}: cannot write the settings", file_.string()));
    }
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
    return parseNumber<int>(getString(key)).value_or(fallback);
}

float Settings::getFloat(const std::string& key, float fallback) const {
    return parseNumber<float>(getString(key)).value_or(fallback);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return contains(key) ? getString(key) == "true" : fallback;
}

void Settings::setString(const std::string& key, const std::string& value) {
    const auto [entry, added] = values_.try_emplace(key, value);
    if (added || std::exchange(entry->second, value) != value) changed_ = true;
}

void Settings::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setFloat(const std::string& key, float value) {
    setString(key, fmt::to_string(value));
}

void Settings::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::remove(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

}  // namespace engine
