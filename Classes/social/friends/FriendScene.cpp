/*
 * Fills a two-tab player list with friends and applicants and sends the requests that act on them.
 * Opening a tab leads to requestList, whose reply refreshes that tab's data, and fillRow then
 * wires each row's buttons to a user id. Removing a friend and answering an application share
 * requestRemoval, which changes the list only when the server replies.
 */
#include "social/friends/FriendScene.h"

#include "kit/Screen.h"
#include "res/FeatureRes.h"

namespace tarno {
namespace {

constexpr int kGivenToday = 1;

}  // namespace

void FriendScene::initView() {
    build(FriendRes::createForeverRes(), "friend.csb");
    addTab("djBtn", "friendsPanel/itemPanel");
    addTab("zlBtn", "applicationsPanel/itemPanel");
    initPopupPanel();
}

void FriendScene::initPopupPanel() {
    popup().offerLook("btn_1", [this] { clearSelectPlayer(); });
    popup().offerDuel("btn_2", FightKind::FriendDuel);
    popup().offerPrivateChat("btn_3");
    popup().offer("btn_4", [this](siliaoBean& player) {
        // A tap during a running request is ignored; otherwise the selection is cleared before the
        // request goes out.
        if (isLoading()) return;
        clearSelectPlayer();
        requestRemoval(ServerMessageSender::sendDeleteFriendMessage, kFriends, player.getUserId());
    });
}

void FriendScene::onEnterTransitionDidFinish() {
    PlayerListScreen::onEnterTransitionDidFinish();
    tabClick(kFriends);
}

void FriendScene::requestList(int tab) {
    if (tab == kFriends) {
        request(ServerMessageSender::sendGetFriendListMessage)
            .then<GetFriendListReceiveInfo>([this](auto& reply) { refreshDJData(*reply.getListPage()); });
    } else {
        request(ServerMessageSender::sendGetFriendApplyListMessage)
            .then<GetFriendApplyListReceiveInfo>(
                [this](auto& reply) { refreshZLData(*reply.getListPage()); });
    }
}

FriendBean* FriendScene::findFriendBeanByUserId(int userId) const {
    // The cast holds because the friends tab gets its data only from refreshDJData, which takes a
    // page of FriendBean.
    return static_cast<FriendBean*>(findByUserId(kFriends, userId));
}

void FriendScene::tabShown(int tab) {
    setShown("panel_content/friendsPanel", tab == kFriends);
    setShown("panel_content/applicationsPanel", tab == kApplications);
}

void FriendScene::fillRow(Widget& row, PlayerBean& player, int tab) {
    // This cast serves both tabs, so FriendBean has to derive from FriendApplyBean. The narrower
    // cast to FriendBean below is valid only on the friends tab.
    const auto& entry = static_cast<FriendApplyBean&>(player);
    // The handlers capture the id rather than the bean, so they do not depend on the bean still
    // existing when tapped.
    const int userId = entry.getUserId();
    showText(row, "bpLb", entry.getBangPai());
    showText(row, "zlLb", entry.getZhanli());
    if (tab == kFriends) {
        Widget& gift = widgetIn(row, "stlBtn");
        whenTapped(gift, [this, userId] { giveStamina(userId); });
        setUsable(gift, static_cast<FriendBean&>(player).getIsGiveTiliFlag() != kGivenToday);
        return;
    }
    whenTapped(widgetIn(row, "tyBtn"), [this, userId] {
        requestRemoval(ServerMessageSender::sendAgreeFriendApplyMessage, kApplications, userId);
    });
    whenTapped(widgetIn(row, "jjBtn"), [this, userId] {
        requestRemoval(ServerMessageSender::sendRefuseFriendApplyMessage, kApplications, userId);
    });
}

void FriendScene::requestRemoval(void (*sender)(SocketConnect*, int), int tab, int userId) {
    request(sender, userId).then<SimpleReceiveInfo>([this, tab](auto& reply) {
        // The row is found by the id in the reply, not by the one sent.
        removeData(tab, reply.getValue());
    });
}

void FriendScene::giveStamina(int userId) {
    request(ServerMessageSender::sendFriendGiveTiliMessage, userId)
        .then<SimpleReceiveInfo>([this](auto& reply) {
            // The friend may have left the list before the reply came, in which case there is no
            // flag to set and only the refresh runs.
            if (FriendBean* given = findFriendBeanByUserId(reply.getValue()))
                given->setIsGiveTiliFlag(kGivenToday);
            refreshListView(kFriends, true);
        });
}

}  // namespace tarno
