#pragma once

#include "ui/MyRichText.h"
#include "user/userChatInfoManager.h"

/// Turns chat messages into rich text.
namespace tarno::ChatLine {

/// Takes the name's node and the player whom it stands for.
using NameListener = std::function<void(Node& name, siliaoBean& player)>;

/// The channel and today's date, then who speaks and what is said, over a rule; laid out and sized to fit.
MyRich::MyRichText* getRichTextFromInfo(const chatMessageReviveInfo& message, const NameListener& onName);

/// The words and emoticons of a message.
RefVector<MyRich::MyRichElement> getElementsFromText(std::string_view text);

}  // namespace tarno::ChatLine
