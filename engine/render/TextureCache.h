#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// Runs a decoding job off the main thread.
void decodeInBackground(std::function<void()> job);

/// Textures by file name. It counts no uses; whoever shows a removed texture keeps it alive.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null for a missing or damaged file, which is reported.
    Texture* load(const std::string& file);
    /// `done` runs once, on the main thread: at once when cached, and also for a missing file.
    void loadAsync(const std::string& file, std::function<void()> done);
    /// Null when not cached.
    Texture* find(const std::string& file) const;
    void remove(const std::string& file);
    void clear() { textures_.clear(); }
    size_t size() const { return textures_.size(); }

private:
    void finishAsync(const std::string& file, std::optional<Bitmap> bitmap);

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::map<std::string, std::vector<std::function<void()>>> waiting_;
};

/// What a sprite-sheet file says.
struct SheetFile {
    std::string texture;
    std::map<std::string, Rect> frames;

    /// Reports a missing or malformed file and gives nothing. Any thread may call it.
    static std::optional<SheetFile> read(const std::string& file);
};

/// The frames of the loaded sprite sheets, by name.
class SheetCache {
public:
    static SheetCache& instance();

    /// Without a picture file the sheet's own is used.
    void load(const std::string& file, const std::string& pictureFile = {});
    void remove(const std::string& file);
    bool isLoaded(const std::string& file) const { return sheets_.contains(file); }
    /// The empty picture when no loaded sheet has the frame.
    Picture find(const std::string& frame) const;

private:
    std::unordered_map<std::string, Picture> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
