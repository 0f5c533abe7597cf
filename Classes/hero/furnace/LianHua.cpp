/*
 * Runs a screen with two panels, one giving up a hero for items and the other turning shards into
 * an artifact. A picked hero reaches selectCallback, which fills the panel and sets hero_ and
 * isHeroChosen_; refine then sends the hero's id. The player's data changes in the apply step of
 * the reply, and the burst, report and emptied panel follow in showRefined. Fusion runs likewise
 * from a confirmation through hechengCallback to showFused. Both results go through playArmature,
 * which needs the animation_ set in initView.
 */
#include "hero/furnace/LianHua.h"

#include "analytics/DataEyeHelper.h"
#include "data/HeroCosts.h"
#include "engine/anim/Armature.h"
#include "hero/AnimationLoad.h"
#include "hero/HeroViews.h"
#include "hero/bag/HeChengDialog.h"
#include "hero/furnace/FurnaceDialogs.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/HeroMessages.h"
#include "message/ItemMessages.h"
#include "ui/AnimationUtils.h"

namespace tarno {
namespace {

using HeroCosts::kFusionShards;

constexpr int kFireFrames = 24;
// At 24 frames, one pass of the flames takes 0.6 seconds.
constexpr float kFireFrameSeconds = 0.025f;
constexpr Vec2 kFirePosition{480, 246};
constexpr int kFireZ = 100;
constexpr int kResultTag = 110;
/// The popup of a fused artifact waits for the burst over its picture to play out.
constexpr float kFusedPopupDelay = 0.625f;
constexpr int kFusedPopupZ = 1;

// An item that is not a NormalItem carries no stack size and counts as one piece.
int countOf(const Item* item) {
    const auto* stack = dynamic_cast<const NormalItem*>(item);
    return stack ? stack->getNum() : 1;
}

void creditYield(const RefVector<Item>& yield) {
    for (Item* item : yield) {
        // Taken before creditItems, so the gain is added by hand: 10 held and 5 gained report 15.
        // The sum is made in 64 bits, so a huge stack is clamped and does not wrap.
        const int total = clampToInt(int64_t{userManager().getNormalItemNum(item->getId())} + countOf(item));
        creditItems({item});
        // Items without a soul coin name are credited all the same, but not reported to the
        // analytics.
        if (const std::string coin = soulCoinName(item->getId()); !coin.empty())
            DataEyeHelper::getInstance()->gainOfDCCoin(DataEyeConstant::REASON_ONLINEREWARD, coin,
                                                       countOf(item), total);
    }
}

std::string describeYield(const RefVector<Item>& yield) {
    std::string report;
    for (const Item* item : yield) {
        const std::string name =
            item->getId() == Item::SmallPill ? textOf(Text::SmallPill) : soulCoinName(item->getId());
        // The line break below is added even for an item without a name, so the report is empty
        // only when the yield is.
        if (!name.empty()) report += formatText(Text::RefineGain, name, countOf(item));
        report += "\n";
    }
    return report;
}

}  // namespace

LianHua::LianHua() = default;

int LianHua::cutHeroToExp(const HeroInfo& hero) {
    // Adds the experience behind the hero's level to the progress within it. What falls short of a
    // whole pill is dropped by the division.
    return clampToInt((hero.totalExpAtLevel(hero.level) + hero.getExp()) / HeroCosts::kExpInSmallPill);
}

void LianHua::initView() {
    loadLayout("lianhua.csb");
    // Requested along with the layout, ahead of the first result that has to play it.
    animation_ = add(AnimationLoad::create("lianhua/ani.ExportJson"));
    setState(State::Refining);
    selectCallback(nullptr);
    lightFire();
    followPlayer(*this, [this] { reflashSuipianLabel(); });
}

void LianHua::initFunction() {
    setGuideWindow(GuideWindow::Refine);
    onGuidedTap("close_btn", [] { goTo(MainScene::scene()); });
    onTap("hero_lianhua_btn", [this] { setState(State::Refining); });
    onGuidedTap("fabao_hecheng_btn", [this] { setState(State::Fusion); });
    onTap("hero_wenhao_btn", [this] { showRules(UIUtils::getlainhauGuize()); });
    onTap("fabao_wenhao_btn", [this] { showRules(UIUtils::getrongheGuize(kFusionShards)); });
    onTap("add_btn", [this] {
        // The picker hands over a reference, so a pick never passes null, which selectCallback
        // takes as the order to empty the panel.
        add(heroSelect::create())->setCallback([this](HeroInfo& hero) { selectCallback(&hero); });
    });
    onTap("lianhua_btn", [this] { refine(); });
    onGuidedTap("ronghe_btn", [this] {
        askToConfirm(*this, UIUtils::gethechengsuipian(kFusionShards), [this] { hechengCallback(); });
    });
}

void LianHua::setState(State state) {
    const bool isFusion = state == State::Fusion;
    setShown("Panel_lianhua", !isFusion);
    setShown("Panel_hecheng", isFusion);
    // Each tab is bright while its panel is hidden: in Refining, hero_lianhua_btn is dull and
    // fabao_hecheng_btn is bright.
    widget("hero_lianhua_btn").setBright(isFusion);
    widget("fabao_hecheng_btn").setBright(!isFusion);
}

void LianHua::lightFire() {
    const FrameAnimation* flames =
        AnimationUtils::getInstance()->loadAnimation("lianhua/", "fire", 1, kFireFrames, kFireFrameSeconds);
    // The flames are a child of Panel_hecheng, so they show and hide with it.
    widget("Panel_hecheng").add(Sprite::create(), kFirePosition, kFireZ)->runAction(flames->play());
}

void LianHua::showRules(std::string text) {
    showNotice(*this, std::move(text))->setDlgTitle("operaHint/shuoming_title.png");
}

void LianHua::selectCallback(HeroInfo* hero) {
    hero_ = hero;
    // Kept apart from hero_, because refine clears this flag on sending while hero_ stays set
    // until showRefined has compared it.
    isHeroChosen_ = hero != nullptr;
    widget("hero_picture").setVisible(isHeroChosen_);
    widget("pickHint").setVisible(!isHeroChosen_);
    // The empty panel gets a white frame and blank labels, and returns before the hero is
    // dereferenced below.
    if (!hero) {
        setImage("hero_bgbox", UIUtils::getIconKuangForQulity(Quality::White));
        for (const char* name : {"hero_name", "Label_hunpo_num", "Label_xiaohuandan_num"})
            setText(name, "  ");
        return;
    }
    const HeroInfoConfig& row = heroRow(*hero);
    showPortrait(*this, {"hero_bgbox", "hero_picture", "hero_name"}, *hero);
    setText("Label_xiaohuandan_num",
            formatText("%sX%d", itemRow(Item::SmallPill).getName(), cutHeroToExp(*hero)));
    setText("Label_hunpo_num",
            formatText("%sX%d", itemRow(row.getSellItemId()).getName(), row.getSellPrice()));
    setImage("Image_hunpo_icon", FileUtils::generateHunPoImgPath(row.getQuality()));
}

void LianHua::refine() {
    if (!isHeroChosen_) return;
    // Checked before the flag is cleared, so a hero refused for its gear stays picked.
    if (!hero_->getEquipDic().empty()) {
        toast(Text::HeroWearsGear);
        return;
    }
    // Cleared before the send, so a second tap during the request stops at the first check.
    isHeroChosen_ = false;
    // The reply works on this copy of the id, as another hero may be in hero_ by then.
    const int heroId = hero_->getHeroId();
    send(ServerMessageSender::sendLianHuaHeroMessage, heroId)
        .apply<LianHuaReceiveInfo>([heroId](auto& yield) {
            userManager().LianHuaHeroById(heroId);
            creditYield(yield.getItemArr());
        })
        .then<LianHuaReceiveInfo>(
            [this, heroId](auto& yield) { showRefined(heroId, describeYield(yield.getItemArr())); });
}

void LianHua::showRefined(int heroId, const std::string& report) {
    playArmature("hero_picture");
    if (!report.empty()) showNotice(*this, report);
    // A different hero picked while the request was under way stays in the panel.
    if (hero_ && hero_->getHeroId() == heroId) selectCallback(nullptr);
}

void LianHua::reflashSuipianLabel() {
    const int held = userManager().getNormalItemNum(Item::ArtifactShard);
    // Same bound as in hechengCallback: holding exactly kFusionShards is green and is accepted.
    const Color colour = held < kFusionShards ? colors::kRed : colors::kGreen;
    showText(*this, "Label_suipian_1", std::to_string(held), colour);
    showText(*this, "Label_suipian_2", formatText("%s%d", "/", kFusionShards), colour);
}

void LianHua::hechengCallback() {
    // Tested once the player has confirmed, so a shortage ends in a toast and no request is sent.
    if (userManager().getNormalItemNum(Item::ArtifactShard) < kFusionShards) {
        toast(Text::NotEnoughShards);
        return;
    }
    send(ServerMessageSender::sendHeChengFaBaoMessage, HeroCosts::kFusionRecipe)
        .apply<HeChengFaBaoReceiveInfo>(applyComposition)
        .then<HeChengFaBaoReceiveInfo>([this](auto& fused) { showFused(itemRow(fused.getNewItemId())); });
}

void LianHua::showFused(const ItemConfig& item) {
    playArmature("item_picture");
    setImage("item_picture", FileUtils::generateItemImagePath(item.getImg()));
    music().playRongHeFaBaoSuccessEffect();

    hechengSuccessDlg* popup = add(hechengSuccessDlg::create(&item), {}, kFusedPopupZ);
    popup->setOkCallback([this] { showGuide(); });
    bounceIn(*popup, kFusedPopupDelay);
}

void LianHua::playArmature(std::string_view over) {
    // The place is worked out now and captured by value, as the burst may start later, when
    // loading is done. It is a world position used inside this layer, which fits while the layer
    // sits unscaled at the origin.
    animation_->whenLoaded([this, place = widget(over).getWorldPosition()] {
        // A burst left from an earlier result goes first, so there is one at a time under this
        // tag.
        removeChildByTag(kResultTag);
        Armature* burst = add(Armature::create("ani"), place);
        burst->setTag(kResultTag);
        burst->playByIndex(0, Armature::Loop::Once);
    });
}

}  // namespace tarno
