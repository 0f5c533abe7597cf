#pragma once

#include "hero/bag/ItemPopups.h"
#include "hero/forge/QiangHua.h"
#include "user/UserManager.h"

namespace tarno {

class BagPages;
class HeroList;

/// The heroes, what the selected one wears and can do, and the bag.
class RenWuScene : public TopLayer, public OnUserListener {
    CREATABLE(RenWuScene);

public:
    /// Opens on this hero; for null, on the role.
    static Scene* scene(HeroInfo* hero) { return Scene::with(create(hero)); }
    explicit RenWuScene(HeroInfo* hero) : firstHero_(hero) {}

    void onEnterTransitionDidFinish() override;
    void onGuideStart(Guide* step) override;
    void onGuideFinish(Guide* step) override;
    Node* getCustomGuideUI(Guide* step) override;
    void onFunctionComplete(UserInfo* user, ResponseResult* result) override;

    /// The caption and the figure of a change in fighting power, centred together.
    static Node* makeZhanLiChangeHintNode(int delta);

private:
    void initView() override;
    void initFunction() override;
    HeroInfo& selectedHero() const;

    void refreshAll();
    void refreshSelectHero();
    void showFigure(const HeroInfo& hero);
    void showEquipment(const HeroInfo& hero);
    void showSkill(const HeroInfo& hero);

    /// Opens the attribute sheet of the hero on show, from its portrait or the attributes button.
    void onShowHeroClick();
    void openSkill();
    void openWorn(int slot);
    void openBagSlot(int index);
    void openItem(Item& item, bool worn);
    /// `tag_qh_BeibaoOrHero` tells the strengthening screen whether the item was worn or lay in the bag.
    void itemOperaCallback(Item& item, QiangHua::Tab tag_qh_BeibaoOrHero, ItemOperation operation, int value);
    void skillUpgradeCallback();
    void offerSlots(int total);
    void equipBest();
    void oneKeyZhengLi();

    RefPtr<HeroInfo> firstHero_;
    HeroList* heroes_ = nullptr;
    BagPages* bag_ = nullptr;
};

}  // namespace tarno
