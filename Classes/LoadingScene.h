#pragma once

#include <variant>

#include "fight/FightKind.h"
#include "kit/BaseLayer.h"
#include "res/LoadCount.h"

namespace engine {
class ProgressTimer;
}

namespace tarno {

class AutoFightReceiveInfo;
class FightReceiveInfo;

enum class LoadingView { Animation = 1, ProgressBar };

/// Stands between two screens while the resources of the next one are loaded.
class LoadingScene : public TopLayer, public OnResLoadListener, public OnLoadListener {
    PROPERTY(RefPtr<FightReceiveInfo>, FightReceiveInfo);
    PROPERTY(RefPtr<AutoFightReceiveInfo>, AutoFightReceiveInfo);

public:
    /// What the screen after a fight needs: the report (catch demons), the chapter (campaign), the exp
    /// won (escort) or whether it was won (arena).
    using Outcome = std::variant<std::monostate, RefPtr<FightReceiveInfo>, int, bool>;
    enum class Mode { Fight = 1, LoginToHub, BackFromFight, CampaignMap };

    static Scene* sceneForFightScene(FightKind kind, int number, FightReceiveInfo* report, LoadingView view);
    static Scene* sceneForFightScene(FightKind kind, int number, AutoFightReceiveInfo* setup,
                                     LoadingView view);
    static Scene* sceneForWorldBossFight(FightReceiveInfo* report);
    static Scene* sceneLoginToMainScene(LoadingView view);
    static Scene* sceneFromFightScene(FightKind kind, Outcome outcome, LoadingView view);
    /// With a chapter, the map opens on its mission popup.
    static Scene* sceneToMapScene(std::optional<int> bigMapId, LoadingView view);

    LoadingScene(FightKind kind, int number, FightReceiveInfo* report, AutoFightReceiveInfo* setup,
                 LoadingView view);
    LoadingScene(Mode mode, LoadingView view, FightKind kind = FightKind::Campaign, Outcome outcome = {});
    ~LoadingScene() override;

    void update(float seconds) override;
    void onExit() override;
    void onLoadComplete(IRes* resource) override;
    void OnLoadProgress(LoadCount* batch, float fraction) override;
    void OnLoadComplete(LoadCount* batch) override;

private:
    void initView() override;
    void initFunction() override;
    void showAnimation();
    void showProgressBar();
    void addCaption(const std::string& text, float y, Color color);
    void startHubBatch();
    void loadNext();
    Scene* nextScene();
    Scene* fightScene();
    Scene* sceneAfterFight() const;

    Mode mode_;
    LoadingView view_;
    FightKind kind_;
    int number_ = 0;
    Outcome outcome_;
    RefVector<IRes> queue_;
    size_t remaining_ = 0;
    bool previousFinished_ = true;
    bool frameGate_ = true;
    float elapsed_ = 0;
    /// Null once handed to the next screen.
    RefPtr<SimpleGameResManager> loaded_ = makeRef<SimpleGameResManager>();
    RefPtr<SimpleGameResManager> animationSet_ = makeRef<SimpleGameResManager>();
    RefPtr<LoadCount> batch_;
    ProgressTimer* bar_ = nullptr;
};

}  // namespace tarno
