/*
 * Draws the controls that are built on a picture. ImageView::drawPicture fits and slices one
 * picture into the widget's box; the other controls draw through it after adjusting the brush,
 * choosing another picture or setting a clip. Setters that affect a button's title end in
 * contentChanged, which lays it out again, while purely visual state is read anew at each draw.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDisabledTitleTint{200, 200, 200};
constexpr Color kTitleOutline{30, 16, 8, 200};
constexpr float kPressedScale = 0.96f;
constexpr float kTitleShare = 0.86f;

// The sum must exceed 384, so a grey of 128, 128, 128 does not count as light and 129, 129, 129
// does.
bool isLight(Color color) {
    return color.r + color.g + color.b > 3 * 128;
}

Rect centered(Size size, Size in) {
    return {in.center() - size.center(), size};
}

}  // namespace

void ImageView::setImage(const std::string& picture) {
    pictureName_ = picture;
    picture_ = Picture::named(picture);
    contentChanged();
}

void ImageView::drawPicture(Renderer& renderer, const Picture& picture, const Brush& brush) const {
    // This also keeps the divisions below away from the zero size of an empty picture.
    if (!picture) return;
    Size size = getSize();
    if (const Size own = picture.size(); contain_) {
        // The smaller ratio wins so that both sides fit: a 200x100 picture in a 100x100 box is
        // scaled by 0.5 to 100x50.
        const float scale = std::min(size.width / own.width, size.height / own.height);
        size = {own.width * scale, own.height * scale};
    }
    renderer.drawSliced(picture, insets_, centered(size, getSize()), brush);
}

void ImageView::draw(Renderer& renderer, const Brush& brush) {
    drawPicture(renderer, picture_, {brush.transform, brush.color, isBright() ? nullptr : &Shader::grey()});
}

Panel::Panel(Size size) {
    setAnchor(anchors::kBottomLeft);
    setFadesChildren(true);
    Widget::setSize(size);
}

void Panel::draw(Renderer& renderer, const Brush& brush) {
    // The fill is drawn first, so that the picture lies on top of it.
    renderer.fill({{}, getSize()}, {brush.transform, brush.color * fill_});
    ImageView::draw(renderer, brush);
}

Button::Button(const std::string& picture) : ImageView(picture) {
    setTouchable(true);
}

void Button::setText(std::string text) {
    text_ = std::move(text);
    contentChanged();
}

void Button::setFontSize(float size) {
    fontSize_ = size;
    contentChanged();
}

void Button::setTextColor(Color color) {
    textColor_ = color;
    contentChanged();
}

void Button::contentChanged() {
    // The base goes first because the title's fit width is taken from getSize: 172 for a button
    // 200 wide.
    ImageView::contentChanged();
    const auto outline = isLight(textColor_) ? std::optional(kTitleOutline) : std::nullopt;
    title_.set(text_,
               {fontSize_, Align::Center, VerticalAlign::Center, outline, getSize().width * kTitleShare});
}

Rect Button::getTextBox() const {
    const Rect title = title_.getTextBox();
    // Shifts the box from the title block's coordinates to the button's, with the same centring as
    // draw but without the pressed scale.
    return {title.origin() + getSize().center() - title_.getSize().center(), title.size()};
}

void Button::draw(Renderer& renderer, const Brush& given) {
    Brush brush = given;
    const Vec2 center = getSize().center();
    if (isPressed())
        brush.transform =
            brush.transform * Transform::place(center, 0, {kPressedScale, kPressedScale}, center);
    // A highlighted button takes the pressed picture or tint but does not shrink, and one that is
    // not bright never looks pressed.
    const bool down = isBright() && (isPressed() || highlighted_);
    // The tint stays in the brush, so the title darkens along with the picture.
    if (down && !pressedPicture_) brush.color = brush.color * kPressedTint;

    if (down && pressedPicture_) {
        drawPicture(renderer, pressedPicture_, brush);
    } else if (!isBright() && disabledPicture_) {
        drawPicture(renderer, disabledPicture_, brush);
    } else {
        ImageView::draw(renderer, brush);
    }
    // Only the offset is replaced, so the title keeps the pressed scale and stays centred on the
    // picture.
    brush.transform.offset = brush.transform.apply(center - title_.getSize().center());
    brush.color = brush.color * (isBright() ? textColor_ : kDisabledTitleTint);
    title_.draw(renderer, brush);
}

void LoadingBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

void LoadingBar::draw(Renderer& renderer, const Brush& brush) {
    const Size size = getSize();
    const float width = size.width * percent_ / 100;
    // The picture keeps its full size and is cut off by the clip: at 25 percent a bar 200 wide
    // shows x from 0 to 50, or from 150 to 200 when reversed.
    renderer.pushClip(brush.transform.apply(Rect{reversed_ ? size.width - width : 0, 0, width, size.height}));
    ImageView::draw(renderer, brush);
    renderer.popClip();
}

void CheckBox::tapped() {
    selected_ = !selected_;
    // The listener is called through a copy, so it may replace onToggle_ while it runs, and
    // isSelected already gives it the new state.
    if (const auto listener = onToggle_) listener(selected_);
}

void CheckBox::draw(Renderer& renderer, const Brush& brush) {
    ImageView::draw(renderer, brush);
    if (selected_) renderer.draw(mark_, centered(mark_.size(), getSize()), brush);
}

}  // namespace engine
