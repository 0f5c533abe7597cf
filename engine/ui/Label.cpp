/*
 * Lays out texts and draws them. A setter stores its value and calls contentChanged, which
 * rebuilds the layout and sets the node's size from it, so draw has only to paint. Label leaves
 * the layout to a TextBlock; AtlasLabel and BitmapLabel just build a table of glyphs, from which
 * GlyphLabel assembles the line.
 */
#include "engine/ui/Label.h"

#include "engine/core/PropertyList.h"
#include "engine/render/Renderer.h"

namespace engine {

void TextWidget::setText(std::string text) {
    // An unchanged text skips the new layout, so setting it repeatedly costs little.
    if (text == text_) return;
    text_ = std::move(text);
    contentChanged();
}

Label::Label(std::string text, float fontSize, Color color) : style_{fontSize} {
    setColor(color);
    setText(std::move(text));
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    contentChanged();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    contentChanged();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    contentChanged();
}

void Label::setOutline(std::optional<Color> color) {
    style_.outline = color;
    contentChanged();
}

void Label::setFitWidth(float width) {
    style_.fitWidth = width;
    contentChanged();
}

void Label::setSize(Size size) {
    // The wanted area is kept apart from the node's size, which contentChanged overwrites with
    // that of the laid-out block. It is stored first, so that any layout set off by the next call
    // already uses it.
    area_ = size;
    Widget::setSize(size);
}

void Label::contentChanged() {
    // Without a positive width there is no area, and the text is laid out unbounded.
    block_.set(getText(), style_,
               sizeFollowsContent() || area_.width <= 0 ? std::nullopt : std::optional(area_));
    // Label's own setSize would store the measured size as the area to wrap in.
    Node::setSize(block_.getSize());  // NOLINT(bugprone-parent-virtual-call)
}

void Label::draw(Renderer& renderer, const Brush& brush) {
    block_.draw(renderer, {brush.transform, brush.color, nullptr, additive_});
}

void GlyphLabel::setGlyphs(Glyphs glyphs, float height) {
    glyphs_ = std::move(glyphs);
    height_ = height;
    // The current text is set again, so glyphs and text may be given in either order.
    contentChanged();
}

void GlyphLabel::contentChanged() {
    line_.clear();
    for (const char32_t character : font::decode(getText())) {
        if (const auto found = glyphs_.find(character); found != glyphs_.end())
            line_.push_back(found->second);
    }
    // This must follow the loop, as contentSize adds up the advances in line_.
    Node::setSize(contentSize());  // NOLINT(bugprone-parent-virtual-call)
}

Size GlyphLabel::contentSize() const {
    float width = 0;
    for (const Glyph& glyph : line_) width += glyph.advance;
    return {width, height_};
}

void GlyphLabel::draw(Renderer& renderer, const Brush& brush) {
    float x = 0;
    for (const Glyph& glyph : line_) {
        const Size size = glyph.picture.size();
        // Centres the picture within its advance and aligns it with the top of the line: 16x24
        // with advance 20 and line height 30 is drawn 2 to the right and 6 up.
        renderer.draw(glyph.picture, {{x + (glyph.advance - size.width) / 2, height_ - size.height}, size},
                      brush);
        x += glyph.advance;
    }
}

AtlasLabel::AtlasLabel(std::string text, const std::string& picture, Size glyphSize, char firstCharacter) {
    setAtlas(picture, glyphSize, firstCharacter);
    setText(std::move(text));
}

void AtlasLabel::setAtlas(const std::string& picture, Size glyphSize, char firstCharacter) {
    const Picture row = Picture::named(picture);
    Glyphs glyphs;
    // Glyphs narrower than 1 give an empty table instead of a division by zero. A remainder is
    // dropped, so a row 105 wide holds 10 glyphs of width 10.
    const int count = glyphSize.width >= 1 ? static_cast<int>(row.size().width / glyphSize.width) : 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 corner{i * glyphSize.width, row.size().height - glyphSize.height};
        // Characters follow on from the first: with '0' as the first, the picture at index 3
        // stands for '3'.
        glyphs[firstCharacter + i] = {row.part({corner, glyphSize}), glyphSize.width};
    }
    setGlyphs(std::move(glyphs), glyphSize.height);
}

void BitmapLabel::setFont(const std::string& file) {
    // An unreadable file counts as an empty description, which yields no glyphs.
    const PropertyList description = PropertyList::read(file).value_or(PropertyList{});
    const Picture page = Picture::named(description["texture"].text());
    Glyphs glyphs;
    for (const PropertyList& glyph : description["glyphs"].items()) {
        // XML drops a key that is nothing but a space.
        const char32_t character = glyph.key().empty() ? U' ' : font::decode(glyph.key()).front();
        const Rect region{glyph["x"].number(), glyph["y"].number(), glyph["w"].number(), glyph["h"].number()};
        // A glyph without an advance of its own moves the line on by its width.
        glyphs[character] = {{page.texture, region}, glyph["advance"].number(region.width)};
    }
    setGlyphs(std::move(glyphs), description["lineHeight"].number());
}

}  // namespace engine
