/*
 * Turns one chat message into a rich-text block whose elements are pushed in reading order:
 * channel label, spacer, date, line break, speakers, content and a rule picture.
 * getRichTextFromInfo drives the order and runs the layout once everything is in. The speakers
 * depend on whether the sender's id is the player's own; the other party becomes a touchable label
 * that hands its siliaoBean to the caller's listener. The content is split into words and face
 * pictures, each of which becomes one element.
 */
#include "social/chat/ChatLine.h"

#include "kit/Screen.h"
#include "social/PlayerPopup.h"
#include "util/ChatText.h"
#include "util/TimeUtils.h"

namespace tarno::ChatLine {
namespace {

using namespace MyRich;
using Message = chatMessageReviveInfo;

namespace Tag {
// The values run from Content at 0 to Name at 5, jump to Rule at 7 and go on to WhisperEnd at 10.
enum : int { Content, Channel, Spacer, Break, Date, Name, Rule = 7, Joint, Me, WhisperEnd };
}

constexpr Size kArea{800, 100};
constexpr float kFontSize = 20;
constexpr int kSpacerWidth = 10, kSpacerHeight = 30;
constexpr Color kDateColor{255, 0, 255}, kNameColor{0, 255, 255};
/// Ahead of the list, but behind the popup and the dialogs that may cover a name.
constexpr int kNamePriority = -1;

MyRichElement* words(std::string text, int tag, Color color = colors::kWhite) {
    return MyRichElementText::create(std::move(text), tag, kDefaultFont, kFontSize, color);
}

MyRichElement* channelLabel(int channel) {
    const auto label = [](Text text, Color color) { return words(textOf(text), Tag::Channel, color); };
    switch (channel) {
        case Message::kGeneral: return label(Text::ChannelGeneral, {201, 52, 5});
        case Message::kWorld: return label(Text::ChannelWorld, {201, 52, 5});
        case Message::kGuild: return label(Text::ChannelGuild, {0, 255, 0});
        case Message::kPrivate: return label(Text::ChannelPrivate, {247, 12, 207});
        // A type outside the four channels still gets a label: the world channel's words in a
        // colour of their own.
        default: return label(Text::ChannelWorld, {230, 89, 18});
    }
}

MyRichElement* tappableName(int userId, const std::string& name, const NameListener& onName) {
    const RefPtr<siliaoBean> named = makePartner(userId, name);
    Label* label = Label::create(named->getName(), kFontSize, kNameColor);
    label->setName("speaker");
    TouchTextNode* element = TouchTextNode::create(Tag::Name, label);
    // The callback keeps its own copies of the listener and the counted pointer, so the bean
    // outlives this function and is still there when the name is tapped later.
    element->setTouchCallback([named, onName](Node& node) { onName(node, *named); });
    element->getNode()->setTouchPriority(kNamePriority);
    return element;
}

// With the player as user 7, a private message from 7 to 9 reads "me, whisper to, name of 9", and
// one from 9 to 7 reads "name of 9, whisper to, me". In the other channels only the sender is
// named.
void addSpeakers(MyRichText& line, const Message& message, const NameListener& onName) {
    const bool own = message.getSendId() == player().getUserId();
    const auto me = [] { return words(textOf(Text::Me), Tag::Me, kNameColor); };
    const auto other = [&] {
        // The id switches to the receiver for the player's own messages but the name does not,
        // because ChatSystem::sendTyped files the partner's name as the sender name of an outgoing
        // private message.
        return tappableName(own ? message.getReceiverId() : message.getSendId(), message.getSenderName(),
                            onName);
    };
    line.pushBackElement(own ? me() : other());
    if (message.getType() == Message::kPrivate) {
        line.pushBackElement(words(textOf(Text::WhisperTo), Tag::Joint));
        line.pushBackElement(own ? other() : me());
        line.pushBackElement(words(formatText("%s : ", Text::WhisperEnd), Tag::WhisperEnd));
    } else if (message.getType() >= Message::kGeneral && message.getType() <= Message::kGuild) {
        line.pushBackElement(words(" : ", Tag::Joint));
    }
}

}  // namespace

MyRichText* getRichTextFromInfo(const Message& message, const NameListener& onName) {
    MyRichText* line = MyRichText::create();
    line->setRichAreaSize(kArea);
    line->pushBackElement(channelLabel(message.getType()));
    line->pushBackElement(MyRichElementBlank::create(Tag::Spacer, kSpacerWidth, kSpacerHeight));
    line->pushBackElement(words(TimeUtils::get_time_now(), Tag::Date, kDateColor));
    line->pushBackElement(MyRichElementNewLine::create(Tag::Break));
    addSpeakers(*line, message, onName);
    for (MyRichElement* element : getElementsFromText(message.getChatContent()))
        line->pushBackElement(element);
    line->pushBackElement(MyRichElementImage::create("mail/pic_line.png", Tag::Rule));
    line->formatText();
    // The 800 by 100 area only served the layout; taking the shown size makes the block as tall as
    // its text.
    line->setRichAreaSize(line->getShowSize());
    return line;
}

RefVector<MyRichElement> getElementsFromText(std::string_view text) {
    RefVector<MyRichElement> elements;
    for (const ChatText::Piece& piece : ChatText::split(text)) {
        elements.emplace_back(
            piece.face ? MyRichElementImage::create(ChatText::facePicture(*piece.face), Tag::Content)
                       : words(piece.words, Tag::Content));
    }
    return elements;
}

}  // namespace tarno::ChatLine
