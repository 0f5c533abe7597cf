// The three markups from which a rich text can be built. Announcements come from the network, so every
// number in them is bounded.

#include <algorithm>

#include "data/ConfigFromXml.h"
#include "ui/MyRichText.h"
#include "util/Numbers.h"
#include "util/TextUtils.h"

namespace tarno::MyRich {
namespace {

constexpr int kDefaultFontSize = 20;
constexpr int kLargestFontSize = 72;
constexpr int kMostBreaksInARow = 20;
constexpr size_t kMostElements = 1000;
constexpr size_t kMostTextBytes = 32768;
constexpr int kFull = colors::kWhite.a;

namespace Record {
// The kinds of an announcement record. They are numbered apart from the pieces below: 2 is a blank
// here but an image there.
enum : int { Text = 1, Blank, Breaks };
}
namespace Piece {
enum : int { Text = 1, Image, NewLine, Blank };
}

/// The fields of a list; a missing one reads as empty, or 0.
class Fields {
public:
    Fields(std::string_view text, std::string_view delimiter) : fields_(split(text, delimiter)) {}

    std::string text(size_t index) const { return index < fields_.size() ? fields_[index] : ""; }
    int number(size_t index) const { return leadingInt(text(index)); }
    // Clamped before the cast, which alone would wrap 300 round to 44.
    uint8_t byte(size_t index) const { return static_cast<uint8_t>(std::clamp(number(index), 0, kFull)); }

private:
    std::vector<std::string> fields_;
};

// Only an empty text means white. In any other a missing channel reads as 0, so "255" alone is
// pure red.
Color colorOf(std::string_view text, std::string_view delimiter) {
    if (text.empty()) return colors::kWhite;
    const Fields channels(text, delimiter);
    return {channels.byte(0), channels.byte(1), channels.byte(2)};
}

// Zero, a negative or a missing size gives 20, and 100 is cut to 72.
int fontSizeOf(int given) {
    return given > 0 ? std::min(given, kLargestFontSize) : kDefaultFontSize;
}

// The type field holds a kind and, for blanks and breaks, an amount: "2,5" is a blank five
// characters wide and "3,2" is two line breaks. A record of another kind adds nothing.
void addRecord(MyRichText& rich, const gonggaoRichtextConfig& record) {
    const Fields type(record.getType(), ",");
    const int tag = record.getId();
    const int fontSize = fontSizeOf(record.getFontSize());
    if (type.number(0) == Record::Text) {
        rich.pushBackElement(MyRichElementText::create(record.getText(), tag, kDefaultFont, fontSize,
                                                       colorOf(record.getColor(), ",")));
    } else if (type.number(0) == Record::Blank) {
        rich.pushBackElement(MyRichElementBlank::create(tag, type.number(1), fontSize));
    } else if (type.number(0) == Record::Breaks) {
        for (int i = 0; i < std::min(type.number(1), kMostBreaksInARow); ++i) {
            // An empty line has no height in the layout, so an invisible character goes before the
            // break to give it one.
            rich.pushBackElement(MyRichElementBlank::create(tag, 1, kDefaultFontSize));
            rich.pushBackElement(MyRichElementNewLine::create(tag));
        }
    }
}

// Reads kind, tag, then what the kind needs; a text looks like "1,7,Hello,255,255'0'0,24". Colour
// channels are parted by apostrophes because commas already part the fields. A missing opacity
// reads as 0, which makes a text invisible. An unknown kind gives null.
MyRichElement* elementOfLongItem(const Fields& item) {
    const int tag = item.number(1);
    switch (item.number(0)) {
        case Piece::Text:
            return MyRichElementText::create(item.text(2), tag, kDefaultFont, fontSizeOf(item.number(5)),
                                             colorOf(item.text(4), "'"), item.byte(3));
        case Piece::Image: return MyRichElementImage::create(item.text(2), tag, colors::kWhite, item.byte(3));
        case Piece::NewLine: return MyRichElementNewLine::create(tag);
        case Piece::Blank: return MyRichElementBlank::create(tag, item.number(2), fontSizeOf(item.number(3)));
        default: return nullptr;
    }
}

// The short form drops the opacity, and for texts and blanks the tag too, which becomes 0:
// "1,Hello,0'255'0,24". The fields stand at other places than in the long form, so the two cannot
// be swapped.
MyRichElement* elementOfShortItem(const Fields& item) {
    switch (item.number(0)) {
        case Piece::Text:
            return MyRichElementText::create(item.text(1), 0, kDefaultFont, fontSizeOf(item.number(3)),
                                             colorOf(item.text(2), "'"));
        case Piece::Image: return MyRichElementImage::create(item.text(2), item.number(1), colors::kWhite, 0);
        case Piece::NewLine: return MyRichElementNewLine::create(item.number(1));
        case Piece::Blank: return MyRichElementBlank::create(0, item.number(1), fontSizeOf(item.number(2)));
        default: return nullptr;
    }
}

// Items are parted by semicolons and fields by commas, with no escape for either, so a text
// containing one is cut there. The elements are added to those `rich` already has.
void fill(MyRichText& rich, Size area, const std::string& markup,
          MyRichElement* (*elementOf)(const Fields&)) {
    rich.setSizeFollowsContent(false);
    rich.setRichAreaSize(area);
    for (const std::string& item : split(markup, ";")) rich.pushBackElement(elementOf(Fields(item, ",")));
}

}  // namespace

MyRichText* MyRichText::createWithXmlFile(Size area, const std::string& source, int sourceKind) {
    MyRichText* rich = create();
    return rich->initWithXmlFile(area, source, sourceKind) ? rich : nullptr;
}

// Fails before it changes anything if the records cannot be had.
bool MyRichText::initWithXmlFile(Size area, const std::string& source, int sourceKind) {
    const auto records = ConfigFromXml::getGonggaoXmlConfig(source, sourceKind);
    if (!records) return false;
    setSizeFollowsContent(false);
    setRichAreaSize(area);
    size_t textBytes = 0;
    // Ids must run from 1 without a gap: after 1, 2 and 4 the last is not reached. The element
    // limit is tested between records, so one record of breaks may still pass it by up to 39.
    for (int id = 1; records->contains(id) && elements_.size() < kMostElements; ++id) {
        textBytes += records->get(id)->getText().size();
        // The record that crosses the limit is left out whole, and reading ends there.
        if (textBytes > kMostTextBytes) break;
        addRecord(*this, *records->get(id));
    }
    return true;
}

// Despite the name, `markup` is the text itself, in the short form; `initWithFile` takes the long
// form.
MyRichText* MyRichText::createWithFile(Size area, const std::string& markup) {
    MyRichText* rich = create();
    fill(*rich, area, markup, elementOfShortItem);
    return rich;
}

bool MyRichText::initWithFile(Size area, const std::string& markup) {
    fill(*this, area, markup, elementOfLongItem);
    return true;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    return TextUtils::split(text, delimiter);
}

}  // namespace tarno::MyRich
