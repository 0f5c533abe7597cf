#include "engine/ui/TextBlock.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kSmallestFont = 9;

float widest(const std::vector<std::u32string_view>& lines, float fontSize) {
    float width = 0;
    for (const auto line : lines) width = std::max(width, font::width(line, fontSize));
    return width;
}

}  // namespace

void TextBlock::set(std::string_view text, const TextStyle& style, std::optional<Size> area) {
    style_ = style;
    placed_ = false;
    float& fontSize = style_.fontSize;
    const std::u32string characters = font::decode(text);
    auto lines = font::breakLines(characters, fontSize, area ? area->width : 0);
    if (area && area->height > 0) {
        const auto linesThatFit = [&] {
            return std::max<size_t>(1, area->height / font::lineHeight(fontSize));
        };
        while (lines.size() > linesThatFit() && fontSize > kSmallestFont) {
            lines = font::breakLines(characters, --fontSize, area->width);
        }
        lines.resize(std::min(lines.size(), linesThatFit()));
    } else if (const float width = widest(lines, fontSize);
               !area && style.fitWidth > 0 && width > style.fitWidth) {
        fontSize = std::max(kSmallestFont, fontSize * style.fitWidth / width);
        // What is too long even in the smallest letters is cut off.
        for (auto& line : lines) {
            if (font::width(line, fontSize) > style.fitWidth + 1)
                line = font::breakLines(line, fontSize, style.fitWidth)[0];
        }
    }
    lines_.assign(lines.begin(), lines.end());
    const float height = lines.size() * font::lineHeight(fontSize);
    size_ = area ? Size{area->width, area->height > 0 ? area->height : height}
                 : Size{std::ceil(widest(lines, fontSize)), height};
}

namespace {

/// The three alignments leave none, half or all of the spare room before the text.
template <class Alignment>
float before(Alignment alignment, float spare) {
    return spare * static_cast<float>(alignment) / 2;
}

}  // namespace

Rect TextBlock::getTextBox() const {
    const float lineHeight = font::lineHeight(style_.fontSize);
    const float height = static_cast<float>(lines_.size()) * lineHeight;
    float left = size_.width;
    float right = 0;
    for (const auto& line : lines_) {
        const float width = font::width(line, style_.fontSize);
        left = std::min(left, before(style_.align, size_.width - width));
        right = std::max(right, before(style_.align, size_.width - width) + width);
    }
    if (right <= left) return {};
    const float top = size_.height - before(style_.verticalAlign, size_.height - height);
    return {left, top - height, right - left, height};
}

void TextBlock::placeGlyphs() {
    glyphs_.clear();
    outlines_.clear();
    const float fontSize = style_.fontSize;
    const float lineHeight = font::lineHeight(fontSize);
    Vec2 pen{0, size_.height - before(style_.verticalAlign, size_.height - lines_.size() * lineHeight)};
    const auto add = [&](std::vector<font::Glyph>& to, font::Glyph glyph) {
        glyph.box = {glyph.box.origin() + pen, glyph.box.size()};
        if (glyph.picture) to.push_back(std::move(glyph));
    };
    for (const auto& line : lines_) {
        pen = {before(style_.align, size_.width - font::width(line, fontSize)), pen.y - lineHeight};
        for (const char32_t character : line) {
            if (style_.outline) add(outlines_, font::glyph(character, fontSize, true));
            add(glyphs_, font::glyph(character, fontSize, false));
            pen.x += font::advance(character, fontSize);
        }
    }
}

void TextBlock::draw(Renderer& renderer, const Brush& brush) {
    if (brush.transform.apply(Rect{{}, size_}).intersection(renderer.getClip()).isEmpty()) return;
    if (!std::exchange(placed_, true)) placeGlyphs();
    if (style_.outline) {
        const Brush behind{brush.transform, *style_.outline * colors::kWhite.withAlpha(brush.color.a)};
        for (const auto& glyph : outlines_) renderer.draw(glyph.picture, glyph.box, behind);
    }
    for (const auto& glyph : glyphs_) renderer.draw(glyph.picture, glyph.box, brush);
}

}  // namespace engine
