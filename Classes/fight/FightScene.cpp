// How a fight is shown and played. FightSceneEnd.cpp has what follows it.

#include "fight/FightScene.h"

#include "account/CreateUserScene.h"
#include "fight/BattlefieldAuto.h"
#include "fight/BattlefieldHand.h"
#include "fight/FighterWidgets.h"
#include "fight/LuQiNode.h"
#include "fight/result/ResultDialog.h"
#include "fight/rules/Reports.h"
#include "guide/GuideHelper.h"
#include "guide/JuQing.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"
#include "user/UserInfoCache.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr int kOpeningPage = 1;
const std::vector<int> kOpeningLines{2, 3, 4};
constexpr int kStoryZ = 50;
constexpr int kSkipZ = 100;
constexpr int kSkipPriority = -128;
constexpr float kSkipX = 100;
constexpr float kPortraitGap = 12;
constexpr int kRageNodeTag = 0;
constexpr int kRageBarTag = 3;
constexpr int kFullRage = 100;

// The result is on the scale of kFullRage, so 100 means that the skill is ready.
int ragePercentOf(const FightHero& hero) {
    return Tools::getPercentProgress(hero.getLuQiZhi(), hero.getTotalLuQiZhi());
}

}  // namespace

// Each overload fills either the report or the set-up and leaves the other null; initBattleData()
// picks the kind of battle from that.
Scene* FightScene::scene(FightKind kind, int number, FightReceiveInfo* report,
                         SimpleGameResManager* resources) {
    return Scene::with(create(kind, number, report, nullptr, resources));
}

Scene* FightScene::scene(FightKind kind, int number, AutoFightReceiveInfo* setup,
                         SimpleGameResManager* resources) {
    return Scene::with(create(kind, number, nullptr, setup, resources));
}

FightScene::FightScene(FightKind kind, int number, FightReceiveInfo* report, AutoFightReceiveInfo* setup,
                       SimpleGameResManager* resources)
    : BattleScene(report, resources), kind_(kind), number_(number), setup_(setup) {}

FightScene::~FightScene() {
    MyLog::d("destruct fightScene ");
}

const MissionConfig& FightScene::mission() const {
    // The blank row is made once and never freed, so the returned reference stays valid for as
    // long as the program runs.
    static const auto& blank = *new MissionConfig;
    const MissionConfig* row = ConfigUtils::getMissionConfig(number_);
    return row ? *row : blank;
}

BattlefieldHand* FightScene::handBattle() const {
    // The answer follows the battlefield of the moment, so ask again after a new one has been
    // staged instead of keeping the pointer.
    return dynamic_cast<BattlefieldHand*>(getBattlefield());
}

std::string FightScene::backdrop() const {
    switch (kind_) {
        case FightKind::CatchDemons: return "scene/zhuoyaobattle.png";
        case FightKind::Prologue: return "scene/mbrek_sc_pve_13.png";
        case FightKind::Escort: return "scene/qujing_bg.png";
        case FightKind::Campaign:
            if (const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(mission().getBigMapId()))
                return formatText("scene/%s.png", chapter->getBigMap());
            // A campaign mission whose chapter has no row gets the default backdrop.
            [[fallthrough]];
        default: return "scene/bg_p_01.png";
    }
}

void FightScene::initView() {
    buildView(backdrop(), "fight.csb");
    whileOnStage([this] { return userManager().addUserListener(this); });
    for (const char* name : {"myLabel", "enemyLabel"})
        UILabelUtils::setUILabelStroke(&widget<Label>(name), colors::kBlack, 0.5f);
    setText("guanqiaName", mission().getName());
    setShown("guanqiaName", kind_ == FightKind::Campaign);
    // This panel is only the model that addRagePortraits() clones, so it stays hidden itself.
    setShown("luqiItemPanel", false);
    // When nothing can be played, the view is still built, but no story and no battle begin.
    if (initBattleData()) kind_ == FightKind::Prologue ? beginPrologue() : beginStory();
}

bool FightScene::initBattleData() {
    // The report is tried before the set-up, and beginGuideReplay() relies on it: it sets report_
    // while setup_ is still held. With the order reversed, the first battle would be fought again
    // in place of the rescue.
    if (report_ && Reports::isPlayable(*report_)) {
        stage(BattlefieldAuto::create(this, *report_));
    } else if (setup_ && Reports::isPlayable(*setup_)) {
        stage(BattlefieldHand::create(this, *setup_));
    } else {
        return false;
    }
    // This has to follow stage(), because the view asks the staged battlefield whether it is
    // fought by hand.
    refreshBattleView();
    return true;
}

void FightScene::refreshBattleView() {
    const bool byHand = handBattle() != nullptr;
    // A hand battle can only have been staged from setup_ and a replay from report_, so the
    // pointer read here is never null.
    setText("myZhanLiLabel", byHand ? setup_->getAttackerZhanLi() : report_->getMyZhanLi());
    setText("enemyZhanLiLabel", byHand ? setup_->getDefenderZhanLi() : report_->getEnemyZhanLi());
    setShown("autoFont", !byHand);
    setShown("luQiPanel", byHand);
    if (byHand) addRagePortraits();
}

void FightScene::onEnterTransitionDidFinish() {
    BattleScene::onEnterTransitionDidFinish();
    switch (kind_) {
        case FightKind::CatchDemons: return music().playZuoYaoChangBgMusic();
        case FightKind::Arena:
        case FightKind::FriendDuel: return music().playJingJiChangBgMusic();
        default: return music().playPveBgMusic();
    }
}

void FightScene::onExit() {
    BattleScene::onExit();
    kind_ == FightKind::Prologue ? music().playLoginBgMusic() : music().playMainBgMusic();
}

void FightScene::beginStory() {
    // The dialogue before the fight is told only when a campaign mission has just been started for
    // the first time.
    const bool firstPlay =
        kind_ == FightKind::Campaign && UserInfoCache::getInstance()->getIsGuanKaJustNowStart(number_);
    playDialogue(ConfigUtils::splitNumList(firstPlay ? mission().getFightPreDialogues() : "", ";"),
                 [this] { onDialogueEnd(); });
}

// The prologue runs as a chain: page 1, then the opening lines, then the battle, and after it page
// 5 from goBack().
void FightScene::beginPrologue() {
    setShown("myZlPanel", false);
    setShown("enemyZlPanel", false);
    setSpeedLevel(static_cast<int>(AppConstant::PIANTOU_ZHANDOU_SPEED_VALUE));

    // In a group of its own, the button can be reached through the story that covers the layout.
    Widget& skip = widget("skipButton");
    skip.setShown(true);
    skip.setPositionX(kSkipX);
    addChild(TouchGroup::create(&skip, kSkipPriority), kSkipZ);
    whenTapped(skip, [this] {
        // When skipBattle() refuses, the tap has no effect and the battle goes on.
        if (skipBattle()) goTo(CreateUserScene::scene());
    });
    showPrintDes(kOpeningPage);
}

void FightScene::showPrintDes(int pageId) {
    MyLog::d("1111111111111111111111111111111111111111");
    const JuQingConfig* line = ConfigUtils::getJuQingConfig(pageId);
    StoryView* page = add(StoryView::create(0, line ? line->getContent() : ""), kScreenCenter, kStoryZ);
    // onStoryEnd() tells the pages apart by this tag: the opening page leads on to the battle, any
    // other to StoryScene.
    page->setTag(pageId);
    page->setOnStoryListener(this);
}

void FightScene::onStoryEnd(StoryView* page) {
    page->removeMe();
    if (page->getTag() != kOpeningPage) return goTo(StoryScene::scene());
    playDialogue(kOpeningLines, [this] { onDialogueEnd(); });
}

void FightScene::onUserInfoChange(UserInfo*) {
    MyLog::d("onUserInfoChange notify");
}

void FightScene::onItemNumChange(UserInfo*) {
    MyLog::d("onItemNumChange notify");
}

void FightScene::playDialogue(const std::vector<int>& lines, std::function<void()> onEnd) {
    // Without lines the callback runs at once, before this method returns. Callers can therefore
    // hang the next step on it whether or not there is a story.
    if (lines.empty()) return onEnd();
    JuQing* dialogue = JuQing::createJuQing(lines, true);
    dialogue->setEndCallback(std::move(onEnd));
    addChild(dialogue, kStoryZ);
}

void FightScene::addRagePortraits() {
    Widget& row = widget("luQiPanel");
    Widget& model = widget("luqiItemPanel");
    // A second battle in the same scene comes through here again, so the old portraits must go
    // first.
    row.removeAllChildren();
    const RefVector<FightHero> heroes = getBattlefield()->getAllHeroByTeam(Team::Player);
    const float pitch = model.getSize().width + kPortraitGap;
    // The row is centred, and the gap after the last portrait does not count. With a model 88 wide
    // the pitch is 100, so three portraits take 3 * 100 - 12 = 288, and x starts at half of what
    // the screen leaves over.
    float x = (kScreenSize.width - (pitch * heroes.size() - kPortraitGap)) / 2;
    for (const auto& hero : heroes) {
        Widget* portrait = row.add(model.clone(), {x, model.getPositionY()});
        // The clone comes from a hidden model and has to be shown explicitly.
        portrait->setShown(true);
        portrait->addChild(LuQiNode::create(hero.get()), 0, kRageNodeTag);
        castOnTap(*portrait, *hero);
        x += pitch;
    }
}

void FightScene::castOnTap(Widget& portrait, const FightHero& hero) {
    portrait.setTouchable(true);
    // The hero's key as tag links portrait and hero in both directions: onHeroTxClick() finds the
    // hero by it and rageNodeOf() the portrait. Keys must differ within the row.
    portrait.setTag(hero.getHeroKey());
    portrait.setOnTouch([this](Widget& touched, TouchEvent event) {
        if (event == TouchEvent::Ended) onHeroTxClick(touched);
    });
}

void FightScene::refreshLuQiItem(Widget& portrait, const FightHero& hero) {
    showPortrait(portrait, {.frame = "heroBgIv", .icon = "heroIv"}, *hero.getHeroInfo());
    castOnTap(portrait, hero);
    Node* bar = widgetIn(portrait, "luqiProgressBg").getChildByTag(kRageBarTag);
    // A bar that is absent or of another type is left alone.
    if (auto* timer = dynamic_cast<CustomProgressTimer*>(bar)) timer->setProgress(ragePercentOf(hero));
}

CustomProgressTimer* FightScene::createProgressTimer(const std::string& picture) {
    return CustomProgressTimer::create(picture, 0);
}

void FightScene::onFightHeroChange(FightHero* hero) {
    // Changes that arrive after the battle has finished no longer touch the view.
    if (getBattlefield()->isFinish()) return;
    moveHealthBar(hero->getTeamType());
    if (handBattle() && hero->getTeamType() == Team::Player) refreshLuQi(*hero);
}

// Call this only for a hero of the player's team in a hand battle, after addRagePortraits(); the
// portrait and its rage node are used without a check.
LuQiNode& FightScene::rageNodeOf(const FightHero& hero) {
    const Node* portrait = widget("luQiPanel").getChildByTag(hero.getHeroKey());
    return static_cast<LuQiNode&>(*portrait->getChildByTag(kRageNodeTag));
}

void FightScene::refreshLuQi(const FightHero& hero) {
    LuQiNode& rage = rageNodeOf(hero);
    // Death is tested first, so a dead hero with full rage never glows or offers the guide.
    if (hero.isDeath()) return rage.death();
    const int percent = ragePercentOf(hero);
    rage.gotoProgress(percent);
    if (percent < kFullRage) return rage.hideLuqiQuang();
    // The glow doubles as the memory that full rage was already announced. Going from 80 to 100
    // percent offers the guide and plays the sound; a further change at 100 stops here; falling
    // below 100 hides the glow and arms it again.
    if (rage.isLuqiQuangShow()) return;
    offerGuide();
    rage.showLuqiQuang();
    music().playNuQiManEffect();
}

void FightScene::offerGuide() {
    GuideHelper::getInstance()->showLayerGuide(this, GuideWindow::Fight, this);
}

void FightScene::onHeroTxClick(Widget& portrait) {
    // The guide hears of the tap before any check, so it is told even when the cast is refused.
    notifyGuide();
    BattlefieldHand* battle = handBattle();
    if (!battle || battle->isInReleaseSkill()) return;
    FightHero* hero = battle->getHeroForKey(portrait.getTag());
    // A tap casts only for a living hero that has its full rage and is able to attack.
    if (hero->isDeath() || hero->getLuQiZhi() < hero->getTotalLuQiZhi() || hero->isCanNotAttack()) return;
    battle->triggerSkill(hero, hero->getSkillId());
    rageNodeOf(*hero).showClickAnim();
}

void FightScene::clickHeroSkill() {
    BattlefieldHand* battle = handBattle();
    // One skill at a time: while one is being released, the call does nothing.
    if (!battle || battle->isInReleaseSkill()) return;
    for (const auto& hero : battle->getAllHeroByTeam(Team::Player)) {
        if (hero->isDeath()) continue;
        battle->triggerSkill(hero, hero->getSkillId());
        // Only one cast is made per call, so the loop ends at the first hero that is alive.
        return;
    }
}

}  // namespace tarno
