/*
 * Runs the chat screen by keeping a capped message queue for each channel and building rich-text
 * lines only for the channel on show. Stored messages enter through keep, while received and sent
 * ones pass through show, which also copies them to the general channel; showNewLines then turns
 * whatever is still unshown into lines. World and private messages appear before the server
 * answers and wait in unsettled_, where each reply settles the oldest one of its request. setState
 * switches channel, input box and list together, and needs the list pointers that initView sets
 * first.
 */
#include "social/chat/ChatSystem.h"

#include "data/ConfigUtils.h"
#include "data/ErrorCode.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TextField.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "social/PlayerPopup.h"
#include "social/chat/ChatLine.h"
#include "social/chat/chatFaceSelectDlg.h"
#include "util/ChatText.h"

namespace tarno {
namespace {

/// The widgets of one channel.
struct Tab {
    int channel;
    const char* button;
    const char* list;
};

constexpr Tab kTabs[] = {
    {chatMessageReviveInfo::kGeneral, "zonghe_btn", "ListView_zonghe"},
    {chatMessageReviveInfo::kWorld, "shijie_btn", "ListView_world"},
    {chatMessageReviveInfo::kGuild, "bangpai_btn", "ListView_bangpai"},
    {chatMessageReviveInfo::kPrivate, "siliao_btn", "ListView_siliao"},
};

constexpr size_t kMostLines = 200;
constexpr size_t kMostTyped = 50;
/// Too small to read, so the box fits its text to its own height.
constexpr float kBoxFontSize = 2;
constexpr size_t kMostBytesBeforeFace = 46;
constexpr float kSendWaitSeconds = 10;
constexpr float kScrollSeconds = 0.2f;
constexpr float kPopupDrop = 57;
constexpr int kBoxPriority = -1;
constexpr int kFacesTag = 101, kFacesZ = 15;

}  // namespace

// Uses keep rather than show, so each stored message goes to one channel and the general one
// receives just what the store lists for it.
void ChatSystem::initData() {
    userChatInfoManager& store = *userChatInfoManager::getInstance();
    for (Message* message : store.getChatInfoZongheArr()) keep(Message::kGeneral, message);
    for (Message* message : store.getChatInfoWorldArr()) keep(Message::kWorld, message);
    for (Message* message : store.getChatInfoSiLiaoArr()) keep(Message::kPrivate, message);
}

void ChatSystem::initView() {
    loadLayout("chat_system.csb");
    const auto click = [this](Widget& sender) { OnbUttonClick(sender); };
    for (const Tab& tab : kTabs) {
        // Every channel needs its list before setState runs below, since showNewLines adds lines
        // through this pointer.
        channel(tab.channel).list = &widget<ListView>(tab.list);
        whenTappedTell(widget(tab.button), click);
    }
    for (const char* button : {"close_btn", "send_btn", "biaoqing_btn"})
        whenTappedTell(widget(button), click);
    publicBox_ = addInputBox("input_bg", "publicBox");
    privateBox_ = addInputBox("input_2_content_bg", "privateBox");
    initPopupPanel();
    onReply<Message>(Msg::ChatMessage, [this](Message& message) {
        show(&message);
        // The sender of a private message becomes the partner, so what is sent next from the
        // private tab goes to the latest writer.
        if (message.getType() == Message::kPrivate)
            setPartner(makePartner(message.getSendId(), message.getSenderName()));
    });
    // partner_ already holds the constructor's argument; this call is there to write the name
    // label, which gets a single space when there is no partner.
    setPartner(partner_);
    setState(partner_ ? Message::kPrivate : Message::kGeneral);
}

void ChatSystem::initPopupPanel() {
    popup_ = PlayerPopup::create(*this);
    popup_->offerLook("btn_1");
    popup_->offerDuel("btn_2", FightKind::ChatDuel);
    popup_->offer("btn_3", [this](siliaoBean& player) {
        setPartner(&player);
        setState(Message::kPrivate);
        popup_->close();
    });
    popup_->offerAddFriend("btn_4");
}

EditBox* ChatSystem::addInputBox(std::string_view background, std::string name) {
    const Rect area = UIUtils::computeBoxForUIWidget(&widget(background));
    EditBox* box = add(EditBox::create(Size{area.width, area.height}), area.origin());
    box->setName(std::move(name));
    // The position passed above is the area's origin, so the box must hang from its bottom left
    // corner to cover the background.
    box->setAnchor(anchors::kBottomLeft);
    box->setMaxLength(kMostTyped);
    box->setFontSize(kBoxFontSize);
    box->setTouchPriority(kBoxPriority);
    box->setOnEdit([this](TextField& edited, TextField::Event event) {
        switch (event) {
            case TextField::Event::Began: return editBoxEditingDidBegin(edited);
            case TextField::Event::Ended: return editBoxEditingDidEnd(edited);
            case TextField::Event::Changed: return editBoxTextChanged(edited);
            case TextField::Event::Return: return editBoxReturn(edited);
        }
    });
    return box;
}

// Tells the buttons apart by widget name, so the names here and in kTabs have to match those in
// the layout.
void ChatSystem::OnbUttonClick(Widget& sender) {
    const std::string& name = sender.getName();
    if (name == "close_btn") return goTo(MainScene::scene());
    if (name == "send_btn") return sendTyped();
    if (name == "biaoqing_btn") return openFaces();
    for (const Tab& tab : kTabs) {
        if (name == tab.button) return setState(tab.channel);
    }
}

void ChatSystem::editBoxEditingDidBegin(TextField&) {
    closeFaces();
}

void ChatSystem::editBoxEditingDidEnd(TextField& box) {
    MyLog::d("chat input %s: editing ended", box.getName());
}

void ChatSystem::editBoxTextChanged(TextField& box) {
    MyLog::d("chat input %s: text changed", box.getName());
}

void ChatSystem::receiveMsg(ResponseResult& result) {
    if (result.getAction() != Msg::PrivateChat && result.getAction() != Msg::WorldChat)
        return TopLayer::receiveMsg(result);
    MyLog::d("send message has return");
    // The reply to a private message never has a record, and the error table's text for success is empty.
    if (result.getAction() == Msg::PrivateChat) return settle(Msg::PrivateChat, result.getErrorMsg());
    // The reply to a world message is one number without a status: a refusal is any but that of success.
    const auto* answer = dynamic_cast<const KavInteger*>(result.getResult());
    // A result that is not a number carries its refusal in the error message instead.
    if (!answer) return settle(Msg::WorldChat, result.getErrorMsg());
    // An empty text means accepted to settle. Every other number gives the one text for
    // NotAllowed, whatever its value.
    settle(Msg::WorldChat,
           answer->getValue() == ErrorCode::Success ? "" : ConfigUtils::getErrorInfo(ErrorCode::NotAllowed));
}

void ChatSystem::setState(int number) {
    current_ = number;
    for (const Tab& tab : kTabs) {
        // The button of the open channel is disabled, so it cannot be tapped again while its list
        // is on show.
        setUsable(widget(tab.button), tab.channel != number);
        setShown(tab.list, tab.channel == number);
    }
    const bool isPrivate = number == Message::kPrivate;
    setShown("Panel_input_1", !isPrivate);
    setShown("Panel_input_2", isPrivate);
    publicBox_->setShown(!isPrivate);
    privateBox_->setShown(isPrivate);
    // Comes last because it reads current_; messages that arrived while another channel was open
    // get their lines now.
    showNewLines();
}

void ChatSystem::setPartner(siliaoBean* partner) {
    partner_ = partner;
    setText("Label_chater", partner ? partner->getName() : " ");
}

// Keeps unshown no larger than the queue. With 200 messages of which 3 are unshown, one more drops
// the oldest and makes 4 unshown; with all 200 unshown the count stays at 200, because the dropped
// message was itself one of them.
void ChatSystem::keep(int number, Message* message) {
    Channel& kept = channel(number);
    kept.messages.emplace_back(message);
    if (kept.messages.size() > kMostLines) kept.messages.pop_front();
    kept.unshown = std::min(kept.unshown + 1, kMostLines);
}

void ChatSystem::show(Message* message) {
    const int number = message->getType();
    // channel() indexes an array with at(), which throws for a number outside it, so unknown types
    // stop here.
    if (number < Message::kGeneral || number > Message::kPrivate) return;
    keep(number, message);
    // A general message is already in that queue and would otherwise appear twice.
    if (number != Message::kGeneral) keep(Message::kGeneral, message);
    // Whichever call of showNewLines comes first builds all waiting lines; a later one finds the
    // count at zero and returns, so extra calls do no harm.
    scheduleOnce("lines", 0, [this] { showNewLines(); });
}

void ChatSystem::showNewLines() {
    Channel& shown = channel(current_);
    // Set before the early return, because settle can leave a channel empty with nothing left to
    // show.
    setShown("emptyPanel", shown.messages.empty());
    if (shown.unshown == 0) return;
    const auto onName = [this](Node& name, siliaoBean& player) { showPopPanel(name, player); };
    // Counts down from the oldest unshown message: with 5 messages and 2 unshown, it takes end -
    // 2, the fourth, and then end - 1, the fifth.
    for (; shown.unshown > 0; --shown.unshown)
        shown.list->addChild(ChatLine::getRichTextFromInfo(**(shown.messages.end() - shown.unshown), onName));
    // Trims the list as keep trims the queue: 200 old lines and 3 new ones make 203, so the first
    // three go.
    while (shown.list->getChildren().size() > kMostLines)
        shown.list->getChildren().front()->removeFromParent();
    shown.list->refresh();
    shown.list->scrollToBottom(kScrollSeconds);
}

void ChatSystem::showPopPanel(Node& name, siliaoBean& player) {
    const Rect box = name.getWorldBox();
    popup_->open(&player, {box.right(), box.y - kPopupDrop});
}

void ChatSystem::openFaces() {
    // The tag marks the one picker that may be open; a second tap on the button changes nothing.
    if (getChildByTag(kFacesTag)) return;
    chatFaceSelectDlg* faces = chatFaceSelectDlg::create();
    faces->setSelectedCallback([this](int code) { selectedFaceCallBack(code); });
    addChild(faces, kFacesZ, kFacesTag);
}

void ChatSystem::closeFaces() {
    removeChildByTag(kFacesTag);
}

void ChatSystem::selectedFaceCallBack(int code) {
    const std::string typed = currentBox().getText();
    // Counts bytes, not characters: a text of 46 bytes still takes an emoticon, and one of 47 is
    // left as it is.
    if (typed.size() <= kMostBytesBeforeFace) currentBox().setText(ChatText::withFace(typed, code));
}

void ChatSystem::sendTyped() {
    const bool isPrivate = current_ == Message::kPrivate;
    // Without a partner, or during the wait, the tap is dropped before it can start a new wait.
    if ((isPrivate && !partner_) || !ready_) return;
    ready_ = false;
    // The wait ends by time alone, whether or not the server has answered.
    scheduleOnce(kSendWaitSeconds, [this] { sendColdTime(); });
    if (currentBox().getText().empty()) return;
    closeFaces();

    Message* message = Message::create();
    message->setType(current_);
    message->setSendId(player().getUserId());
    message->setChatContent(currentBox().getText());
    if (isPrivate) {
        // The sender name holds the other party's name, which ChatLine shows beside the receiver's
        // id when the message is the player's own.
        message->setSenderName(partner_->getName());
        message->setReceiverId(partner_->getUserId());
    }
    sendMsg(message);
}

// Files and shows the message at once, ahead of the server's answer; settle takes it back on a
// refusal. The queue's key must be the action under which receiveMsg gets the reply.
void ChatSystem::sendMsg(Message* message) {
    userChatInfoManager::getInstance()->file(message);
    show(message);
    if (message->getType() == Message::kPrivate) {
        send(ServerMessageSender::sendSiLiaoInfoMessage, message->getReceiverId(), message->getChatContent());
        unsettled_[Msg::PrivateChat].emplace_back(message);
    } else if (message->getType() != Message::kGuild) {
        // General and world messages share this request, and therefore one queue of unanswered
        // messages.
        send(ServerMessageSender::sendWorldChatInfoMessage, message->getChatContent());
        unsettled_[Msg::WorldChat].emplace_back(message);
    }
    publicBox_->setText("");
    privateBox_->setText("");
}

// Matches replies to messages by order alone, so it relies on answers coming in the order of
// sending: with A and B waiting, a refusal withdraws A and the next reply belongs to B.
void ChatSystem::settle(Msg request, const std::string& refusal) {
    if (!refusal.empty()) toast(refusal);
    std::deque<RefPtr<Message>>& unsettled = unsettled_[request];
    if (unsettled.empty()) return;
    // This counted copy keeps the message alive after the queue lets go of it, for the withdrawal
    // below.
    const RefPtr<Message> message = unsettled.front();
    unsettled.pop_front();
    if (refusal.empty()) return;

    userChatInfoManager::getInstance()->withdraw(*message);
    // A world message sits in both the world and the general queue, so every channel is searched.
    for (Channel& kept : channels_) {
        if (std::erase(kept.messages, message) == 0) continue;
        kept.list->removeAllChildren();
        // Lines are not linked to their messages, so the whole list is rebuilt: of 12 messages 11
        // remain, and all 11 count as unshown. A channel that is not open gets its lines back when
        // setState opens it.
        kept.unshown = kept.messages.size();
    }
    showNewLines();
}

}  // namespace tarno
