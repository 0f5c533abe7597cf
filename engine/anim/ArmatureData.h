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

/// A bone's pose at a time of a movement; `curve` eases the way to the next keyframe.
struct Keyframe {
    enum class Curve { Linear, In, Out, InOut, Step };
    float time = 0;
    Pose pose;
    Curve curve = Curve::Linear;
};

/// A part of an armature that moves on its own, drawn with one of its pictures.
struct Bone {
    std::string name;
    /// An index, or -1.
    int parent = -1;
    std::vector<std::string> pictureNames;
    std::vector<Picture> pictures;
    Vec2 pivot = anchors::kCenter;
    /// Drawn by adding light, as glows and flames are.
    bool additive = false;
    Pose rest;
};

/// A name that a movement announces when it reaches a time, for the game to start a sound or an effect.
struct FrameEvent {
    float time = 0;
    std::string name;
};

/// One named animation of an armature, as a track of keyframes for each bone.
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
