#pragma once

#include "activity/ActivityTools.h"
#include "message/DemonMessages.h"
#include "message/FightMessages.h"

namespace tarno {

class HeroInfoConfig;

/// Catching demons: an entry view with the gourds, and a search view in which demons are found and fought.
class ZhuoYao : public TopLayer {
    CREATABLE(ZhuoYao);
    /// The fight after which the screen was rebuilt; null on a fresh entry.
    PROPERTY(RefPtr<FightReceiveInfo>, FightReceiveInfo);
    /// The counters, which are all 0 until the server has sent them.
    PROPERTY(RefPtr<zhuoyaoChuShiInfo>, StartInfo, makeRef<zhuoyaoChuShiInfo>());

public:
    static Scene* scene() { return scene(nullptr); }
    static Scene* scene(FightReceiveInfo* report) { return Scene::with(create(report)); }
    explicit ZhuoYao(FightReceiveInfo* report = nullptr) { setFightReceiveInfo(report); }

    void onEnter() override;
    /// Starts a battle of the first chapter.
    void findYaoGuai();

private:
    enum class SearchState { Idle = 1, Searching };

    // What the player can do: ZhuoYao.cpp.
    void initData() override;
    void initView() override;
    void initFunction() override;
    bool isBusy() const;
    void hunt(bool guided);
    void search();
    void offerEye();
    void useEye();
    void showYaoguai(zhuoyaoXunYao& demon);
    /// The screen rebuilt after a fight: the search view, and the win or the offer to capture.
    void init_2();
    void capture();
    void announceCatch(int gold, int souls);

    // The gourds: Gourds.cpp.
    void initHuLu();
    void refreshHuluJiangli();
    void claimGourd(int number);

    // How the views move: HuntView.cpp.
    void initScenery();
    void ternToScene_2();
    void returnToEntry();
    void setZYstate(SearchState state);
    void scrollScenery(bool scrolls);
    void openRewardList();
    void closeRewardList();
    void coverSearchView(bool covered);
    /// Stands the demon in the search view, bobbing.
    Widget& standDemon(const std::string& figure, float bobSeconds);
    void sendDemonAway();
    void playCapture();

    /// The last demon found; the screen after the fight needs it.
    static inline RefPtr<zhuoyaoXunYao> m_xunyaoInfo;

    ScreenResources resources_;
    /// A demon is on show, and the catch buttons fight it.
    bool demonShown = false;
    /// The hero who pictures the demon on show; null when none is.
    const HeroInfoConfig* shownDemonHero = nullptr;
    int fightMissionId = 0;
};

}  // namespace tarno
