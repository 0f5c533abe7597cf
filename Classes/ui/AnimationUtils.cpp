/*
 * Loads a sprite sheet and strings its numbered frames into a looping animation. The two loaders
 * that take a count go through cached, which builds an animation when its name is not yet stored
 * and otherwise returns the stored one. The loader for a run of frames calls build directly and
 * gets a new animation each time.
 */
#include "ui/AnimationUtils.h"

#include "engine/render/TextureCache.h"
#include "util/Format.h"

namespace tarno {
namespace {

// For the name "run" and number 7 the two patterns give "run-0007.png" and "run_007.png".
constexpr const char* kDashedFrames = "%s-%04d.png";
constexpr const char* kUnderscoredFrames = "%s_%03d.png";

FrameAnimation* build(const std::string& directory, const std::string& name, const char* frameFormat,
                      int first, int last, float delay) {
    // The sheet has to be loaded first, since the frames below are looked up by name.
    SheetCache::instance().load(formatText("%s%s.plist", directory, name));
    std::vector<Picture> frames;
    // Both ends are included: 3 to 5 gives three frames, and a last number below the first gives
    // none.
    for (int number = first; number <= last; ++number)
        frames.push_back(Picture::named(formatText(frameFormat, name, number)));
    FrameAnimation* animation = FrameAnimation::create(std::move(frames), delay);
    animation->setLooping(true);
    return animation;
}

FrameAnimation* cached(const std::string& directory, const std::string& name, const char* frameFormat,
                       int count, float delay) {
    auto& cache = FrameAnimation::cache();
    // The key is the name alone. A name must therefore not be shared between directories or frame
    // patterns, and a later call with another count or delay still gets the stored animation.
    if (!cache.contains(name)) cache.set(name, build(directory, name, frameFormat, 1, count, delay));
    return cache.get(name);
}

}  // namespace

AnimationUtils* AnimationUtils::getInstance() {
    static AnimationUtils instance;
    return &instance;
}

FrameAnimation* AnimationUtils::loadAnimation(const std::string& directory, const std::string& name,
                                              int count, float delay) {
    return cached(directory, name, kDashedFrames, count, delay);
}

FrameAnimation* AnimationUtils::loadAnimation(const std::string& directory, const std::string& name,
                                              int first, int last, float delay) {
    return build(directory, name, kDashedFrames, first, last, delay);
}

FrameAnimation* AnimationUtils::loadSimpleFrameAnimation(const std::string& directory,
                                                         const std::string& name, int count, float delay) {
    return cached(directory, name, kUnderscoredFrames, count, delay);
}

}  // namespace tarno
