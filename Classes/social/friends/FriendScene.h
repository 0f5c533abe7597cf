#pragma once

#include "message/FriendMessages.h"
#include "social/PlayerListScreen.h"

namespace tarno {

/// The player's friends, and those who ask to be.
class FriendScene : public PlayerListScreen {
    CREATABLE(FriendScene);

public:
    static Scene* scene() { return Scene::with(create()); }
    void onEnterTransitionDidFinish() override;

private:
    enum : int { kFriends, kApplications };

    void initView() override;
    void initPopupPanel();
    void requestList(int tab) override;
    void refreshDJData(const ListPageBean<FriendBean>& page) { refreshData(kFriends, page); }
    void refreshZLData(const ListPageBean<FriendApplyBean>& page) { refreshData(kApplications, page); }
    /// Null when the player is no friend on show.
    FriendBean* findFriendBeanByUserId(int userId) const;
    void fillRow(Widget& row, PlayerBean& player, int tab) override;
    void tabShown(int tab) override;

    /// Sends a request whose reply names the player who leaves a tab.
    void requestRemoval(void (*sender)(SocketConnect*, int), int tab, int userId);
    void giveStamina(int userId);
};

}  // namespace tarno
