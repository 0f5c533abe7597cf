#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget(const Widget& other)
    : Node(other),
      enabled_(other.enabled_),
      touchable_(other.touchable_),
      bright_(other.bright_),
      sizeFollowsContent_(other.sizeFollowsContent_),
      onTouch_(other.onTouch_) {}

Widget* Widget::autoreleased(Widget* made) {
    made->autorelease();
    return made;
}

Widget* Widget::clone() const {
    Widget* twin = copy();
    for (const auto& child : getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) twin->addChild(widget->clone());
    }
    return twin;
}

void Widget::setShown(bool shown) {
    setVisible(shown);
    setEnabled(shown);
}

void Widget::setSize(Size size) {
    sizeFollowsContent_ = false;
    Node::setSize(size);
    contentChanged();
}

Rect Widget::getTextBox() const {
    return getText().empty() ? Rect{} : Rect{{}, getSize()};
}

void Widget::setSizeFollowsContent(bool follows) {
    sizeFollowsContent_ = follows;
    contentChanged();
}

void Widget::contentChanged() {
    if (sizeFollowsContent_) Node::setSize(contentSize());
}

Widget* Widget::hitTest(Node& root, Vec2 world) {
    if (!root.isDrawn()) return nullptr;
    const auto& children = root.getChildrenInDrawOrder();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (dynamic_cast<TouchGroup*>(*child)) continue;
        if (Widget* hit = hitTest(**child, world)) return hit;
    }
    auto* widget = dynamic_cast<Widget*>(&root);
    return widget && widget->touchable_ && widget->hits(world) ? widget : nullptr;
}

void Widget::tell(TouchEvent event) {
    keepForFrame();
    // A copy, for the listener may replace itself.
    if (const TouchListener listener = onTouch_) listener(*this, event);
}

bool Widget::tellScrollers(TouchEvent event, const Touch& touch) {
    bool dragged = false;
    for (Node* node = this; node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        dragged |= widget ? widget->followTouch(event, touch) : node->scrollsOnDrag() && touch.isDrag();
    }
    return dragged;
}

void Widget::press(const Touch& touch) {
    touch_ = touch;
    pressed_ = tapAlive_ = true;
    tellScrollers(TouchEvent::Began, touch);
    tell(TouchEvent::Began);
}

void Widget::drag(const Touch& touch) {
    touch_ = touch;
    if (tellScrollers(TouchEvent::Moved, touch)) tapAlive_ = false;
    pressed_ = tapAlive_ && hits(touch.location);
    tell(TouchEvent::Moved);
}

void Widget::lift(const Touch& touch, bool cancelled) {
    touch_ = touch;
    const bool isTap = !cancelled && tapAlive_ && touchable_ && isShown() && hits(touch.location);
    pressed_ = tapAlive_ = false;
    tellScrollers(TouchEvent::Ended, touch);
    if (isTap) tapped();
    tell(isTap ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Widget::onExit() {
    pressed_ = tapAlive_ = false;
    Node::onExit();
}

Widget* findWidget(Node& root, std::string_view path) {
    const size_t slash = path.find('/');
    Node* found = root.findByName(path.substr(0, slash));
    if (found && slash != std::string_view::npos) return findWidget(*found, path.substr(slash + 1));
    return dynamic_cast<Widget*>(found);
}

TouchGroup::TouchGroup(Widget* root, int priority) {
    addChild(root);
    enableTouch(priority, true);
}

bool TouchGroup::touchBegan(const Touch& touch) {
    const RefPtr<Widget> hit = isShown() ? Widget::hitTest(*this, touch.location) : nullptr;
    touched_ = hit;
    if (hit) hit->press(touch);
    return hit;
}

void TouchGroup::touchMoved(const Touch& touch) {
    if (touched_ && touched_->isRunning()) touched_->drag(touch);
}

void TouchGroup::touchEnded(const Touch& touch) {
    const auto widget = std::exchange(touched_, nullptr);
    if (widget && widget->isRunning()) widget->lift(touch, false);
}

void TouchGroup::touchCancelled(const Touch& touch) {
    const auto widget = std::exchange(touched_, nullptr);
    if (widget && widget->isRunning()) widget->lift(touch, true);
}

}  // namespace engine
