/*
 * Shows a hero's skill and, if it can still rise, what the next level brings and costs. initData
 * has to run before initView, because whether cost_ is set picks the layout and decides if
 * initNormalLevelView runs. A tap on the upgrade button reaches upgrade, which opens the hint when
 * the cost item is short and otherwise sends a request. The reply then changes the skill id, the
 * item count and the gold.
 */
#include "hero/growth/SkillUpgradeDialog.h"

#include "hero/HeroViews.h"
#include "hero/bag/HeChengDialog.h"
#include "kit/Screen.h"
#include "message/HeroMessages.h"

namespace tarno {

SkillUpgradeDialog::SkillUpgradeDialog(HeroInfo* hero) : hero_(hero) {}

void SkillUpgradeDialog::initData() {
    skill_ = ConfigUtils::getSkillConfigById(hero_->getSkillId());
    // An unknown skill id gets a blank config, so skill_ is not null from here on.
    if (!skill_) skill_ = makeRef<SkillConfig>();
    // A next id of 0 marks the highest level and leaves cost_ null. The row is that of the current
    // level: rising from 3 to 4 reads row 3.
    if (skill_->getLevUpId() != 0) cost_ = tables().getAllSkillLevUpConfig().get(skill_->getLevel());
}

void SkillUpgradeDialog::initView() {
    loadLayout(cost_ ? "skillDialog.csb" : "skillMaxDialog.csb");
    setText("skillNameLabel", skill_->getName());
    setText("skillLevelLabel", formatText(Text::Level, skill_->getLevel()));
    setText("currSkillIntroLabel", skill_->getIntro());
    showPortrait(widget("skillPanel"), {.frame = "skillBgImageView"}, *hero_);
    setImage("skillImageView", FileUtils::generateSkillIconImagePath(skill_->getIconImg()));
    onTap("closeButton", [this] {
        close();
        if (mCancelCallback) mCancelCallback();
    });
    if (cost_) initNormalLevelView();
    setGuideWindow(GuideWindow::SkillUpgrade);
    playPanelSounds();
    popIn();
}

void SkillUpgradeDialog::initNormalLevelView() {
    if (const SkillConfig* next = ConfigUtils::getSkillConfigById(skill_->getLevUpId()))
        setText("nextSkillIntroLabel", next->getIntro());
    setText("skillLevelLabelAtlas", skill_->getLevel());
    setText("skillLevel", levelText(skill_->getLevel()));
    setText("costGoldLabel", cost_->getNeedMoney());
    fillFormat(widget("needGrade"), cost_->getNeedHeroGrade());
    showReward(widget("itemPanel"), {"itemBgImageView", "itemImageView", "itemNameLabel"},
               cost_->getUpgradePropUse()->getItemId());
    // Follows the player's data, so the label can change when the item is gained while the dialog
    // is open.
    followPlayer(*this, [this] { setShown("itemPanel/hintLabel", !hasCostItem()); });

    onTap("skillUpdateButton", [this] { upgrade(); });
    // The button is barred by the hero's level alone; a missing item is answered on the tap, with
    // the hint.
    setUsable(widget("skillUpdateButton"), hero_->level >= cost_->getNeedHeroGrade());
    initHint();
}

void SkillUpgradeDialog::initHint() {
    constexpr float kLoneButtonX = 165;
    const int itemId = cost_->getUpgradePropUse()->getItemId();
    hint_ = readLayout("hechengHintDialog.csb");
    addChild(TouchGroup::create(hint_));
    hideHint();

    std::string text;
    UIUtils::skillUpgradeHint(itemRow(itemId).getName(), text);
    showText(*hint_, "contentLabel", text);
    for (const char* name : {"cancelButton", "close_btn"})
        whenTapped(widgetIn(*hint_, name), [this] { hideHint(); });
    whenTapped(widgetIn(*hint_, "okButton"), [this, itemId] {
        hideHint();
        addChild(HeChengDialog::create(itemId, false));
    });
    // Without a recipe there is nothing to compose, so the OK button goes and the cancel button
    // takes the place of a lone one.
    if (HeChengDialog::recipeOf(itemId, false)) return;
    widgetIn(*hint_, "okButton").setShown(false);
    widgetIn(*hint_, "cancelButton").setPositionX(kLoneButtonX);
}

bool SkillUpgradeDialog::hasCostItem() const {
    const PropUser& item = *cost_->getUpgradePropUse();
    // Holding exactly the needed number is enough.
    return UserInfoUtils::computeItemNum(item.getItemId()) >= item.getNum();
}

void SkillUpgradeDialog::upgrade() {
    // Drops further taps while a request is running, so one upgrade is not asked for twice.
    if (isLoading()) return;
    if (!hasCostItem()) return showHint();
    notifyGuide();
    // The apply step holds the hero itself and not the dialog, and books the amounts named in the
    // reply, not those in cost_.
    request(ServerMessageSender::sendSkillUpgradeMessage, hero_->getHeroId())
        .apply<SkillUpgradeReceiveInfo>([hero = hero_](auto& raised) {
            hero->setSkillId(raised.getNewSkillId());
            const int itemId = raised.getConsumeItemId();
            userManager().setNormalItemNum(
                itemId, userManager().getNormalItemNum(itemId) - raised.getConsumeItemNum());
            spend(Coin::Gold, raised.getConsumeCoinNum(), DataEyeConstant::REASON_SKILL_UP);
        })
        .then([this] {
            close();
            if (mOkCallback) mOkCallback();
        });
}

}  // namespace tarno
