#pragma once

#include "fight/FightKind.h"
#include "kit/BaseLayer.h"
#include "user/userChatInfoManager.h"

namespace tarno {

/// What can be done with another player: a screen's "popupPanel", which any touch beside it closes.
class PlayerPopup : public TouchGroup {
    CREATABLE(PlayerPopup);
    PROPERTY(std::function<void()>, CloseCallback);

public:
    /// Takes the panel out of the screen's layout and adds itself to the screen.
    explicit PlayerPopup(BaseLayer& screen);
    bool init() override;

    void offer(std::string_view button, std::function<void(siliaoBean&)> action);
    /// `onShown` runs when the profile opens.
    void offerLook(std::string_view button, std::function<void()> onShown = {});
    void offerDuel(std::string_view button, FightKind kind);
    void offerPrivateChat(std::string_view button);
    void offerAddFriend(std::string_view button);

    /// At a point of the screen, or as near to it as keeps the whole panel in view.
    void open(siliaoBean* player, Vec2 point);
    void close();

    bool touchBegan(const Touch& touch) override;

private:
    BaseLayer& screen_;
    RefPtr<Widget> panel_;
    RefPtr<siliaoBean> player_;
};

siliaoBean* makePartner(int userId, std::string_view name);

}  // namespace tarno
