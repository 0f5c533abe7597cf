#pragma once

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// The base of everything that a layout holds. Its children are placed from its anchor point.
class Widget : public Node {
    CREATABLE(Widget);

public:
    using TouchListener = std::function<void(Widget&, TouchEvent)>;

    Widget() { setAnchor(anchors::kCenter); }

    /// A deep copy of the widget and the widgets below it, with their listeners.
    Widget* clone() const;

    /// Off: the subtree is neither drawn nor touched.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Sets visible and enabled together.
    void setShown(bool shown);
    /// Off: touches pass by the widget, but still reach its children.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool isTouchable() const { return touchable_; }
    /// Off: the widget looks disabled but can still be tapped.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    bool isDrawn() const override { return enabled_ && isVisible(); }

    /// Fixes the size, which otherwise follows the content.
    void setSize(Size size) override;
    void setSizeFollowsContent(bool follows);
    bool sizeFollowsContent() const { return sizeFollowsContent_; }

    void setOnTouch(TouchListener listener) { onTouch_ = std::move(listener); }
    bool hasTouchListener() const { return static_cast<bool>(onTouch_); }
    /// The touch that the listener is being told about.
    const Touch& getTouch() const { return touch_; }
    bool isPressed() const { return pressed_; }

    /// The text that the widget shows, if it shows one.
    virtual std::string getText() const { return {}; }
    /// Where that text stands, in the widget's own space; by default all of the widget.
    virtual Rect getTextBox() const;

    /// The topmost touchable widget of a subtree at a point of the screen. Touch groups inside it are left
    /// out.
    static Widget* hitTest(Node& root, Vec2 world);

    // A touch that came down on this widget; its touch group calls these.
    void press(const Touch& touch);
    void drag(const Touch& touch);
    void lift(const Touch& touch, bool cancelled);
    void onExit() override;

protected:
    Widget(const Widget& other);
    /// A copy without the children.
    virtual Widget* copy() const { return autoreleased(new Widget(*this)); }
    static Widget* autoreleased(Widget* made);

    Vec2 childOrigin() const override { return getSize().at(getAnchor()); }
    virtual Size contentSize() const { return getSize(); }
    /// Subclasses call this when their content, and so perhaps their size, has changed.
    virtual void contentChanged();
    /// A completed tap, before the listener hears of it.
    virtual void tapped() {}
    /// A touch on this widget or one below it. True takes it over as a drag, which cancels the tap.
    virtual bool followTouch(TouchEvent, const Touch&) { return false; }

private:
    void tell(TouchEvent event);
    bool tellScrollers(TouchEvent event, const Touch& touch);

    bool enabled_ = true;
    bool touchable_ = false;
    bool bright_ = true;
    bool sizeFollowsContent_ = true;
    bool pressed_ = false;
    bool tapAlive_ = false;
    Touch touch_;
    TouchListener onTouch_;
};

/// The first widget of this name in a subtree, or null. "panel/button" looks for the button inside the panel.
Widget* findWidget(Node& root, std::string_view path);

/// As `findWidget`, but a widget that is missing or of another class is reported, and a stand-in that
/// lives for the frame takes its place.
template <class T = Widget>
T& widgetIn(Node& root, std::string_view path) {
    if (T* found = dynamic_cast<T*>(findWidget(root, path))) return *found;
    logging::contentFault(
        fmt::format("no widget \"{}\" of the expected kind in \"{}\"", path, root.getName()));
    return *T::create();
}

/// A deep copy that keeps its class.
template <class T>
T* cloneOf(const T& widget) {
    return static_cast<T*>(widget.clone());
}

/// Passes touches to the widgets below it, and swallows those that hit a touchable one.
class TouchGroup : public Layer {
    CREATABLE(TouchGroup);

public:
    explicit TouchGroup(Widget* root = nullptr, int priority = 0);

    Widget* getWidgetByName(std::string_view name) { return findWidget(*this, name); }
    /// The widget that has the touch in progress.
    Widget* getTouchedWidget() const { return touched_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    RefPtr<Widget> touched_;
};

}  // namespace engine

/// Lets `clone` copy a widget class, through its copy constructor.
#define CLONEABLE(Class)                       \
protected:                                     \
    ::engine::Widget* copy() const override {  \
        return autoreleased(new Class(*this)); \
    }                                          \
    CREATABLE(Class)
