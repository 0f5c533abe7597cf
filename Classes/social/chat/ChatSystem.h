#pragma once

#include <array>
#include <deque>
#include <map>

#include "kit/BaseLayer.h"
#include "user/userChatInfoManager.h"

namespace engine {
class EditBox;
class ListView;
class TextField;
}  // namespace engine

namespace tarno {

class PlayerPopup;

/// The chat: four channels, an input box with emoticons, and names that open the player popup.
class ChatSystem : public TopLayer {
    CREATABLE(ChatSystem);

public:
    /// With a partner it opens on the private channel.
    static Scene* scene(siliaoBean* partner = nullptr) { return Scene::with(create(partner)); }
    explicit ChatSystem(siliaoBean* partner) : partner_(partner) {}

private:
    using Message = chatMessageReviveInfo;

    /// The latest messages of one tab. Only the tab on show has lines, so a flood costs little.
    struct Channel {
        ListView* list = nullptr;
        std::deque<RefPtr<Message>> messages;
        /// How many at the end of `messages` have no line yet.
        size_t unshown = 0;
    };

    void initData() override;
    void initView() override;
    void initPopupPanel();
    EditBox* addInputBox(std::string_view background, std::string name);
    void OnbUttonClick(Widget& sender);
    void editBoxEditingDidBegin(TextField& box);
    void editBoxEditingDidEnd(TextField& box);
    void editBoxTextChanged(TextField& box);
    /// The box itself keeps what the player typed, for sending or for the emoticons to follow.
    void editBoxReturn(TextField&) {}
    void receiveMsg(ResponseResult& result) override;

    void setState(int channel);
    void setPartner(siliaoBean* partner);
    Channel& channel(int number) { return channels_.at(number - Message::kGeneral); }
    void keep(int number, Message* message);
    void show(Message* message);
    void showNewLines();
    void showPopPanel(Node& name, siliaoBean& player);

    EditBox& currentBox() const { return current_ == Message::kPrivate ? *privateBox_ : *publicBox_; }
    void openFaces();
    void closeFaces();
    void selectedFaceCallBack(int code);
    void sendTyped();
    void sendMsg(Message* message);
    void sendColdTime() { ready_ = true; }
    /// Takes the oldest message of that request that has no answer yet back from every list and the store
    /// when the server refused it, with a notice.
    void settle(Msg request, const std::string& refusal);

    std::array<Channel, Message::kPrivate> channels_;
    EditBox* publicBox_ = nullptr;
    EditBox* privateBox_ = nullptr;
    int current_ = Message::kGeneral;
    PlayerPopup* popup_ = nullptr;
    RefPtr<siliaoBean> partner_;
    bool ready_ = true;
    /// The messages that the server has yet to answer, oldest first, by the request that carried them.
    std::map<Msg, std::deque<RefPtr<Message>>> unsettled_;
};

}  // namespace tarno
