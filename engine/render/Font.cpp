/*
 * Turns text into measured lines and into glyph pictures. Layout rests on advance(), whose face
 * stays at the measuring size, while glyph() asks a single Atlas, whose own face changes size and
 * outline as it renders. The atlas trims a new glyph, packs it into a texture page and remembers
 * it by character, pixel size and outline. These caches are static and have no lock, so calls must
 * not run at the same time.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::font {
namespace {

constexpr const char* kFontFile = "fonts/main.ttf";
// Glyphs are drawn larger than they are shown, so that text stays sharp in a large window.
constexpr float kOversampling = 2;
constexpr int kMeasuringSize = 256;
constexpr int kLargestPixelSize = 200;
constexpr float kLineHeight = 1.2f;
constexpr float kDescent = 0.26f;
constexpr int kPageSize = 1024;
constexpr int kMostPages = 6;
constexpr int kPadding = 2;
constexpr char32_t kFirstIdeograph = 0x2e80;

TTF_Font* openFace() {
    const auto path = files::resolve(kFontFile);
    TTF_Font* face = path && TTF_Init() == 0 ? TTF_OpenFont(path->c_str(), kMeasuringSize) : nullptr;
    if (!face) logging::contentFault(fmt::format("{}: cannot open the font", kFontFile));
    // Without hinting, advances grow evenly with the size, which lets advance() scale one
    // measurement to every size.
    if (face) TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

/// A glyph's ink with a clear border, and where that lies in the surface it was cut from.
struct Ink {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// Finds the box around all pixels with any alpha and copies it with kPadding clear pixels on each
// side. Ink in columns 5 to 9 gives a width of 5 + 4 = 9 and left = 3; ink at column 0 gives left
// = -2.
Ink cutOut(const SDL_Surface& surface) {
    const auto alpha = [&](int x, int y) {
        return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
    };
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    // A blank glyph, such as a space, leaves right at -1 and yields an Ink without pixels.
    if (right < 0) return {};
    Ink ink{
        {right - left + 1 + 2 * kPadding, bottom - top + 1 + 2 * kPadding}, left - kPadding, top - kPadding};
    ink.bitmap.pixels.assign(static_cast<size_t>(ink.bitmap.width) * ink.bitmap.height, colors::kClear);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const uint8_t a = alpha(x, y);
            // White multiplied by its own alpha, as the renderer's blend mode expects; the brush
            // supplies the colour later.
            ink.bitmap.pixels[(y - ink.top) * ink.bitmap.width + x - ink.left] = {a, a, a, a};
        }
    }
    return ink;
}

/// Draws glyphs on demand and packs them into shared textures.
class Atlas {
public:
    // The reference holds only until a later call empties the cache, so the caller copies the
    // glyph.
    const Glyph& find(char32_t character, int pixelSize, bool outlined) {
        const auto key = std::tuple(character, pixelSize, outlined);
        if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
        // Rendering comes before the insertion because it may start a page and clear glyphs_,
        // which would take a new entry with it.
        Glyph made = render(character, pixelSize, outlined);
        return glyphs_[key] = std::move(made);
    }

private:
    Glyph render(char32_t character, int pixelSize, bool outlined) {
        if (!face_) return {};
        // At 40 pixels the outline is 40 / 13 = 3 wide; below 39 it stays at 2.
        const int outline = outlined ? std::max(2, pixelSize / 13) : 0;
        TTF_SetFontSize(face_, pixelSize);
        // The metrics are taken without an outline, whose width is then added to the pen position
        // and baseline by hand.
        TTF_SetFontOutline(face_, 0);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(face_, character, &minX, nullptr, nullptr, &maxY, nullptr);
        // The surface grows where the glyph reaches left of the pen or above the ascent.
        const int penX = std::max(0, -minX) + outline;
        const int baseline = std::max(TTF_FontAscent(face_), maxY) + outline;
        TTF_SetFontOutline(face_, outline);
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(face_, character, {255, 255, 255, 255});
        if (!surface) return {};
        const Ink ink = cutOut(*surface);
        SDL_FreeSurface(surface);
        if (ink.bitmap.pixels.empty()) return {};
        // Rows count downwards and the box upwards from the line's bottom. With the baseline at
        // row 40, ink from row 10 and 34 rows high, the ink ends 4 below the baseline; at 40
        // pixels the descent adds 10.4, so the box starts at 6.4.
        const Vec2 corner{ink.left - penX, baseline - ink.top - ink.bitmap.height + kDescent * pixelSize};
        return {pack(ink.bitmap), {corner, {ink.bitmap.width, ink.bitmap.height}}};
    }

    // Fills a page in rows from the top. A bitmap that does not fit the rest of the row opens the
    // next one below the tallest bitmap so far, and one that does not fit below opens a new page.
    Picture pack(const Bitmap& bitmap) {
        if (x_ + bitmap.width > kPageSize) x_ = 0, y_ += std::exchange(rowHeight_, 0);
        if (!page_ || y_ + bitmap.height > kPageSize) startPage();
        page_->write(x_, y_, bitmap);
        rowHeight_ = std::max(rowHeight_, bitmap.height);
        return {page_, {Vec2{std::exchange(x_, x_ + bitmap.width), y_}, Size{bitmap.width, bitmap.height}}};
    }

    // Every sixth page start empties the cache, so the atlas lets go of its old pages and glyphs
    // still needed are rendered again.
    void startPage() {
        // Labels hold the pages that they show, so forgetting them all harms nothing.
        if (++pages_ % kMostPages == 0) glyphs_.clear();
        page_ = makeRef<Texture>(
            Bitmap{kPageSize, kPageSize, std::vector<Color>(size_t{kPageSize} * kPageSize, colors::kClear)});
        x_ = y_ = rowHeight_ = 0;
    }

    TTF_Font* face_ = openFace();
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
    RefPtr<Texture> page_;
    int pages_ = 0;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

bool isControl(char32_t character) {
    return character < U' ';
}

// Closing punctuation never starts a line. Otherwise a line may break after a space or on either
// side of an ideograph.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (std::u32string_view(U"，。！？、；：）”》").find(after) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How many characters of a paragraph go on its first line: at least one.
size_t firstLineLength(std::u32string_view text, float size, float maxWidth) {
    float used = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        used += advance(text[i], size);
        // Spaces may hang over the edge. With characters 10 wide and a limit of 45, "ab cd"
        // overflows at "d" and breaks after the space, at 3. A word with no break before the
        // overflow is cut at the character that overflows.
        if (used > maxWidth && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::u32string decode(std::string_view utf8) {
    // The padding turns a cut-off last character into a bad one, which is replaced like any other.
    const std::string padded = std::string(utf8) + "   ";
    std::u32string text = utf8::utf8to32(utf8::replace_invalid(padded));
    // Takes off the three padding spaces: "A" and a lone lead byte become "A", the replacement
    // character and three spaces, of which two characters remain.
    text.resize(text.size() - 3);
    return text;
}

std::string encode(std::u32string_view text) {
    return utf8::utf32to8(text);
}

// Each character is measured once at kMeasuringSize and then scaled: 128 units at size 20 give 10.
// Without a font, or when the lookup fails, the preset half of the size stands.
float advance(char32_t character, float size) {
    static TTF_Font* const face = openFace();
    static auto* const advances = new std::unordered_map<char32_t, int>;
    if (isControl(character)) return 0;
    const auto [entry, added] = advances->try_emplace(character, kMeasuringSize / 2);
    if (added && face)
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return entry->second * size / kMeasuringSize;
}

float width(std::u32string_view line, float size) {
    float sum = 0;
    for (const char32_t character : line) sum += advance(character, size);
    return sum;
}

float lineHeight(float size) {
    return std::ceil(size * kLineHeight);
}

// The lines are views into the text, which must outlive them. An empty text gives one empty line,
// and a line feed at the end adds another.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float size, float maxWidth) {
    // A label as wide as its own text must not wrap over a rounding error.
    constexpr float kSlack = 0.01f;
    std::vector<std::u32string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        std::u32string_view rest = text.substr(start, text.find(U'\n', start) - start);
        start += rest.size() + 1;
        do {
            auto line =
                rest.substr(0, maxWidth > 0 ? firstLineLength(rest, size, maxWidth + kSlack) : rest.size());
            rest.remove_prefix(line.size());
            while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
            // Only a line broken by width loses its trailing spaces; the last line of a paragraph
            // keeps them.
            lines.push_back(line);
        } while (!rest.empty());
    }
    return lines;
}

// Size 20 is rendered at 40 pixels and its box scaled by 0.5; size 150 would need 300, so it is
// rendered at 200 and scaled by 0.75. The scaling works on a copy and leaves the cached glyph in
// pixels.
Glyph glyph(char32_t character, float size, bool outlined) {
    static auto* const atlas = new Atlas;
    if (isControl(character)) return {};
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(size) * kOversampling), 2, kLargestPixelSize);
    Glyph result = atlas->find(character, pixelSize, outlined);
    const float scale = size / pixelSize;
    result.box = {result.box.origin() * scale, {result.box.width * scale, result.box.height * scale}};
    return result;
}

}  // namespace engine::font
