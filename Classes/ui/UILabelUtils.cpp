/*
 * Gives labels an outline, a shadow or a bold look. The outline is set on the label itself, while
 * shadow and bold add child echoes that copy the label's text, size and anchor each time they are
 * visited. Each setter clears the former effect before it applies its own.
 */
#include "ui/UILabelUtils.h"

#include <algorithm>

namespace tarno::UILabelUtils {
namespace {

constexpr int kBoldCoreOpacity = 51;
constexpr int kBoldCopyOpacity = 75;
constexpr float kWidestBoldShareOfFont = 0.01f;

/// A child of a label that draws whatever text the label shows at that moment.
class Echo : public Widget {
    CLONEABLE(Echo);

public:
    /// A shadow has a colour of its own and fades with the label; any other echo takes the label's colour.
    explicit Echo(std::optional<Color> shadow = {}) : shadow_(shadow) {}

    // The parent is cast without a check, so an echo may be added to a label only. Following comes
    // before the base visit, so that this same frame shows the label's present state.
    void visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) override {
        follow(*static_cast<const Label*>(getParent()));
        Widget::visit(renderer, parentSpace, inheritedOpacity);
    }

protected:
    void draw(Renderer& renderer, const Brush& brush) override { block_.draw(renderer, brush); }

private:
    void follow(const Label& label) {
        setAnchor(label.getAnchor());
        setColor(shadow_.value_or(label.getColor()));
        if (shadow_) setOpacity(label.getOpacity());
        // The text is laid out again only when the words or the size differ; anchor and colour are
        // taken on each visit.
        if (text_ == label.getText() && getSize() == label.getSize()) return;
        text_ = label.getText();
        setSize(label.getSize());
        block_.set(text_, label.getStyle(),
                   label.sizeFollowsContent() ? std::nullopt : std::optional(getSize()));
    }

    std::optional<Color> shadow_;
    std::string text_;
    TextBlock block_;
};

void clearEffects(Label& label) {
    label.setOutline(std::nullopt);
    // Walks a copy of the child list, because removing a child changes the label's own list during
    // the loop.
    for (const auto& child : RefVector<Node>(label.getChildren())) {
        if (dynamic_cast<Echo*>(child.get())) child->removeFromParent();
    }
}

}  // namespace

void setUILabelStroke(Label* label, Color color, float width) {
    if (!label) return;
    clearEffects(*label);
    if (width > 0) label->setOutline(color);
}

void setLabelStroke(Label* label, Color color, float width) {
    setUILabelStroke(label, color, width);
}

void setUILabelShadow(Label* label, Color color, float distance) {
    if (!label) return;
    clearEffects(*label);
    label->add(Echo::create(color), {distance, -distance}, -1);
}

void setUILabelBlod(Label* label, float distance) {
    if (!label) return;
    clearEffects(*label);
    label->setOpacity(kBoldCoreOpacity);
    // Caps the shift at a hundredth of the font size: at size 20 no copy moves further than 0.2,
    // however large a distance is asked for.
    distance = std::min(distance, label->getFontSize() * kWidestBoldShareOfFont);
    for (const Vec2 way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}})
        label->add(Echo::create(), way * distance)->setOpacity(kBoldCopyOpacity);
}

}  // namespace tarno::UILabelUtils
