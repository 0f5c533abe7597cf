/*
 * Lays out a list of rich text elements as labels, sprites and custom nodes, either wrapped to an
 * area or in one line. Changes to the list just mark the layout as dirty, and `visit` rebuilds it
 * before drawing, so several edits cost one layout. `formatText` collects nodes into `lines_`,
 * splitting runs of text where the width left in `remainingWidth_` is used up, and
 * `formarRenderers` then places them in the container. The lines are working data and are emptied
 * afterwards.
 */
#include "ui/MyRichText.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <bit>

#include "data/Text.h"

namespace tarno::MyRich {
namespace {

using Type = MyRichElement::Type;

constexpr int kWidestBlank = 100;

// The blank is made of real characters at opacity 0, so it is measured and wrapped like text. A
// width of 200 is cut to 100, and one of 0 or less gives an empty text.
MyRichElementText* textOfBlank(const MyRichElementBlank& blank) {
    std::string text;
    for (int i = 0; i < std::min(blank.getWidth(), kWidestBlank); ++i) text += textOf(Text::Me);
    return MyRichElementText::create(text, blank.getTag(), kDefaultFont, blank.getHeight(), colors::kWhite,
                                     0);
}

/// A text or a blank as a run of text; null for any other element.
const MyRichElementText* asRun(const MyRichElement& element) {
    if (element.getType() == Type::Blank) return textOfBlank(static_cast<const MyRichElementBlank&>(element));
    return dynamic_cast<const MyRichElementText*>(&element);
}

/// A line feed would make a label taller than its line.
std::u32string charactersOf(const MyRichElementText& run) {
    std::u32string characters = font::decode(run.getText());
    std::replace(characters.begin(), characters.end(), U'\n', U' ');
    return characters;
}

Label* labelOf(const MyRichElementText& run, std::u32string_view characters) {
    Label* label = Label::create(font::encode(characters), run.getFontSize(), run.getColor());
    label->setOpacity(run.getOpacity());
    return label;
}

/// The element in one piece; null for a line break.
Node* nodeOf(const MyRichElement& element) {
    if (const auto* run = asRun(element)) return labelOf(*run, charactersOf(*run));
    if (const auto* image = dynamic_cast<const MyRichElementImage*>(&element))
        return Sprite::create(image->getImgPath());
    const auto* custom = dynamic_cast<const MyRichElementCustomNode*>(&element);
    return custom ? custom->getNode() : nullptr;
}

// With room for 50 and characters 20 wide the answer is 2. Room already used up gives 0.
size_t charactersThatFit(std::u32string_view text, float fontSize, float room) {
    size_t count = 0;
    while (count < text.size() && (room -= font::advance(text[count], fontSize)) >= 0) ++count;
    return count;
}

// Characters from 0x2E80 on, such as Chinese ones, belong to no word, so a line may be cut before
// each of them.
bool isWordCharacter(char32_t character) {
    constexpr char32_t kFirstIdeograph = 0x2E80;
    return character != U' ' && character < kFirstIdeograph;
}

/// Moves a cut out of the middle of a word, and past a space. A run of one word is cut where it is, and so
/// is a word that has a whole line to itself.
size_t cutBetweenWords(std::u32string_view text, size_t cut, bool lineIsEmpty) {
    // `cut` is the first character that does not fit. A space there stays on the line it ends, so
    // that the next one does not begin with it; the result may then equal the length of the text.
    if (text[cut] == U' ') return cut + 1;
    if (!isWordCharacter(text[cut])) return cut;
    size_t wordStart = cut;
    while (wordStart > 0 && isWordCharacter(text[wordStart - 1])) --wordStart;
    // In "hello world" a cut at 8 goes back to 6, the start of "world". If the word opens the run,
    // the cut becomes 0 and the whole run moves to the next line, provided this one already holds
    // something.
    const bool movable = wordStart > 0 || (!lineIsEmpty && text.find(U' ') != text.npos);
    return movable ? wordStart : cut;
}

float heightOf(const std::vector<Node*>& line) {
    float height = 0;
    for (const Node* node : line) height = std::max(height, node->getSize().height);
    return height;
}

}  // namespace

MyRichText::MyRichText() : container_(add(Node::create())) {
    setSizeFollowsContent(false);
    setFadesChildren(true);
}

MyRichText* MyRichText::clone() const {
    MyRichText* twin = create();
    for (const auto& element : elements_) twin->pushBackElement(element->cloneElement());
    twin->setSizeFollowsContent(oneLine_);
    twin->setRichAreaSize(area_);
    return twin;
}

void MyRichText::insertElement(MyRichElement* element, size_t index) {
    // The markup readers give null for an item of unknown kind.
    if (!element) return;
    // An index past the end appends.
    elements_.emplace(elements_.begin() + std::min(index, elements_.size()), element);
    dirty_ = true;
}

void MyRichText::removeElement(int index) {
    if (index < 0 || index >= std::ssize(elements_)) return;
    elements_.erase(elements_.begin() + index);
    dirty_ = true;
}

void MyRichText::removeElement(MyRichElement* element) {
    // An element that is not in the list gives an index equal to its size, which the other
    // overload refuses.
    removeElement(
        static_cast<int>(std::find(elements_.begin(), elements_.end(), element) - elements_.begin()));
}

// Tags need not be unique; the first match in order wins.
MyRichElement* MyRichText::getChildElementByTag(int tag) const {
    for (MyRichElement* element : elements_) {
        if (element->getTag() == tag) return element;
    }
    return nullptr;
}

void MyRichText::setRichAreaSize(Size size) {
    // In one line the size follows from the content, so the area must not overwrite it.
    if (!oneLine_) Node::setSize(size);  // NOLINT(bugprone-parent-virtual-call): the area, not the text
    setAreaSize(size);
}

// Elements are joined without separators; blanks, pictures and line breaks add nothing.
std::string MyRichText::getText() const {
    std::string text;
    for (const auto& element : elements_) {
        if (const auto* run = dynamic_cast<MyRichElementText*>(element.get())) text += run->getText();
        if (const auto* name = dynamic_cast<TouchTextNode*>(element.get())) text += name->getText();
    }
    return text;
}

void MyRichText::contentChanged() {
    if (std::exchange(oneLine_, sizeFollowsContent()) == oneLine_) return;
    dirty_ = true;
    // The one-line layout had set the node to the size of its content, so wrapping needs the
    // area's width back. An area not yet set is passed over.
    if (!oneLine_ && area_ != Size{})
        Node::setSize(area_);  // NOLINT(bugprone-parent-virtual-call): the area, not the text
}

void MyRichText::visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) {
    // Done before the base class draws, so that the new children appear in the same frame.
    if (isDrawn()) formatText();
    Widget::visit(renderer, parentSpace, inheritedOpacity);
}

void MyRichText::formatText() {
    if (!std::exchange(dirty_, false)) return;
    setAnchor(oneLine_ ? anchors::kCenter : anchors::kTopLeft);
    // Custom nodes are reused from one layout to the next, so they must leave the container before
    // they are added again.
    container_->removeAllChildren();
    // The code below appends to `lines_.back()`, so a first line must exist.
    addNewLine();
    for (const auto& element : elements_) {
        if (!oneLine_) {
            wrap(*element);
        } else if (Node* node = nodeOf(*element)) {
            // Here pictures and custom nodes take the element's colour and opacity too; when
            // wrapped they keep their own.
            node->setColor(element->getColor());
            node->setOpacity(element->getOpacity());
            // The tag is the node's position in the line, replacing any it had.
            node->setTag(static_cast<int>(lines_.back().size()));
            lines_.back().push_back(node);
        }
    }
    formarRenderers();
    lines_.clear();
}

void MyRichText::addNewLine() {
    remainingWidth_ = getSize().width;
    lines_.emplace_back();
}

void MyRichText::wrap(const MyRichElement& element) {
    if (element.getType() == Type::NewLine) {
        addNewLine();
    } else if (const auto* run = asRun(element)) {
        handleTextRenderer(*run);
    } else if (Node* node = nodeOf(element)) {
        handleCustomRenderer(node);
    }
}

void MyRichText::handleTextRenderer(const MyRichElementText& run) {
    const std::u32string characters = charactersOf(run);
    const bool wellFormed = utf8::is_valid(run.getText());
    std::u32string_view rest = characters;
    // Each pass fills one line and goes on with the rest. With room for 8 equally wide characters,
    // "hello world" gives "hello " and then "world".
    for (size_t cut; (cut = charactersThatFit(rest, run.getFontSize(), remainingWidth_)) < rest.size();) {
        const bool lineIsEmpty = lines_.back().empty();
        // Malformed text is not searched for words: it moves whole to a fresh line and is there
        // cut by width alone.
        cut = wellFormed || lineIsEmpty ? cutBetweenWords(rest, cut, lineIsEmpty) : 0;
        // However narrow the area, each line takes at least one character.
        if (lineIsEmpty) cut = std::max<size_t>(cut, 1);
        // Just a closing space did not fit, so the rest goes out as the last piece below.
        if (cut == rest.size()) break;
        // A cut of 0 adds no label; the next pass meets an empty line and takes at least one
        // character, so the loop ends.
        if (cut > 0) lines_.back().push_back(labelOf(run, rest.substr(0, cut)));
        rest.remove_prefix(cut);
        addNewLine();
    }
    Label* last = labelOf(run, rest);
    remainingWidth_ -= last->getSize().width;
    lines_.back().push_back(last);
}

void MyRichText::handleCustomRenderer(Node* node) {
    // A node cannot be split, so one wider than the area sticks out of it.
    if (node->getSize().width > remainingWidth_) addNewLine();
    remainingWidth_ -= node->getSize().width;
    lines_.back().push_back(node);
}

void MyRichText::formarRenderers() {
    Vec2 pen;
    float height = 0;
    for (const Line& line : lines_) {
        height += heightOf(line);
        pen = {0, pen.y - heightOf(line) - (oneLine_ ? 0 : verticalSpace_)};
        for (Node* node : line) {
            container_->add(node, pen, 1)->setAnchor(anchors::kBottomLeft);
            pen.x += node->getSize().width;
        }
    }
    if (oneLine_) {
        Node::setSize({pen.x, height});  // NOLINT(bugprone-parent-virtual-call): the area, not the text
    } else {
        laidOutHeight_ = std::max(laidOutHeight_, height);
    }
}

// Start and count are in characters, not bytes. The leading ones of a first byte tell the length
// of its sequence, none meaning one byte. A start past the end gives an empty string, as does a
// byte met on the way that cannot begin a sequence.
std::string utf8Substring(std::string_view text, size_t start, size_t count) {
    size_t from = text.size();
    size_t at = 0;
    // Subtracting, rather than adding start and count, keeps a huge count from overflowing.
    for (size_t index = 0; at < text.size() && (index < start || index - start < count); ++index) {
        if (index == start) from = at;
        constexpr int kLongestSequence = 4;
        const int leadingOnes = std::countl_one(static_cast<unsigned char>(text[at]));
        if (leadingOnes == 1 || leadingOnes > kLongestSequence) return {};
        at += std::max(leadingOnes, 1);
    }
    return from < at ? std::string(text.substr(from, at - from)) : std::string();
}

}  // namespace tarno::MyRich
