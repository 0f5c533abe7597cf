#pragma once

#include "social/PlayerListScreen.h"

namespace tarno {

/// The rankings by level, power, arena wins and prestige, beside the player's own role.
class PhbScene : public PlayerListScreen {
    CREATABLE(PhbScene);

public:
    static Scene* scene() { return Scene::with(create()); }
    /// 0 for a tab that does not exist.
    static int convertTabIndexToPhbFlag(int tab);
    /// The first tab for an unknown flag.
    static int convertPhbFlagToTabIndex(int flag);

    void onEnter() override;

private:
    void initView() override;
    void initPopupPanel();
    void refreshUserInfo();
    void requestList(int tab) override;
    void fillRow(Widget& row, PlayerBean& player, int tab) override;
    void tabShown(int tab) override;
};

}  // namespace tarno
