#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

/// The game's one typeface, measured and drawn glyph by glyph at any size.
namespace engine::font {

/// Bad bytes become the replacement character.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view text);

float advance(char32_t character, float size);
float width(std::u32string_view line, float size);
float lineHeight(float size);

/// Breaks a text at its line feeds and, given a width, between words or ideographs.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float size, float maxWidth = 0);

/// A glyph's picture and its box, counted from the pen at the bottom of the line.
struct Glyph {
    Picture picture;
    Rect box;
};

/// With `outlined`, the thickened shape that lies behind the glyph.
Glyph glyph(char32_t character, float size, bool outlined);

}  // namespace engine::font
