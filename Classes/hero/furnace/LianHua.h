#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class AnimationLoad;
class HeroInfo;
class ItemConfig;

/// The furnace, which refines a hero into souls and pills, and fuses shards into an artifact.
class LianHua : public TopLayer {
    CREATABLE(LianHua);

public:
    static Scene* scene() { return Scene::with(create()); }
    LianHua();

    /// The pills that a hero's experience is returned in.
    static int cutHeroToExp(const HeroInfo& hero);

private:
    enum class State { Refining = 1, Fusion };

    void initView() override;
    void initFunction() override;
    void setState(State state);
    void lightFire();
    void showRules(std::string text);

    /// Null empties the furnace.
    void selectCallback(HeroInfo* hero);
    void refine();
    void showRefined(int heroId, const std::string& report);

    void reflashSuipianLabel();
    void hechengCallback();
    void showFused(const ItemConfig& item);
    void playArmature(std::string_view over);

    AnimationLoad* animation_ = nullptr;
    RefPtr<HeroInfo> hero_;
    /// A hero has been picked and not yet sent to be refined.
    bool isHeroChosen_ = false;
};

}  // namespace tarno
