#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Renderer;
struct Brush;

/// The one finger (or mouse button), in screen points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    /// Set while it is offered to a scrolling ancestor of the node that has swallowed it.
    bool swallowed = false;

    Vec2 delta() const { return location - previous; }
    /// Whether it has left the place where it began by more than a tap would.
    bool isDrag() const;
};

/// A member of the scene graph, with its children, timers, actions and touch registration.
class Node : public Ref {
    CREATABLE(Node);

public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;
    /// Run once by `create`; false makes `create` give null.
    virtual bool init() { return true; }

    // Place and look.
    Vec2 getPosition() const { return look_.position; }
    float getPositionX() const { return look_.position.x; }
    float getPositionY() const { return look_.position.y; }
    void setPosition(Vec2 position) { look_.position = position; }
    void setPositionX(float x) { look_.position.x = x; }
    void setPositionY(float y) { look_.position.y = y; }
    Vec2 getAnchor() const { return look_.anchor; }
    void setAnchor(Vec2 anchor) { look_.anchor = anchor; }
    Size getSize() const { return look_.size; }
    virtual void setSize(Size size) { look_.size = size; }
    Vec2 getScale() const { return look_.scale; }
    float getScaleX() const { return look_.scale.x; }
    float getScaleY() const { return look_.scale.y; }
    void setScale(float scale) { look_.scale = {scale, scale}; }
    void setScale(float x, float y) { look_.scale = {x, y}; }
    void setScaleX(float x) { look_.scale.x = x; }
    void setScaleY(float y) { look_.scale.y = y; }
    /// Clockwise, in degrees.
    float getRotation() const { return look_.rotation; }
    void setRotation(float degrees) { look_.rotation = degrees; }
    bool isVisible() const { return look_.visible; }
    void setVisible(bool visible) { look_.visible = visible; }
    Color getColor() const { return look_.color.withAlpha(255); }
    /// The colour's alpha is not used.
    void setColor(Color color) { look_.color = color.withAlpha(look_.color.a); }
    int getOpacity() const { return look_.color.a; }
    void setOpacity(int opacity);
    /// Whether this node's opacity also fades its descendants.
    void setFadesChildren(bool fades) { look_.fadesChildren = fades; }
    int getTag() const { return look_.tag; }
    void setTag(int tag) { look_.tag = tag; }
    const std::string& getName() const { return look_.name; }
    void setName(std::string name) { look_.name = std::move(name); }
    int getZOrder() const { return look_.z; }
    void setZOrder(int z);

    // Spaces. A node's own space has its origin at the lower left corner of its box.
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 point) const { return toWorldTransform().apply(point); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The position that a child needs in order to stand at a point of the screen.
    Vec2 toChildPosition(Vec2 world) const { return toLocal(world) - childOrigin(); }
    Vec2 getWorldPosition() const;
    /// The box in the space of `getPosition`, and on the screen.
    Rect getBoundingBox() const { return toParentTransform().apply(Rect{{}, getSize()}); }
    Rect getWorldBox() const { return toWorldTransform().apply(Rect{{}, getSize()}); }
    /// Whether a point of the screen is in the box and not clipped away by an ancestor.
    bool hits(Vec2 world) const;
    /// Whether it is on stage and neither it nor an ancestor is hidden or disabled.
    bool isShown() const;
    virtual bool isDrawn() const { return look_.visible; }
    /// Whether its descendants are drawn only inside its box, as in a scrolling list.
    bool isClipping() const { return clipsChildren(); }
    bool fadesChildren() const { return look_.fadesChildren; }

    // The tree. A removed node lives to the end of the frame. Clean-up stops its subtree's timers and
    // actions.
    /// Takes the child from its former parent, if any.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Adds a child at a position and gives it back.
    template <class T>
    T* add(T* child, Vec2 position = {}, int z = 0) {
        child->setPosition(position);
        addChild(child, z);
        return child;
    }
    void removeFromParent(bool cleanUp = true);
    void removeChildByTag(int tag);
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// In order of adding.
    const RefVector<Node>& getChildren() const { return children_; }
    /// From the back to the front.
    const std::vector<Node*>& getChildrenInDrawOrder() const;
    Node* getChildByTag(int tag) const;
    /// Depth first, starting with this node.
    Node* findByName(std::string_view name);
    bool isInside(const Node* ancestor) const;

    // The stage. Overrides call their base, which passes the event on to the children.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    void cleanUp();
    /// Calls `subscribe` at each entry (and now, when on stage) and drops its result at each exit.
    void whileOnStage(std::function<Subscription()> subscribe);
    /// Observes a notification while on stage.
    void observe(const std::string& name, std::function<void(Ref*)> observer);

    // Timers and actions wait while the node is off stage or paused.
    /// With a key that is already scheduled, only the interval changes. 0 is every frame.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    /// Does nothing more while a timer of this key is pending, but to change its delay.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void scheduleOnce(float delay, std::function<void()> callback) {
        scheduleOnce({}, delay, std::move(callback));
    }
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll() { timers_.clear(); }
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// The action starts before the next draw, never inside this call.
    Action* runAction(Action* action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    size_t getActionCount() const;
    /// False once a step of the action now advancing has stopped it or paused the node.
    bool mayContinueAction() const { return isActive() && !advancingStopped_; }
    /// Starts the actions that were run since the last call; the director does so before each draw.
    static void startNewActions();

    /// Affects this node alone, not its children.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    bool isActive() const { return running_ && !paused_; }

    // Touches reach the node while it is on stage: lower priority first, then the latest registered.
    void enableTouch(int priority = 0, bool swallows = false);
    void disableTouch();
    bool isTouchEnabled() const { return touch_.enabled; }
    int getTouchPriority() const { return touch_.priority; }
    void setTouchPriority(int priority) { touch_.priority = priority; }
    bool swallowsTouches() const { return touch_.swallows; }
    /// True claims the touch; only claimers hear the rest of it.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// Whether a drag that begins on a descendant scrolls this node.
    virtual bool scrollsOnDrag() const { return false; }

    /// Draws the subtree.
    virtual void visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity);

protected:
    /// Copies the place and look alone.
    Node(const Node& other) : Ref(other), look_(other.look_) {}

    /// Draws the node's own content, in its own space.
    virtual void draw(Renderer&, const Brush&) {}
    /// The point of the node's own space from which its children are placed.
    virtual Vec2 childOrigin() const { return {}; }
    virtual bool clipsChildren() const { return false; }
    /// Makes the position that of the lower left corner; the node still scales and turns about its anchor.
    void placeByCorner() { look_.placedByCorner = true; }

private:
    struct Look {
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        Color color;
        int z = 0;
        int tag = kNoTag;
        bool visible = true;
        bool fadesChildren = false;
        bool placedByCorner = false;
        std::string name;
    };
    struct NamedTimer {
        std::string key;
        Timer timer;
    };
    struct RunningAction {
        /// Null once stopped; the entry is dropped after the step.
        RefPtr<Action> action;
        bool started = false;
    };
    struct TouchSetting {
        bool enabled = false;
        bool swallows = false;
        int priority = 0;
        Subscription registration;
    };

    Transform toChildTransform() const;
    void forEachChild(const std::function<void(Node&)>& visit);
    void addTimer(std::string_view key, float seconds, bool once, TimerCallback callback);
    void syncClocks();
    void stepActions(float seconds, bool onlyNew);
    void stopActionsIf(const std::function<bool(const Action&)>& matches);

    Look look_;
    Node* parent_ = nullptr;
    RefVector<Node> children_;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = false;
    bool running_ = false;
    bool arrived_ = false;
    bool paused_ = false;
    std::vector<std::function<Subscription()>> stageSubscribers_;
    std::vector<Subscription> stageSubscriptions_;
    std::vector<NamedTimer> timers_;
    std::vector<RunningAction> actions_;
    Timer actionClock_;
    const Action* advancing_ = nullptr;
    bool advancingStopped_ = false;
    TouchSetting touch_;
};

}  // namespace engine
