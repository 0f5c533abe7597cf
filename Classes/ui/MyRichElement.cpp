/*
 * Makes a label or sprite in a rich text tappable by wrapping it in a clear layer of the same
 * size. The layer accepts the touch and, on release, calls back if the finger has not dragged and
 * is still on it. The callback lives in the layer, so TouchTextNode passes it through.
 */
#include "ui/MyRichElement.h"

namespace tarno::MyRich {
namespace {

constexpr int kTouchPriority = -100;

}  // namespace

MyRichTextTouchLayer::MyRichTextTouchLayer(Node* content) : ColorLayer(colors::kClear, content->getSize()) {
    setAnchor(anchors::kBottomLeft);
    add(content)->setAnchor(anchors::kBottomLeft);
    enableTouch(kTouchPriority);
}

void MyRichTextTouchLayer::touchEnded(const Touch& touch) {
    // A finger that scrolls a list carries the element along, and so always ends on it.
    if (touch.isDrag() || !isShown() || !hits(touch.location)) return;
    if (const auto callback = mTouchCallback) callback(*this);
}

TouchTextNode::TouchTextNode(int tag, Node* content)
    : MyRichElementCustomNode(tag, content->getColor(), content->getOpacity(),
                              MyRichTextTouchLayer::create(content)) {}

TouchTextNode::TouchTextNode(int tag, Sprite* sprite, std::string path)
    : TouchTextNode(tag, static_cast<Node*>(sprite)) {
    path_ = std::move(path);
}

void TouchTextNode::setTouchCallback(std::function<void(Node&)> callback) {
    touchLayer().setTouchCallback(std::move(callback));
}

MyRichElement* TouchTextNode::cloneElement() const {
    TouchTextNode* clone = nullptr;
    if (label_) {
        clone = create(getTag(), Label::create(label_->getText(), label_->getFontSize(), label_->getColor()));
    } else {
        // The picture is loaded anew, which is why the element keeps its path.
        Sprite* sprite = Sprite::create(path_);
        sprite->setOpacity(getOpacity());
        clone = create(getTag(), sprite, path_);
    }
    // The clone has a new layer, which knows no callback until it is handed over.
    clone->setTouchCallback(touchLayer().getTouchCallback());
    return clone;
}

}  // namespace tarno::MyRich
