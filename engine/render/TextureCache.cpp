/*
 * Finds pictures by name, among the frames of loaded sheets and then among picture files, which
 * are decoded on a miss. A background load decodes on the worker thread and posts the result to
 * the main thread, where `finishAsync` stores the texture and calls whoever waits. The background
 * job itself touches neither of the cache's maps, which is why they have no lock.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"

namespace engine {

Picture Picture::whole(Texture* texture) {
    return texture ? Picture{texture, {{}, texture->getSize()}} : Picture{};
}

Picture Picture::named(const std::string& name) {
    if (name.empty()) return {};
    // A frame of a loaded sheet hides a picture file of the same name.
    if (Picture frame = SheetCache::instance().find(name)) return frame;
    return whole(TextureCache::instance().load(name));
}

// The box counts upwards from the region's lower edge, while regions count down from the top of
// the texture. In a region at y = 10 and 100 high, a box whose top is 50 begins at 10 + 100 - 50 =
// 60.
Picture Picture::part(const Rect& box) const {
    return {texture, {region.x + box.x, region.y + region.height - box.top(), box.width, box.height}};
}

void decodeInBackground(std::function<void()> job) {
    // One thread, so that loads end in the order in which they were asked for.
    static Worker worker;
    worker.run([job = std::move(job)] {
        job();
        // SDL keeps an error text for each thread and frees it only for the threads that it started.
        SDL_TLSCleanup();
    });
}

TextureCache& TextureCache::instance() {
    // Never deleted, so no texture is destroyed by static cleanup at exit.
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    auto bitmap = Bitmap::decode(file);
    // A failure is not remembered: the next call tries the file again.
    if (!bitmap) return nullptr;
    return textures_[file] = makeRef<Texture>(std::move(*bitmap), file);
}

void TextureCache::loadAsync(const std::string& file, std::function<void()> done) {
    if (find(file)) return done();
    auto& waiting = waiting_[file];
    waiting.push_back(std::move(done));
    // Only the first request for a file starts a decode; later ones join its list and are called
    // when it ends.
    if (waiting.size() > 1) return;
    decodeInBackground([this, file] {
        // The capture's initialiser runs while the lambda is built, so the decoding happens on the
        // worker; only `finishAsync` runs on the main thread.
        postToMainThread(
            [this, file, bitmap = Bitmap::decode(file)]() mutable { finishAsync(file, std::move(bitmap)); });
    });
}

void TextureCache::finishAsync(const std::string& file, std::optional<Bitmap> bitmap) {
    // A plain `load` may have cached the file in the meantime. That texture stays, since others
    // may already show it, and the second bitmap is dropped.
    if (bitmap && !find(file)) textures_[file] = makeRef<Texture>(std::move(*bitmap), file);
    // The list leaves the map before the calls, so a callback may ask for the same file again
    // without changing the list being walked.
    const auto waiting = waiting_.extract(file);
    for (const auto& done : waiting.mapped()) done();
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(file);
}

std::optional<SheetFile> SheetFile::read(const std::string& file) {
    const auto list = PropertyList::read(file);
    if (!list) return std::nullopt;
    SheetFile sheet{(*list)["texture"].text()};
    for (const PropertyList& frame : (*list)["frames"].items()) {
        sheet.frames[frame.key()] = {frame["x"].number(), frame["y"].number(), frame["w"].number(),
                                     frame["h"].number()};
    }
    if (!sheet.texture.empty()) return sheet;
    logging::contentFault(fmt::format("{}: the sheet names no texture", file));
    return std::nullopt;
}

SheetCache& SheetCache::instance() {
    static auto* const cache = new SheetCache;
    return *cache;
}

void SheetCache::load(const std::string& file, const std::string& pictureFile) {
    if (isLoaded(file)) return;
    const auto sheet = SheetFile::read(file);
    if (!sheet) return;
    Texture* texture = TextureCache::instance().load(pictureFile.empty() ? sheet->texture : pictureFile);
    // The names are kept for each sheet so that `remove` knows which frames to erase.
    auto& names = sheets_[file];
    for (const auto& [name, region] : sheet->frames) {
        frames_[name] = {texture, region};
        names.push_back(name);
    }
}

void SheetCache::remove(const std::string& file) {
    // For a sheet that is not loaded the extracted node is empty, and nothing happens.
    if (const auto sheet = sheets_.extract(file)) {
        for (const std::string& name : sheet.mapped()) frames_.erase(name);
    }
}

Picture SheetCache::find(const std::string& frame) const {
    const auto found = frames_.find(frame);
    return found == frames_.end() ? Picture{} : found->second;
}

}  // namespace engine
