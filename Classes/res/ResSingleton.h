#pragma once

#include "engine/ui/Widget.h"
#include "res/FeatureRes.h"

namespace tarno {

/// Holds the resources that outlive the screen that loaded them. Each `recycle` gives them back and
/// forgets them.
class ResSingleton {
public:
    static ResSingleton* getInstance();

    PROPERTY(RefPtr<ActivityRes>, ActivityRes);
    PROPERTY(RefPtr<RaidPopUpRes>, RaidPopUpRes);
    PROPERTY(RefPtr<SimpleGameResManager>, MapSimpleResManager);
    PROPERTY(RefPtr<SimpleGameResManager>, MainSimpleResManager);
    /// These two release the set that they replace.
    void setMysteryRes(MysteryRes* set);
    void setRaidSceneRes(RaidSceneRes* set);

    void recycleMysteryRes() { setMysteryRes(nullptr); }
    void recycleRaidSceneRes() { setRaidSceneRes(nullptr); }
    void recycleRaidPopUpRes();
    void recycleActivityRes();
    void recycleMainSimpleResManager();
    void recycleMapSimpleResManager();

private:
    RefPtr<MysteryRes> mysteryRes_;
    RefPtr<RaidSceneRes> raidSceneRes_;
};

/// Holds the widget trees that are built once and shown many times.
class UISingleton {
public:
    static UISingleton* getInstance();

    PROPERTY(RefPtr<Widget>, RenWuWidget);
    PROPERTY(RefPtr<Widget>, MysteryWidget);
    PROPERTY(RefPtr<Widget>, PagePanelWidget);

    void recycleRenWuWidget() { setRenWuWidget(nullptr); }
    void recycleMysteryWidget() { setMysteryWidget(nullptr); }
    void recyclePagePanelWidget() { setPagePanelWidget(nullptr); }
};

}  // namespace tarno
