/*
 * Offers actions on one player in a panel that belongs to a screen's layout. The offer functions
 * wire buttons in advance, and each action receives player_ as it is when tapped, which open sets
 * before it shows the panel. Requests are sent through the screen, and their replies can open a
 * profile or a fight. Closing hides the panel and tells the screen through the close callback.
 */
#include "social/PlayerPopup.h"

#include "LoadingScene.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"
#include "social/ReuWuProprety.h"
#include "social/chat/ChatSystem.h"
#include "util/ChatText.h"

namespace tarno {
namespace {

constexpr int kPriority = -3;
// Both are children of the screen, so a profile at 20 covers the popup at 10.
constexpr int kPopupZ = 10, kProfileZ = 20;

}  // namespace

siliaoBean* makePartner(int userId, std::string_view name) {
    siliaoBean* partner = siliaoBean::create();
    partner->setUserId(userId);
    partner->setName(ChatText::readable(name));
    return partner;
}

PlayerPopup::PlayerPopup(BaseLayer& screen)
    : TouchGroup(&widgetIn(screen, "popupPanel"), kPriority),
      screen_(screen),
      panel_(getWidgetByName("popupPanel")) {}

bool PlayerPopup::init() {
    panel_->setShown(false);
    screen_.addChild(this, kPopupZ);
    return true;
}

void PlayerPopup::offer(std::string_view button, std::function<void(siliaoBean&)> action) {
    whenTapped(widgetIn(*panel_, button), [this, action = std::move(action)] { action(*player_); });
}

void PlayerPopup::offerLook(std::string_view button, std::function<void()> onShown) {
    // This is copied into the button's action and on to the reply, so onShown stays alive after
    // offerLook returns.
    const auto showProfile = [this, onShown = std::move(onShown)](LookOverPlayerInfoReceiveInfo& reply) {
        if (onShown) onShown();
        screen_.addChild(ReuWuProprety::create(reply.getLookOverPlayerInfo()), kProfileZ);
    };
    offer(button, [this, showProfile](siliaoBean& player) {
        screen_.request(ServerMessageSender::sendGetPlayerInfoMessage, player.getUserId())
            .then<LookOverPlayerInfoReceiveInfo>(showProfile);
    });
}

void PlayerPopup::offerDuel(std::string_view button, FightKind kind) {
    offer(button, [this, kind](siliaoBean& player) {
        screen_.request(ServerMessageSender::sendFriendPkMessage, player.getUserId())
            .answeredBy({Msg::FightReport})
            .then<FightReceiveInfo>([kind](FightReceiveInfo& report) {
                goTo(LoadingScene::sceneForFightScene(kind, 0, &report, LoadingView::Animation));
            });
    });
}

void PlayerPopup::offerPrivateChat(std::string_view button) {
    offer(button, [](siliaoBean& player) { goTo(ChatSystem::scene(&player)); });
}

void PlayerPopup::offerAddFriend(std::string_view button) {
    offer(button, [this](siliaoBean& player) {
        screen_.request(ServerMessageSender::sendAddFriendMessage, player.getUserId());
    });
}

void PlayerPopup::open(siliaoBean* player, Vec2 point) {
    player_ = player;
    showText(*panel_, "playerName", player->getName());
    const Size size = panel_->getSize();
    // On a screen 960 wide, a panel 200 wide asked for at x 900 lands at 760. The panel must not
    // be larger than the screen, since std::clamp needs its lower bound not above the upper one.
    panel_->setPosition({std::clamp(point.x, 0.f, kScreenSize.width - size.width),
                         std::clamp(point.y, 0.f, kScreenSize.height - size.height)});
    panel_->setShown(true);
}

void PlayerPopup::close() {
    // A hidden panel returns early, so the callback runs once per closing however often close is
    // called.
    if (!panel_->isVisible()) return;
    panel_->setShown(false);
    if (mCloseCallback) mCloseCallback();
}

bool PlayerPopup::touchBegan(const Touch& touch) {
    if (TouchGroup::touchBegan(touch)) return true;
    // A touch that the group did not take closes the popup and is not claimed here.
    close();
    return false;
}

}  // namespace tarno
