/*
 * Announces a level-up, a gained hero or item, and a newly opened feature. `RolePtomoteDlg` picks
 * its view from the object it was created with, and on confirmation of a level-up may put a
 * `newFuncTipDlg` on its own parent. That second popup records in a static map the window it
 * appeared on, and its look button leads the player to the guide on the current screen or back to
 * the hub. Both popups take touches at the priority used above lists.
 */
#include "dialog/RolePtomoteDlg.h"

#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr float kHaloTurnSeconds = 4;
constexpr int kNewFeatureZ = 1000;

std::string pictureOf(FunctionType feature) {
    switch (feature) {
        case FunctionType::CatchDemons: return "main/zhuoyao_btn.png";
        case FunctionType::Arena: return "main/main_jingjichang.png";
        case FunctionType::WorldBoss: return "main/main_quanmingboss.png";
        case FunctionType::Escort: return "main/main_xitianqujing.png";
        case FunctionType::MoneyTree: return "main/main_yaoqianshu.png";
        case FunctionType::Lottery: return "main/main_qiandao.png";
        case FunctionType::EliteMissions: return "raid/jingyingfuben_tip.png";
        case FunctionType::FormationStation: return "main/main_buzhen.png";
        default: return {};
    }
}

// Narrows the current top layer to the three windows the feature popup tells apart. Another
// window, or no top layer at all, gives `None`.
GuideWindow screenOnShow() {
    const GuideWindow window =
        TopLayer::sCurrTopLayer ? TopLayer::sCurrTopLayer->getScreenId() : GuideWindow::None;
    const bool known =
        window == GuideWindow::Hub || window == GuideWindow::CampaignMap || window == GuideWindow::Fight;
    return known ? window : GuideWindow::None;
}

}  // namespace

RolePtomoteDlg::RolePtomoteDlg(HeroInfo* hero) : mHeroInfo(hero) {}

RolePtomoteDlg::RolePtomoteDlg(Item* item) : mItem(item) {}

// A hero who is not the player's role counts as a gained hero, and an item leaves `mHeroInfo`
// empty, so both give false.
bool RolePtomoteDlg::isLevelUp() const {
    return mHeroInfo && mHeroInfo->isRole();
}

void RolePtomoteDlg::initView() {
    loadLayout("rolePromote.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    onGuidedTap("confirm_btn", [this] { confirm(); });
    setShown("titlePromote", isLevelUp());
    setShown("titleBuy", !isLevelUp());
    setShown("rolePromote", isLevelUp());
    setShown("buyHero", mHeroInfo && !isLevelUp());
    setShown("buyItem", mItem != nullptr);
    if (mItem) showItemGained();
    if (mHeroInfo) isLevelUp() ? showLevelUp() : showHero();
    setGuideWindow(GuideWindow::LevelUp);
    popIn();
}

void RolePtomoteDlg::showLevelUp() {
    spinForever(widget("guanghuan_promote"), kHaloTurnSeconds);
    setText("rolePromote/level", formatText("lv.%d", mHeroInfo->level));
    setImage("hero", figureOf(mHeroInfo->getHeroInfoConfig()));
}

void RolePtomoteDlg::showHero() {
    spinForever(widget("guanghuan_buyHero"), kHaloTurnSeconds);
    setText("buyHero/level", formatText("lv.%d", mHeroInfo->level));
    setImage("heroImg", figureOf(mHeroInfo->getHeroInfoConfig()));
    showText(*this, "heroName", mHeroInfo->getName(), ConfigUtils::getHeroColor(mHeroInfo));
}

void RolePtomoteDlg::showItemGained() {
    spinForever(widget("guanghuan_buyItem"), kHaloTurnSeconds);
    showReward(*this, {.frame = "item_bg", .icon = "itemImg", .name = "name"}, mItem->getId());
    setText("grade", "1");
    const ItemConfig* config = ConfigUtils::getItemConfigById(mItem->getId());
    if (!config) return;
    // The layout has two attribute slots. The first attribute fills `Label_3` and `addValue_1`,
    // and a following one fills `Label_4` and `addValue_2`.
    bool first = true;
    for (const int attribute :
         ConfigUtils::splitNumList(config->getEquipAttr(), ConfigConstant::S_SPLIT_STR)) {
        setText(first ? "Label_3" : "Label_4", formatText("%s:", ConfigUtils::getAttrTypeLabel(attribute)));
        setText(first ? "addValue_1" : "addValue_2",
                ConfigUtils::getAddAttrByIdAndQuality(config->getQuality(), attribute, 1));
        first = false;
    }
}

// The parent is fetched and held before the callback runs, since the callback may take this popup
// off the stage. The feature popup goes to that parent rather than to this dialog, which is
// removed right after.
void RolePtomoteDlg::confirm() {
    const RefPtr<Node> parent = getParent();
    if (mOkCallback) mOkCallback();
    // Only the role's level-up can open a feature; the check compares the role's old grade with
    // its present level.
    const FunctionType opened = isLevelUp()
                                    ? UserInfoUtils::computeOpenNewFun(role().getOldHeroGrade(), role().level)
                                    : FunctionType::None;
    if (opened != FunctionType::None) parent->addChild(newFuncTipDlg::create(opened), kNewFeatureZ);
    removeMe();
}

newFuncTipDlg::newFuncTipDlg(FunctionType feature, std::function<void()> onLook)
    : feature_(feature), picture_(pictureOf(feature)), onLook_(std::move(onLook)) {}

newFuncTipDlg::newFuncTipDlg(std::string picture, std::function<void()> onLook)
    : feature_(FunctionType::EliteMissions), picture_(std::move(picture)), onLook_(std::move(onLook)) {}

// Gives `None` for a feature whose popup has not been shown since the program started, as the map
// lives in memory only.
GuideWindow newFuncTipDlg::getOpenNewFunLayerId(FunctionType feature) {
    const auto found = sOpenNewFunStateDic.find(feature);
    return found == sOpenNewFunStateDic.end() ? GuideWindow::None : found->second;
}

void newFuncTipDlg::initView() {
    loadLayout("newFuncTip.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    // Only the release counts, so pressing or dragging on the button does not yet lead away.
    widget("look_btn").setOnTouch([this](Widget&, TouchEvent event) {
        if (event == TouchEvent::Ended) look();
    });
    setImage("newFuncTag", picture_);
    // Half of the usual 4 seconds, so this halo takes 2 seconds for a turn.
    spinForever(widget("guang"), kHaloTurnSeconds / 2);
    popInNode(widget("uiPanel"));
}

// Recorded once the popup is on stage, and overwritten if the same feature is shown again. The
// elite missions are entered under the campaign map whatever screen is showing.
void newFuncTipDlg::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    sOpenNewFunStateDic[feature_] =
        feature_ == FunctionType::EliteMissions ? GuideWindow::CampaignMap : screenOnShow();
}

void newFuncTipDlg::look() {
    if (onLook_) onLook_();
    removeMe();
    sOpenNewFun = true;
    // Read after `onLook_`, so a screen change made by that callback is taken into account.
    TopLayer* screen = TopLayer::sCurrTopLayer;
    if (feature_ == FunctionType::EliteMissions) {
        if (screenOnShow() == GuideWindow::CampaignMap) screen->showGuide();
        return;
    }
    // `screenOnShow` can answer `Hub` only when a top layer exists, so `screen` is not null in
    // this branch. The other branch has to check for itself.
    if (screenOnShow() == GuideWindow::Hub) {
        screen->showGuide();
    } else if (screen) {
        screen->leaveForHub();
    }
    sOpenNewFun = false;
}

}  // namespace tarno
