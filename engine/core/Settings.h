#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace engine {

/// The key-value store of local settings. Changes are kept in memory until `flush`, which the frame
/// loop calls after each frame.
class Settings {
public:
    static Settings& instance();

    /// Reads a file and writes to it from now on, after removing the drafts that a save killed midway left
    /// beside it. Of a damaged file every value that can be read is kept, and the file is renamed to
    /// `<name>.damaged`, or `<name>.damaged.2` and on when that is taken; when it cannot be renamed it is
    /// left as it is and the store stays in memory. With an empty path the store starts empty and stays in
    /// memory.
    void open(const std::filesystem::path& file);
    void flush();

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    bool contains(const std::string& key) const { return values_.contains(key); }

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);
    void remove(const std::string& key);

private:
    bool parse(const std::string& text);

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

}  // namespace engine
