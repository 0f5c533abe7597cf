#pragma once

#include "fight/BattleScene.h"

namespace tarno {

/// Replays a fight against the world boss, whose health is the only bar.
class worldBossFight : public BattleScene {
    CREATABLE(worldBossFight);

public:
    static Scene* scene(FightReceiveInfo* report, SimpleGameResManager* resources) {
        return Scene::with(create(report, resources));
    }
    worldBossFight(FightReceiveInfo* report, SimpleGameResManager* resources)
        : BattleScene(report, resources) {}
    ~worldBossFight() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onFightHeroChange(FightHero* hero) override;
    void onFightEnd() override;
    void skipPk();

private:
    void initData() override;
    void initView() override;
    void goBack() override;
};

}  // namespace tarno
