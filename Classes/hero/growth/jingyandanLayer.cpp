/*
 * Lists the player's heroes apart from role() and feeds pills to the one whose portrait is held.
 * Touching it starts a Hold in hold_; update turns the time held into batches, dealAddExp changes
 * the hero and the pill count at once, and updateView animates the cell. Lifting the finger, a
 * cancelled touch and onExit all end in resetAddExp, which sends the sum in a single message and
 * gives its undo step what it needs to reverse it. cells_ is filled by listHeroes and has to hold
 * a hero before its progress is drawn.
 */
#include "hero/growth/jingyandanLayer.h"

#include "engine/ui/ScrollPanel.h"
#include "hero/HeroViews.h"
#include "kit/Screen.h"
#include "ui/ListViews.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

constexpr float kFirstDelayMs = 60;
constexpr float kRepeatDelayMs = 300;
constexpr float kMsPerSecond = 1000;

constexpr int kEffectZ = 10;
constexpr int kBadgeZ = 11;
constexpr int kCountTag = 21;

// What a fed potion shows on its hero's cell.
constexpr Vec2 kInTeamBadgeOffset{-20, 20};
constexpr float kBarFillSeconds = 0.1f, kBarFillOnLevelSeconds = 0.2f;
constexpr float kGlowRiseSeconds = 0.3f, kLevelGlowRiseSeconds = 0.5f, kGlowFadeSeconds = 0.2f;
constexpr Vec2 kLevelGlowOffset{2, -2};
constexpr Size kCountGlyphSize{15, 17};
/// From the experience bar's background.
constexpr Vec2 kCountOffset{40, 20};
constexpr int kCountZ = 2;
constexpr float kCountFadeSeconds = 0.6f;
/// The "level up" lettering hops twice over the frame.
constexpr Vec2 kLevelUpOffset{0, 25};
constexpr float kLevelUpHopSeconds = 0.5f, kLevelUpHopHeight = 5, kLevelUpScale = 0.6f;
constexpr Vec2 kLevelUpDrift{0, 5};
constexpr int kLevelUpHops = 2;

int64_t totalExp(const HeroInfo& hero) {
    return hero.totalExpAtLevel(hero.level) + hero.getExp();
}

/// Counts up again from the first level, which stays right whatever the hero has eaten since.
void takeExpBack(HeroInfo& hero, int64_t exp) {
    // Never below zero: 500 in total less 120 leaves 380, which is then fed to a hero at level 1
    // with no experience.
    const int left = clampToInt(std::max<int64_t>(0, totalExp(hero) - exp));
    hero.level = 1;
    hero.setExp(0);
    ConfigUtils::upgradeHero(&hero, left);
}

float progressOf(const HeroInfo& hero) {
    // Turns a percentage into a bar scale, so 45 becomes 0.45.
    return UIUtils::getHeroExpProgressFloat(&hero) / 100;
}

/// Adds a picture that plays an action and is gone.
ImageView* addEffect(Widget& cell, const char* name, const char* picture, Vec2 place, Action* action) {
    ImageView* effect = cell.add(ImageView::create(picture), place, kEffectZ);
    effect->setName(name);
    effect->runAction(act::sequence({action, act::removeSelf()}));
    return effect;
}

void addGlow(Widget& cell, const char* name, Vec2 place, float riseSeconds) {
    Action* flash = act::sequence({act::fadeIn(riseSeconds), act::fadeOut(kGlowFadeSeconds)});
    // Starts transparent, as the flash begins by fading in.
    addEffect(cell, name, "renwu/pic_green.png", place, flash)->setOpacity(0);
}

void addCount(Widget& cell, int count) {
    // This character comes right before '0' in ASCII, so an atlas that starts with it holds its
    // picture followed by the ten digits.
    constexpr char kTimes = '/';
    // The count of the last batch may still be fading, and would lie under the new one.
    cell.removeChildByTag(kCountTag);
    AtlasLabel* label = AtlasLabel::create(formatText("%c%d", kTimes, count), "renwu/renwu_pic_number.png",
                                           kCountGlyphSize, kTimes);
    cell.add(label, widgetIn(cell, "exp_bg").getPosition() + kCountOffset, kCountZ)->setTag(kCountTag);
    label->runAction(act::sequence({act::fadeOut(kCountFadeSeconds), act::removeSelf()}));
}

}  // namespace

// Copies the id and key, so the layer need not hold on to the item while its pills are eaten up.
jingyandanLayer::jingyandanLayer(const Item* pill) : pillId_(pill->getId()), pillKey_(pill->getKey()) {}

void jingyandanLayer::initView() {
    loadLayout("jingyandan.csb");
    listHeroes();
    followPlayer(*this, [this] {
        showReward(*this, {"pillFrame", "pillIcon", "pillName"}, pillId_);
        setText("pillCount", userManager().getNormalItemNum(pillId_));
    });
    onGuidedTap("btn_close", [this] { leave(); });
    setGuideWindow(GuideWindow::ExpPills);
    // Without this, update would not be called and holding a portrait would feed nothing.
    scheduleUpdate();
    popIn();
}

void jingyandanLayer::listHeroes() {
    RefVector<HeroInfo> heroes = sortedHeroes(AppUtils::sortRenWuHero);
    // The role is not fed here; its level is the cap for the others in dealAddExp.
    std::erase(heroes, &role());
    setShown("noHeroes", heroes.empty());

    Widget& model = widget("item_panel");
    fillTwoColumns(widget<ScrollPanel>("hero_panel"), model, static_cast<int>(heroes.size()),
                   "heroItemCell%d", [&](Widget& cell, int index) {
                       cell.setName(formatText("heroitem_%d", index));
                       fillCell(cell, *heroes[index]);
                   });
    // Removed only after the cells have been made from it.
    model.removeFromParent();
}

void jingyandanLayer::fillCell(Widget& cell, HeroInfo& hero) {
    // Entered before showProgress below, whose lookup throws for an id that is not in the map.
    cells_[hero.getHeroId()] = &cell;
    showPortrait(cell, {"img_quality", "img_heroicon", "label_name"}, hero);
    showImage(cell, "img_hero_type", FileUtils::generateHeroTypeImgPath(heroRow(hero).getType()));
    if (UserInfoUtils::isHeroInTeam(hero.getHeroId())) {
        cell.add(ImageView::create("renwu/renwu_shangzheng.png"),
                 widgetIn(cell, "img_heroicon").getPosition() + kInTeamBadgeOffset, kBadgeZ);
    }
    showProgress(hero);
    // The handler keeps its own reference to the hero, as the list it came from ends with
    // listHeroes.
    widgetIn(cell, "panel_txclick").setOnTouch([this, hero = RefPtr(&hero)](Widget&, TouchEvent event) {
        onPortraitTouch(*hero, event);
    });
}

void jingyandanLayer::showProgress(const HeroInfo& hero) {
    Widget& cell = *cells_.at(hero.getHeroId());
    showText(cell, "label_lv", levelText(hero.level));
    Widget& bar = widgetIn(cell, "progress_exp");
    // A fill still running would go on changing the scale set next.
    bar.stopAllActions();
    bar.setScaleX(progressOf(hero));
}

void jingyandanLayer::onPortraitTouch(HeroInfo& hero, TouchEvent event) {
    switch (event) {
        case TouchEvent::Began: startAddExp(hero); return music().playBtnSoundEffect();
        // Sliding the finger does not end the hold.
        case TouchEvent::Moved: return;
        case TouchEvent::Ended:
            // A tap shorter than the first delay has had no batch yet, so it gets one pill here.
            if (hold_.hero && hold_.batches == 0) dealAddExp(1);
            resetAddExp();
            return notifyGuide();
        case TouchEvent::Cancelled: return resetAddExp();
    }
}

void jingyandanLayer::update(float seconds) {
    if (!hold_.adding) return;
    hold_.milliseconds += seconds * kMsPerSecond;
    const float delay = hold_.batches == 0 ? kFirstDelayMs : kRepeatDelayMs;
    if (hold_.milliseconds < delay) return;
    // Keeps the time left over, so slow frames do not push later batches back.
    hold_.milliseconds -= delay;
    // Counted even if the batch then fails, so lifting the finger does not try again and show a
    // second toast.
    ++hold_.batches;
    // Batches grow as squares: 1 pill at 60 ms, 4 at 360 ms and 9 at 660 ms, 14 in all. A failed
    // batch stops the feeding until the next touch.
    hold_.adding = dealAddExp(hold_.batches * hold_.batches);
}

bool jingyandanLayer::dealAddExp(int most) {
    HeroInfo& hero = *hold_.hero;
    const int held = userManager().getNormalItemNum(pillId_);
    const int perPill = UserInfoUtils::getExpFromConfig(pillId_);
    // The experience still missing to reach the role's level; negative for a hero already beyond
    // it, which ends in a refusal below.
    const int64_t need = hero.totalExpAtLevel(role().level) - totalExp(hero);
    // The smallest of three limits, in whole pills. With 50 held, a batch of 9, and 450 missing at
    // 100 a pill, it is 4. A pill worth nothing gives 0 and avoids dividing by it.
    const int count = perPill > 0 ? clampToInt(std::min<int64_t>({held, most, need / perPill})) : 0;
    if (count <= 0) {
        toast(held == 0 ? Text::NoPills : Text::HeroLevelCapped);
        return false;
    }
    const int oldLevel = hero.level;
    // Summed over the hold, as this is the number resetAddExp sends.
    hold_.total += count;
    hero.upgradeHero(count * perPill);
    userManager().itemNumChange(pillId_, -count);
    userManager().sendItemChangeMessage();
    updateView(hero, count, hero.level > oldLevel);
    return true;
}

void jingyandanLayer::updateView(const HeroInfo& hero, int count, bool levelGained) {
    Widget& cell = *cells_.at(hero.getHeroId());
    // A green glow lasts 0.5 seconds and batches come every 0.3, so the former effect is often
    // still there.
    for (const char* name : {"img_green", "img_lvup"}) {
        if (Node* former = cell.findByName(name)) former->removeFromParent();
    }
    const Vec2 frame = widgetIn(cell, "img_quality").getPosition();
    Widget& bar = widgetIn(cell, "progress_exp");
    bar.stopAllActions();
    bar.runAction(act::scaleTo(levelGained ? kBarFillOnLevelSeconds : kBarFillSeconds, progressOf(hero), 1));
    addCount(cell, count);
    // A batch without a new level ends with the green glow; the level label and lettering are for
    // a gain.
    if (!levelGained) return addGlow(cell, "img_green", frame, kGlowRiseSeconds);

    bar.setScaleX(0);
    showText(cell, "label_lv", levelText(hero.level));
    addGlow(cell, "img_yell", frame + kLevelGlowOffset, kLevelGlowRiseSeconds);
    addEffect(cell, "img_lvup", "common/common_level_up.png", frame + kLevelUpOffset,
              act::jumpBy(kLevelUpHopSeconds, kLevelUpDrift, kLevelUpHopHeight, kLevelUpHops))
        ->setScale(kLevelUpScale);
}

void jingyandanLayer::resetAddExp() {
    // Empties hold_ before anything else, so a second call, as when onExit follows a lifted
    // finger, finds a total of 0 and sends nothing.
    const Hold hold = std::exchange(hold_, {});
    if (hold.total == 0) return;
    send(ServerMessageSender::sendEatJingyandan, hold.total, pillId_, hold.hero->getHeroId())
        .undo([hold, id = pillId_, key = pillKey_] {
            // Works from the captured copy of the hold, since hold_ may by then belong to another
            // touch. The product is made in 64 bits.
            takeExpBack(*hold.hero, int64_t{hold.total} * UserInfoUtils::getExpFromConfig(id));
            creditReward(id, hold.total, key);
        })
        .otherwise([this, hero = hold.hero] { showProgress(*hero); });
}

void jingyandanLayer::onExit() {
    // Pills already eaten in a hold cut short by leaving are still sent.
    resetAddExp();
    BaseLayer::onExit();
}

void jingyandanLayer::leave() {
    removeMe();
    TopLayer* screen = TopLayer::sCurrTopLayer;
    // The guide is shown again only if the screen on top is the heroes screen.
    if (screen && screen->getScreenId() == GuideWindow::Heroes) screen->showGuide();
}

}  // namespace tarno
