#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// The easing curves.
namespace engine::ease {

Ease in(float rate = 2);
Ease out(float rate = 2);
Ease inOut(float rate = 2);
float exponentialIn(float t);
float exponentialOut(float t);
float sineInOut(float t);
/// Overshoots a little and comes back.
float backOut(float t);

}  // namespace engine::ease

/// Makers of autoreleased actions: `node->runAction(act::sequence({act::delay(1), act::fadeOut(0.3f)}))`.
/// An action runs on one node at a time. Durations are scaled seconds.
namespace engine::act {

/// Moves that run at the same time on one node add up.
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int hops);
Action* jumpBy(float duration, Vec2 offset, float height, int hops);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float factorX, float factorY);
/// Takes the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* fadeTo(float duration, int opacity);
/// From 0 to 255, whatever the opacity was.
Action* fadeIn(float duration);
/// From the present opacity to 0.
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
Action* delay(float duration);
/// Calls `update` with the share of the duration that has passed.
Action* tween(float duration, std::function<void(float)> update);

Action* call(std::function<void()> callback);
/// As `call`, with the node that runs the action.
Action* callWithNode(std::function<void(Node*)> callback);
Action* place(Vec2 position);
Action* show();
Action* hide();
Action* removeSelf();

Action* sequence(const std::vector<Action*>& steps);
/// All at once; ends with the longest.
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
Action* eased(Action* action, Ease ease);

}  // namespace engine::act
