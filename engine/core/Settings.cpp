/*
 * Settings live in memory as a sorted map of texts, loaded from a JSON object and saved as one.
 * Opening a file streams it through a handler that fills the map directly and notes whether
 * anything was lost, which decides if the file is set aside. Typed getters and setters convert to
 * and from text, and only a real change sets the flag that makes the next flush write.
 */
#include "engine/core/Settings.h"

#include <fmt/format.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

/// Takes the texts, numbers and flags of a JSON object as they are written, each under its key; a value of
/// another kind is left out on its own, and so are the values after a fault in the text.
class TopLevelValues : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TopLevelValues> {
public:
    explicit TopLevelValues(std::map<std::string, std::string>& values) : values_(values) {}

    bool lostAny() const { return lost_; }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // Keys of nested objects are ignored, or they would replace the top-level key.
        if (depth_ == 1) key_.assign(text, length);
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return keep(std::string_view(text, length));
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return keep(std::string_view(text, length));
    }
    bool Bool(bool value) { return keep(value ? "true" : "false"); }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    /// Null, the one kind left.
    bool Default() { return keep(std::nullopt); }

private:
    bool keep(std::optional<std::string_view> value) {
        if (depth_ == 1 && rootIsObject_ && value) {
            // When a key occurs twice, the later value wins.
            values_[key_].assign(*value);
        } else if (depth_ <= 1) {
            // Reached by a null under a top-level key, a value directly in a root array, or a root
            // that is a bare value. Deeper values pass silently, since opening their container has
            // already set the flag.
            lost_ = true;
        }
        // Returning false would end the parse and lose the values that follow.
        return true;
    }
    bool open(bool object) {
        if (depth_ == 0) rootIsObject_ = object;
        // In {"a":{"b":1},"c":2} the inner object opens at depth 1 and marks a loss, b is skipped
        // at depth 2, and c is still kept.
        lost_ |= depth_ == 1 || !rootIsObject_;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    std::map<std::string, std::string>& values_;
    std::string key_;
    int depth_ = 0;
    bool rootIsObject_ = false;
    bool lost_ = false;
};

/// Moves a file to the first of `<name>.damaged`, `<name>.damaged.2`, ... that is free, and gives that name,
/// or nothing when it cannot be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file, std::error_code& fault) {
    std::filesystem::path copy;
    for (int number = 1;; ++number) {
        copy = file.string() + (number == 1 ? ".damaged" : fmt::format(".damaged.{}", number));
        // A failing check also returns false and so ends the loop; the rename then sets the fault
        // afresh.
        if (!std::filesystem::exists(copy, fault)) break;
    }
    std::filesystem::rename(file, copy, fault);
    return fault ? std::nullopt : std::optional(copy);
}

}  // namespace

Settings& Settings::instance() {
    static auto* const settings = new Settings;
    return *settings;
}

void Settings::open(const std::filesystem::path& file) {
    values_.clear();
    changed_ = false;
    // Made absolute so that a later change of the working directory does not redirect the saves.
    file_ = file.empty() ? file : std::filesystem::absolute(file);
    if (!file_.empty()) files::removeDrafts(file_, files::kDraftMark);
    const auto text = file.empty() ? std::nullopt : files::read(file_.string());
    if (!text || parse(*text)) return;

    std::error_code fault;
    if (const auto copy = setAside(file_, fault)) {
        logging::error(fmt::format("{}: damaged settings were set aside as {}; {} values kept",
                                   file_.string(), copy->string(), values_.size()));
        // The kept values go back into the file, which the copy no longer holds.
        changed_ = true;
        return;
    }
    // Writing the kept values over the file would lose the rest of it.
    logging::error(
        fmt::format("{}: damaged settings cannot be set aside ({}); {} values kept, and nothing is "
                    "saved until the next start",
                    file_.string(), fault.message(), values_.size()));
    // An empty path makes flush return before it writes.
    file_.clear();
}

bool Settings::parse(const std::string& text) {
    // The reader fills values_ as it goes, so what came before a fault in the text stays.
    TopLevelValues reader(values_);
    rapidjson::Reader json;
    rapidjson::StringStream stream(text.c_str());
    // Iterative parsing keeps deep nesting off the call stack. Numbers arrive as their own text,
    // so 0.10 is not rewritten as 0.1.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const bool whole = !json.Parse<kFlags>(stream, reader).IsError();
    return whole && !reader.lostAny();
}

void Settings::flush() {
    // The flag is cleared before the write, so a failed save is logged once, not on each frame,
    // and tried again after the next change.
    if (!std::exchange(changed_, false) || file_.empty()) return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.data(), key.size());
        // Every value goes out as a JSON string: a 5 in the file comes back as "5", which loads to
        // the same text.
        writer.String(value.data(), value.size());
    }
    writer.EndObject();
    if (!files::writeAtomically(file_, text.GetString(), files::kDraftMark)) {
        logging::error(fmt::format("{}: cannot write the settings", file_.string()));
    }
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
    // The fallback also serves a key whose text does not parse as a number.
    return parseNumber<int>(getString(key)).value_or(fallback);
}

float Settings::getFloat(const std::string& key, float fallback) const {
    return parseNumber<float>(getString(key)).value_or(fallback);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    // A stored text other than "true", such as "1", reads as false; the fallback is for absent
    // keys alone.
    return contains(key) ? getString(key) == "true" : fallback;
}

void Settings::setString(const std::string& key, const std::string& value) {
    const auto [entry, added] = values_.try_emplace(key, value);
    // try_emplace leaves an existing entry alone, so the exchange stores the new text and compares
    // the old one with it. Setting "5" over "5" causes no write.
    if (added || std::exchange(entry->second, value) != value) changed_ = true;
}

void Settings::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setFloat(const std::string& key, float value) {
    // fmt gives the shortest text that reads back as the same float, so 0.1f is stored as 0.1.
    setString(key, fmt::to_string(value));
}

void Settings::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::remove(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

}  // namespace engine
