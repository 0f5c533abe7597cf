#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

class Renderer;
struct Brush;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How a text block sets its text.
struct TextStyle {
    float fontSize = 20;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    std::optional<Color> outline;
    /// Above 0: a text without an area shrinks to this width.
    float fitWidth = 0;
};

/// A text broken into lines and ready to draw. Glyphs are fetched only when it is first drawn.
class TextBlock {
public:
    /// In an area the text wraps, and shrinks when it is still too long. An area of height 0 grows downwards.
    void set(std::string_view text, const TextStyle& style, std::optional<Size> area = {});
    Size getSize() const { return size_; }
    /// Where the letters stand inside the block: its lines, as the alignment places them.
    Rect getTextBox() const;
    void draw(Renderer& renderer, const Brush& brush);

private:
    void placeGlyphs();

    std::vector<std::u32string> lines_;
    TextStyle style_;
    Size size_;
    std::vector<font::Glyph> outlines_;
    std::vector<font::Glyph> glyphs_;
    bool placed_ = false;
};

}  // namespace engine
