/*
 * Turns JSON animation files into bones and movements and caches them by file and by armature
 * name. The reading helpers throw on a wrong type or an unknown bone, and ArmatureFile::read turns
 * that into a report and an empty result. Reading needs nothing from the cache, so loadAsync does
 * it in the background; add then resolves picture names and stores the content. Armature names
 * stay tied to their file after its removal, which lets find load it again.
 */
#include "engine/anim/ArmatureData.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

/// The member of this name, or null; one of another type than `isRight` accepts is a fault.
const Json* member(const Json& object, const char* name, bool (Json::*isRight)() const) {
    // FindMember may only be called on an object. This also catches a file whose outermost value
    // is something else, such as an array.
    if (!object.IsObject()) throw std::runtime_error(fmt::format("expected an object around \"{}\"", name));
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd()) return nullptr;
    if (!(found->value.*isRight)()) throw std::runtime_error(fmt::format("\"{}\" has the wrong type", name));
    return &found->value;
}

// The fallback serves an absent member only; one of the wrong type throws.
float number(const Json& object, const char* name, float fallback) {
    const Json* value = member(object, name, &Json::IsNumber);
    return value ? value->GetFloat() : fallback;
}

/// A whole number, as an index is; its fraction is dropped.
int whole(const Json& object, const char* name, int fallback) {
    // The fallback passes through a float as well, which is exact for whole numbers up to
    // 16777216.
    const auto value = wholePart(number(object, name, static_cast<float>(fallback)));
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is out of range", name));
    return *value;
}

std::string text(const Json& object, const char* name) {
    const Json* value = member(object, name, &Json::IsString);
    return value ? value->GetString() : "";
}

bool flag(const Json& object, const char* name) {
    const Json* value = member(object, name, &Json::IsBool);
    return value && value->GetBool();
}

Json::ConstArray list(const Json& object, const char* name) {
    // Static because the returned array only refers to its value and must not outlive it.
    static const Json empty(rapidjson::kArrayType);
    const Json* value = member(object, name, &Json::IsArray);
    return (value ? *value : empty).GetArray();
}

// A short list keeps the given values for the rest, and surplus items are ignored: a pivot of
// [0.2] gives 0.2 and 0.5.
template <size_t Count>
std::array<float, Count> numbers(const Json& object, const char* name, std::array<float, Count> values) {
    const auto items = list(object, name);
    for (size_t i = 0; i < Count && i < items.Size(); ++i) {
        if (!items[i].IsNumber()) throw std::runtime_error(fmt::format("\"{}\" must hold numbers", name));
        values[i] = items[i].GetFloat();
    }
    return values;
}

// Whatever the JSON leaves out is taken from the pose before, so a keyframe needs to state only
// what changes.
Pose readPose(const Json& json, const Pose& before) {
    // The alpha comes from "opacity" or else from the pose before; an alpha within "color" is
    // overridden.
    const Color color = Color::parse(text(json, "color")).value_or(before.color);
    return {{number(json, "x", before.position.x), number(json, "y", before.position.y)},
            {number(json, "scaleX", before.scale.x), number(json, "scaleY", before.scale.y)},
            number(json, "rotation", before.rotation),
            color.withAlpha(std::clamp(number(json, "opacity", before.color.a), 0.f, 255.f)),
            whole(json, "picture", before.picture)};
}

// An absent or unknown name means linear.
Keyframe::Curve readCurve(const std::string& name) {
    if (name == "in") return Keyframe::Curve::In;
    if (name == "out") return Keyframe::Curve::Out;
    if (name == "inout") return Keyframe::Curve::InOut;
    return name == "step" ? Keyframe::Curve::Step : Keyframe::Curve::Linear;
}

// Among bones of the same name the first is found. The exception makes read drop the whole file.
int boneIndex(const std::vector<Bone>& bones, const std::string& name) {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    throw std::runtime_error(fmt::format("no bone \"{}\"", name));
}

std::vector<Bone> readBones(Json::ConstArray items) {
    std::vector<Bone> bones;
    for (const Json& json : items) {
        Bone& bone = bones.emplace_back(Bone{text(json, "name")});
        for (const Json& picture : list(json, "pictures")) {
            // An entry that is not a string still takes its place, so that the picture indices
            // after it do not shift.
            bone.pictureNames.emplace_back(picture.IsString() ? picture.GetString() : "");
        }
        const auto pivot = numbers<2>(json, "pivot", {0.5f, 0.5f});
        bone.pivot = {pivot[0], pivot[1]};
        bone.additive = flag(json, "additive");
        bone.rest = readPose(json, {});
    }
    // Parents are resolved in a second pass, so a bone may name one that stands later in the file.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (const auto parent = text(items[i], "parent"); !parent.empty())
            bones[i].parent = boneIndex(bones, parent);
        int depth = 0;
        // Bones further on still have parent -1, so a ring closes only when its last bone is
        // linked, and the walk from that bone meets itself. If bones 0 and 1 name each other, bone
        // 0 passes, while bone 1 climbs to 0, then to 1, and throws.
        for (int above = bones[i].parent; above >= 0; above = bones[above].parent) {
            if (above == static_cast<int>(i)) throw std::runtime_error("the bones' parents form a ring");
            if (++depth > kMostNesting)
                throw std::runtime_error(fmt::format("bones nested more than {} deep", kMostNesting));
        }
    }
    return bones;
}

Movement readMovement(const Json& json, const std::vector<Bone>& bones) {
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    Movement movement{text(json, "name"), std::max(0.f, number(json, "duration", 0)), flag(json, "loop")};
    // Tracks share the bones' indices, and Armature::draw relies on there being one for each bone.
    movement.tracks.resize(bones.size());
    if (const Json* tracks = member(json, "tracks", &Json::IsObject)) {
        for (const auto& track : tracks->GetObject()) {
            const int bone = boneIndex(bones, track.name.GetString());
            auto& keys = movement.tracks[bone];
            // Fetching the track through list makes one that is not an array a fault.
            for (const Json& key : list(*tracks, track.name.GetString())) {
                // A key inherits from the one written before it in the file, not the one before it
                // in time, because sorting follows later. The first key inherits from the rest
                // pose. If one key sets x to 10 and the next sets only y, the second keeps x at
                // 10.
                keys.push_back({number(key, "t", 0),
                                readPose(key, keys.empty() ? bones[bone].rest : keys.back().pose),
                                readCurve(text(key, "ease"))});
            }
            // A stable sort leaves keys of the same time in file order, which decides the one
            // poseAt uses.
            std::stable_sort(keys.begin(), keys.end(), byTime);
        }
    }
    for (const Json& event : list(json, "events")) {
        // Times are held within the duration so that each event is reached before the movement
        // ends: at 3 in a movement of 2 it fires at 2.
        movement.events.push_back(
            {std::clamp(number(event, "t", 0), 0.f, movement.duration), text(event, "name")});
    }
    std::stable_sort(movement.events.begin(), movement.events.end(), byTime);
    return movement;
}

RefPtr<ArmatureData> readArmature(const Json& json) {
    auto data = makeRef<ArmatureData>();
    data->name = text(json, "name");
    const auto box = numbers<4>(json, "box", {});
    data->box = {box[0], box[1], box[2], box[3]};
    // Bones come before movements, whose tracks refer to them by name.
    data->bones = readBones(list(json, "bones"));
    for (const Json& movement : list(json, "movements"))
        data->movements.push_back(readMovement(movement, data->bones));
    return data;
}

}  // namespace

// Among movements of the same name the first one wins.
const Movement* ArmatureData::findMovement(std::string_view movement) const {
    for (const Movement& candidate : movements) {
        if (candidate.name == movement) return &candidate;
    }
    return nullptr;
}

ArmatureFile ArmatureFile::read(const std::string& file) {
    const auto source = files::read(file);
    if (!source) {
        logging::contentFault(fmt::format("{}: no such animation", file));
        return {};
    }
    rapidjson::Document json;
    // Iterative parsing keeps deeply nested input from using up the call stack.
    if (json.Parse<rapidjson::kParseIterativeFlag>(source->c_str()).HasParseError()) {
        const auto line = 1 + std::count(source->begin(), source->begin() + json.GetErrorOffset(), '\n');
        logging::contentFault(
            fmt::format("{}:{}: {}", file, line, rapidjson::GetParseError_En(json.GetParseError())));
        return {};
    }
    try {
        ArmatureFile content;
        if (const auto sheet = text(json, "sheet"); !sheet.empty()) {
            // A sheet that cannot be read counts as one without frames, and the armatures are
            // still read.
            content.sheet = SheetFile::read(sheet).value_or(SheetFile{});
        }
        for (const Json& armature : list(json, "armatures"))
            content.armatures.push_back(readArmature(armature));
        return content;
    } catch (const std::runtime_error& fault) {
        // One fault discards the whole file, including armatures already read from it.
        logging::contentFault(fmt::format("{}: {}", file, fault.what()));
        return {};
    }
}

ArmatureCache& ArmatureCache::instance() {
    // It is never destroyed, so pending callbacks that hold its address stay valid.
    static auto* const cache = new ArmatureCache;
    return *cache;
}

// The result of a failed read is stored too, so a bad file is not read and reported again until it
// is removed.
void ArmatureCache::load(const std::string& file) {
    if (!isLoaded(file)) add(file, ArmatureFile::read(file));
}

void ArmatureCache::loadAsync(const std::string& file, std::function<void()> done) {
    if (isLoaded(file)) return done();
    auto& waiting = waiting_[file];
    waiting.push_back(std::move(done));
    // The first caller starts the work; later ones for the same file only join the list.
    if (waiting.size() > 1) return;
    const auto finish = [this, file](const ArmatureFile& content) {
        // A plain load may have added the file in the meantime. Adding it again would replace data
        // that is already in use.
        if (!isLoaded(file)) add(file, content);
        // The list leaves the map before the callbacks run, so one that calls loadAsync again
        // cannot change the list being walked.
        const auto callbacks = waiting_.extract(file);
        for (const auto& callback : callbacks.mapped()) callback();
    };
    decodeInBackground([file, finish] {
        postToMainThread([finish, content = ArmatureFile::read(file)] {
            if (content.sheet.texture.empty()) return finish(content);
            // The texture is loaded before add asks for the sheet's picture.
            TextureCache::instance().loadAsync(content.sheet.texture, [finish, content] { finish(content); });
        });
    });
}

void ArmatureCache::add(const std::string& file, ArmatureFile content) {
    const SheetFile& sheet = content.sheet;
    const Picture whole = Picture::named(sheet.texture);
    for (const auto& armature : content.armatures) {
        // When two files hold an armature of the same name, the one added last takes the name
        // over.
        fileOfArmature_[armature->name] = file;
        for (Bone& bone : armature->bones) {
            for (const std::string& name : bone.pictureNames) {
                // Names outside the sheet are taken as pictures of their own. One picture is
                // pushed for each name, in order, so Pose::picture is an index into both lists.
                const auto frame = sheet.frames.find(name);
                bone.pictures.push_back(frame == sheet.frames.end() ? Picture::named(name)
                                                                    : Picture{whole.texture, frame->second});
            }
        }
    }
    // The move must come last, since the sheet used above is a reference into the content.
    files_[file] = std::move(content);
}

// The name entries stay for find to use. An Armature holds its own reference, so its bones and
// movements outlive the removal.
void ArmatureCache::remove(const std::string& file) {
    if (const auto entry = files_.extract(file))
        TextureCache::instance().remove(entry.mapped().sheet.texture);
}

const ArmatureData* ArmatureCache::find(const std::string& name) {
    const auto known = fileOfArmature_.find(name);
    if (known == fileOfArmature_.end()) return nullptr;
    // This is a copy because load may write to the very map entry it comes from.
    const std::string file = known->second;
    load(file);
    for (const auto& armature : files_[file].armatures) {
        if (armature->name == name) return armature;
    }
    // Reached when the file, read again, no longer holds the armature.
    return nullptr;
}

}  // namespace engine
