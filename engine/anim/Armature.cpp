/*
 * Plays the movements of a cached armature as a scene node. The constructor looks up the shared
 * data by name; play picks a movement and starts a frame timer that feeds advance, which moves the
 * time on, tells the listeners and ends the playback. Drawing works out the poses afresh from that
 * time and then joins each bone's transform to those of its parents. A listener may stop or
 * restart the playback from inside its call, so play and stop raise a counter by which advance
 * knows when to give up.
 */
#include "engine/anim/Armature.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Bends the share of the way between two keyframes: at 0.5, In gives 0.25 and Out gives 0.75. Step
// stays at 0, so the earlier pose holds until the next keyframe is reached.
float shape(Keyframe::Curve curve, float t) {
    switch (curve) {
        case Keyframe::Curve::In: return t * t;
        case Keyframe::Curve::Out: return t * (2 - t);
        case Keyframe::Curve::InOut: return ease::sineInOut(t);
        case Keyframe::Curve::Step: return 0;
        case Keyframe::Curve::Linear: break;
    }
    return t;
}

// Needs at least one key, in order of time. Before the first key its pose holds, after the last
// key that one's. Of keys with the same time the last one wins, and since the next key is strictly
// later, the division below has no zero divisor. With linear keys at 0 and 2, time 0.5 blends a
// quarter of the way. Pictures cannot be blended, so the earlier key's stays.
Pose poseAt(const std::vector<Keyframe>& keys, float time) {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->pose;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.pose;
    const float t = shape(last.curve, (time - last.time) / (next->time - last.time));
    const Pose& from = last.pose;
    const Pose& to = next->pose;
    return {from.position + (to.position - from.position) * t, from.scale + (to.scale - from.scale) * t,
            std::lerp(from.rotation, to.rotation, t), Color::mix(from.color, to.color, t), from.picture};
}

}  // namespace

Armature::Armature(const std::string& name, const std::string& file) : armatureName_(name) {
    if (!file.empty()) ArmatureCache::instance().load(file);
    data_ = ArmatureCache::instance().find(name);
    if (!data_) {
        logging::contentFault(fmt::format("no loaded file holds the armature \"{}\"", name));
        return;
    }
    const Rect& box = data_->box;
    Node::setSize(box.size());
    // Puts the node's position on the armature's own origin: a box from x -20 with width 80 gives
    // an anchor of 0.25.
    if (!box.isEmpty()) setAnchor({-box.x / box.width, -box.y / box.height});
    poses_.resize(data_->bones.size());
}

void Armature::play(const std::string& movement, Loop loop) {
    movementName_ = movement;
    movement_ = data_ ? data_->findMovement(movementName_) : nullptr;
    if (data_ && !movement_) {
        logging::contentFault(
            fmt::format("the armature \"{}\" has no movement \"{}\"", armatureName_, movement));
    }
    // A movement without duration must not loop, for advance would take nothing off the time and
    // never leave its loop.
    loops_ = movement_ && movement_->duration > 0 &&
             (loop == Loop::AsAuthored ? movement_->loops : loop == Loop::Forever);
    time_ = 0;
    nextEvent_ = 0;
    ++playback_;
    // The clock starts even without a movement, so that advance still reports completion.
    clock_ = Scheduler::instance().everyFrame([this](float seconds) { advance(seconds); }, this);
}

// An index out of range is played under its digits as a name, so that play reports it like an
// unknown movement.
void Armature::playByIndex(size_t index, Loop loop) {
    play(data_ && index < data_->movements.size() ? data_->movements[index].name : fmt::to_string(index),
         loop);
}

void Armature::stop() {
    ++playback_;
    clock_.reset();
}

bool Armature::tell(Listener listener, std::string name) {
    // Both are copies, for the listener may replace itself or play another movement.
    const int playback = playback_;
    if (listener) listener(name);
    return playback == playback_ && isActive();
}

void Armature::advance(float seconds) {
    if (!isActive()) return;
    time_ += seconds * speed_;
    // One long frame may span several rounds. With duration 1 and time 2.5, two rounds end and the
    // third goes on at 0.5, each having fired its own events.
    while (movement_) {
        while (nextEvent_ < movement_->events.size() && movement_->events[nextEvent_].time <= time_) {
            // The index moves on before the call, so the event cannot fire twice. After a false
            // result nothing here may be touched, as the fields may belong to another playback.
            if (!tell(onFrameEvent_, movement_->events[nextEvent_++].name)) return;
        }
        if (time_ < movement_->duration) return;
        if (!loops_) break;
        time_ -= movement_->duration;
        nextEvent_ = 0;
        if (!tell(onLoop_, movementName_)) return;
    }
    // Stopping comes first, so that a movement started by the completion listener is not stopped
    // again.
    stop();
    tell(onComplete_, movementName_);
}

// The recursion ends because readBones refuses parents that form a ring.
Transform Armature::boneSpace(int bone) const {
    const Pose& pose = poses_[bone];
    const Transform own = Transform::place(pose.position, pose.rotation, pose.scale);
    const int parent = data_->bones[bone].parent;
    return parent < 0 ? own : boneSpace(parent) * own;
}

void Armature::draw(Renderer& renderer, const Brush& brush) {
    if (!data_) return;
    const auto& bones = data_->bones;
    // All poses are set before any bone is drawn, since a parent may stand later in the list than
    // its child.
    for (size_t i = 0; i < bones.size(); ++i) {
        const bool moves = movement_ && !movement_->tracks[i].empty();
        // The time may run past the end; the smaller value holds the final pose.
        poses_[i] =
            moves ? poseAt(movement_->tracks[i], std::min(time_, movement_->duration)) : bones[i].rest;
    }
    Transform origin = brush.transform;
    origin.offset = origin.apply(-data_->box.origin());
    for (size_t i = 0; i < bones.size(); ++i) {
        // An index of -1 turns into a huge unsigned number and so fails the range check.
        const auto shown = static_cast<size_t>(poses_[i].picture);
        if (shown >= bones[i].pictures.size()) continue;
        const Picture& picture = bones[i].pictures[shown];
        renderer.draw(picture, {-picture.size().at(bones[i].pivot), picture.size()},
                      {origin * boneSpace(i), brush.color * poses_[i].color, nullptr, bones[i].additive});
    }
}

}  // namespace engine
