#pragma once

#include <map>

#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a text in some way.
class TextWidget : public Widget {
    CLONEABLE(TextWidget);

public:
    void setText(std::string text);
    std::string getText() const override { return text_; }

private:
    std::string text_;
};

/// A text in the game's typeface and the node's colour. `setSize` gives it an area to wrap in; with
/// height 0 the height follows the text.
class Label : public TextWidget {
    CLONEABLE(Label);

public:
    explicit Label(std::string text = {}, float fontSize = TextStyle{}.fontSize,
                   Color color = colors::kWhite);

    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);
    float getFontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Center);
    void setOutline(std::optional<Color> color);
    /// Shrinks a text that would be wider.
    void setFitWidth(float width);
    void setAdditive(bool additive) { additive_ = additive; }
    void setSize(Size size) override;
    Rect getTextBox() const override { return block_.getTextBox(); }

protected:
    void contentChanged() override;
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    TextStyle style_;
    Size area_;
    TextBlock block_;
    bool additive_ = false;
};

/// A line of text set from pictures of its characters; those that it has no picture for are left out.
class GlyphLabel : public TextWidget {
protected:
    struct Glyph {
        Picture picture;
        float advance = 0;
    };
    using Glyphs = std::map<char32_t, Glyph>;

    void setGlyphs(Glyphs glyphs, float height);
    Size contentSize() const override;
    void contentChanged() override;
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    Glyphs glyphs_;
    std::vector<Glyph> line_;
    float height_ = 0;
};

/// A text set from one row of equally wide glyphs, most often digits.
class AtlasLabel : public GlyphLabel {
    CLONEABLE(AtlasLabel);

public:
    AtlasLabel() = default;
    AtlasLabel(std::string text, const std::string& picture, Size glyphSize, char firstCharacter);
    void setAtlas(const std::string& picture, Size glyphSize, char firstCharacter);
};

/// A text set in a bitmap font.
class BitmapLabel : public GlyphLabel {
    CLONEABLE(BitmapLabel);

public:
    void setFont(const std::string& file);
};

}  // namespace engine
