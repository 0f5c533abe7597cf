#include "engine/ui/TextField.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kSmallestReadableFont = 9;
constexpr float kFontShareOfHeight = 0.55f;
constexpr float kLargestFittedFont = 26;
constexpr float kMargin = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr uint8_t kPlaceholderOpacity = 110;
constexpr std::string_view kBlinkTimer = "caret";

WeakRef<TextField> focusedField;

}  // namespace

void TextField::setText(std::string_view text) {
    text_ = font::decode(text);
    contentChanged();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    contentChanged();
}

void TextField::setFontSize(float size) {
    fontSize_ = size;
    contentChanged();
}

void TextField::setPassword(bool hidden) {
    password_ = hidden;
    contentChanged();
}

TextField* TextField::focused() {
    return focusedField;
}

void TextField::focus() {
    if (focused() == this) return;
    if (TextField* other = focused()) other->blur();
    focusedField = this;
    caretLit_ = true;
    schedule(kBlinkTimer, kBlinkSeconds, [this](float) {
        caretLit_ = !caretLit_;
        if (!isShown()) blur();
    });
    fire(Event::Began);
}

void TextField::blur() {
    if (focused() != this) return;
    focusedField = nullptr;
    unschedule(kBlinkTimer);
    setComposition({});
    fire(Event::Ended);
    fire(Event::Return);
}

void TextField::insert(std::string_view text) {
    const size_t before = text_.size();
    for (const char32_t character : font::decode(text)) {
        if (character >= U' ' && (maxLength_ == 0 || text_.size() < maxLength_)) text_ += character;
    }
    setComposition({});
    if (text_.size() != before) fire(Event::Changed);
}

void TextField::backspace() {
    if (text_.empty()) return;
    text_.pop_back();
    contentChanged();
    fire(Event::Changed);
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    contentChanged();
}

void TextField::fire(Event event) {
    keepForFrame();
    if (const auto listener = onEdit_) listener(*this, event);
}

void TextField::onExit() {
    // No events: the screen that listens is leaving too.
    if (focused() == this) focusedField = nullptr;
    Widget::onExit();
}

void TextField::contentChanged() {
    const std::string shown = (password_ ? std::string(text_.size(), '*') : getText()) + composition_;
    const float fitted = std::min(getSize().height * kFontShareOfHeight, kLargestFittedFont);
    block_.set(shown.empty() ? placeholder_ : shown,
               {fontSize_ < kSmallestReadableFont ? fitted : fontSize_});
}

void TextField::draw(Renderer& renderer, const Brush& given) {
    const Size size = getSize();
    const Size text = block_.getSize();
    const bool empty = text_.empty() && composition_.empty();
    // A text longer than the box shows its end, where the typing goes on.
    const float spare = size.width - 2 * kMargin - text.width;
    const float x = kMargin + (spare < 0 ? spare : spare * static_cast<int>(align_) / 2);
    Brush brush = given;
    brush.transform.offset = brush.transform.apply(Vec2{x, (size.height - text.height) / 2});

    renderer.pushClip(given.transform.apply(Rect{{}, size}));
    if (focused() == this && caretLit_)
        renderer.fill({empty ? 0 : text.width, 0, kCaretWidth, text.height}, brush);
    if (empty) brush.color = brush.color * colors::kWhite.withAlpha(kPlaceholderOpacity);
    if (!textHidden_) block_.draw(renderer, brush);
    renderer.popClip();
}

EditBox::EditBox(Size size) {
    Widget::setSize(size);
    enableTouch(0, true);
}

bool EditBox::touchBegan(const Touch& touch) {
    if (!isTouchable() || !isShown() || !hits(touch.location)) return false;
    press(touch);
    return true;
}

}  // namespace engine
