#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"

namespace engine {

/// A bone's place and look at one moment.
struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color;
    /// An index into the bone's pictures; -1 shows none.
    int picture = 0;
};

struct Keyframe {
    enum class Curve { Linear, In, Out, InOut, Step };
    float time = 0;
    Pose pose;
    Curve curve = Curve::Linear;
};

struct Bone {
    std::string name;
    /// An index, or -1.
    int parent = -1;
    std::vector<std::string> pictureNames;
    std::vector<Picture> pictures;
    Vec2 pivot = anchors::kCenter;
    bool additive = false;
    Pose rest;
};

struct FrameEvent {
    float time = 0;
    std::string name;
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    /// One for each bone; an empty one keeps the rest pose.
    std::vector<std::vector<Keyframe>> tracks;
    /// In order of time.
    std::vector<FrameEvent> events;
};

/// The bones and movements that all armatures of one name share.
struct ArmatureData : Ref {
    std::string name;
    Rect box;
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    const Movement* findMovement(std::string_view movement) const;
};

/// What an armature file says, before its pictures are loaded.
struct ArmatureFile {
    SheetFile sheet;
    RefVector<ArmatureData> armatures;

    /// A missing or malformed file is reported and holds no armature. Any thread may call it.
    static ArmatureFile read(const std::string& file);
};

/// The armatures of the loaded files, by name. It counts no uses.
class ArmatureCache {
public:
    static ArmatureCache& instance();

    void load(const std::string& file);
    /// `done` runs once, on the main thread: at once when loaded, and also for a missing file.
    void loadAsync(const std::string& file, std::function<void()> done);
    void remove(const std::string& file);
    bool isLoaded(const std::string& file) const { return files_.contains(file); }
    /// Loads the armature's file again if it was removed; null for a name never seen.
    const ArmatureData* find(const std::string& name);

private:
    void add(const std::string& file, ArmatureFile content);

    std::map<std::string, ArmatureFile> files_;
    std::map<std::string, std::string> fileOfArmature_;
    std::map<std::string, std::vector<std::function<void()>>> waiting_;
};

}  // namespace engine
