/*
 * Runs the screen around a battle: backdrop, speed button, health bars and the dark veil.
 * `buildView` must come before `stage`, which puts a battlefield into the node that `buildView`
 * creates. `scheduleStart` then begins the fight after a short delay, and `skipBattle` cuts it
 * short with the result the report already holds. The chosen speed acts through the global
 * scheduler, so it is applied for the fight and set back to 1 afterwards.
 */
#include "fight/BattleScene.h"

#include "engine/render/TextureCache.h"
#include "fight/Battlefield.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"
#include "res/ResManager.h"
#include "shader/ShaderActions.h"
#include "user/UserInfoCache.h"

namespace tarno {
namespace {

struct Speed {
    float timeScale;
    const char* picture;
};

constexpr Speed kSpeeds[] = {
    {1.5f, "pk/pk_speed_one.png"}, {2.0f, "pk/pk_speed_two.png"}, {2.5f, "pk/pk_speed_three.png"}};
constexpr int kSpeedLevels = std::size(kSpeeds);
constexpr float kStartDelay = 1;
constexpr float kToastReadingSeconds = 1.2f;
constexpr float kDarkenSeconds = 4 * AppConstant::FRAME_DURATION;
constexpr float kBarSeconds = 0.2f;
/// While the screen is dark the top bar sinks behind the veil, which dims it with the field and lets an
/// artifact's name cross it.
constexpr int kUnderVeilZ = -1;

// A layout without a `topPanel` is accepted and left as it is.
void sinkTopBar(Node& screen, bool underVeil) {
    if (Widget* bar = findWidget(screen, "topPanel")) bar->setZOrder(underVeil ? kUnderVeilZ : 0);
}

}  // namespace

BattleScene::BattleScene(FightReceiveInfo* report, SimpleGameResManager* resources)
    : report_(report), resources_(resources) {
    ArmatureRes::printTextureUseState();
    TextureRes::printTextureUseState();
    ResManager::getInstance()->print();
}

// `buildView` keeps the backdrop's name so that its texture can be dropped from the cache here.
BattleScene::~BattleScene() {
    if (resources_) resources_->recycleAll();
    TextureCache::instance().remove(backdrop_);
}

void BattleScene::buildView(const std::string& backdrop, const std::string& layout) {
    backdrop_ = backdrop;
    add(Sprite::create(backdrop), kScreenCenter);
    loadLayout(layout);
    battleNode_ = widget("panel_mid").add(Node::create());
    widget("anPanel").setVisible(false);
    setShown("skipButton", false);
    setShown("panel_btn/speedButton", false);
    onTap("speedButton", [this] { nextSpeedLevel(); });
    setSpeedLevel(UserInfoCache::getInstance()->getSpeed());
}

// An earlier battlefield is unbound before the new one takes its node. `battlefield_` must be
// replaced before the bars move, as they read their percentages from it.
void BattleScene::stage(Battlefield* battlefield) {
    if (battlefield_) battlefield_->unbindToNode();
    battlefield_ = battlefield;
    battlefield->setOnFightListener(this);
    battlefield->bindToNode(battleNode_, 0);
    widget("anPanel").setVisible(false);
    sinkTopBar(*this, false);
    for (const int team : {Team::Player, Team::Enemy}) moveHealthBar(team);
}

void BattleScene::onEnter() {
    TopLayer::onEnter();
    MyLog::d("SplashScene onEnter");
}

void BattleScene::onEnterTransitionDidFinish() {
    TopLayer::onEnterTransitionDidFinish();
    // A screen with no battlefield by the end of the transition has nothing to play, so it shows
    // the error and leaves after 1.2 seconds.
    if (battlefield_) return;
    toast(Text::NetworkError);
    leaveAfterToast();
}

void BattleScene::onExit() {
    TopLayer::onExit();
    // The time scale belongs to the shared scheduler and would otherwise speed up the next screen
    // too.
    Scheduler::instance().setTimeScale(1);
    MyLog::d("SplashScene onExit");
}

void BattleScene::leaveAfterToast() {
    scheduleOnce("leave", kToastReadingSeconds, [this] { goBack(); });
}

void BattleScene::scheduleStart() {
    scheduleOnce("start", kStartDelay, [this] { startUpdate(); });
}

void BattleScene::startUpdate() {
    // The battle may have been skipped during the start delay. A battlefield must be staged before
    // this runs.
    if (battlefield_->isFinish()) return;
    Scheduler::instance().setTimeScale(kSpeeds[speedLevel_ - 1].timeScale);
    battlefield_->startBattle();
}

// Levels count from 1 and the table from 0. A saved 0 becomes level 1 with scale 1.5, and a 5
// becomes level 3 with 2.5. Before the fight only the level and picture change; `startUpdate`
// applies the scale later.
void BattleScene::setSpeedLevel(int level) {
    speedLevel_ = std::clamp(level, 1, kSpeedLevels);
    const Speed& speed = kSpeeds[speedLevel_ - 1];
    setImage("speedButton", speed.picture);
    if (battlefield_ && battlefield_->isStart() && !battlefield_->isFinish())
        Scheduler::instance().setTimeScale(speed.timeScale);
}

void BattleScene::nextSpeedLevel() {
    // Goes round the levels: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, and 3 % 3 + 1 = 1.
    setSpeedLevel(speedLevel_ % kSpeedLevels + 1);
    UserInfoCache::getInstance()->saveSpeed(speedLevel_);
}

void BattleScene::makeScreenDarken() {
    Widget& veil = widget("anPanel");
    veil.stopAllActions();
    sinkTopBar(*this, true);
    veil.runAction(act::sequence({act::show(), act::fadeIn(kDarkenSeconds)}));
}

void BattleScene::makeScreenResumeLight() {
    Widget& veil = widget("anPanel");
    // Stopping the old action also drops its pending last step. In `makeScreenDarken` this keeps
    // an unfinished brightening from lifting the top bar while the screen is dark.
    veil.stopAllActions();
    veil.runAction(act::sequence(
        {act::fadeOut(kDarkenSeconds), act::hide(), act::call([this] { sinkTopBar(*this, false); })}));
}

Widget* BattleScene::healthBarOf(int team) {
    return findWidget(*this, team == Team::Player ? "myLoadingBar" : "enemyLoadingBar");
}

void BattleScene::moveHealthBar(int team) {
    Widget* bar = healthBarOf(team);
    if (!bar) return;
    // A newer value replaces a movement still under way, so two actions never pull at the same
    // bar.
    bar->stopAllActions();
    bar->runAction(act::eased(KavLoadBarTo::create(kBarSeconds, battlefield_->getTeamBloodPercent(team)),
                              ease::exponentialOut));
}

// Returns false when there is no battle left to skip. Otherwise the fight stops first, and then
// the losing side's bar is emptied and its heroes die.
bool BattleScene::skipBattle() {
    if (!battlefield_ || battlefield_->isFinish()) return false;
    battlefield_->stopBattle();
    const int loser = report_->getIsVictory() ? Team::Enemy : Team::Player;
    if (auto* bar = dynamic_cast<LoadingBar*>(healthBarOf(loser))) {
        // A movement still running would overwrite the 0 set next.
        bar->stopAllActions();
        bar->setPercent(0);
    }
    for (const auto& hero : battlefield_->getAllHeroByTeam(loser)) hero->doDeath();
    cleanUpBattle();
    return true;
}

void BattleScene::cleanUpBattle() {
    battlefield_->clearAllHeroBuffer();
    Scheduler::instance().setTimeScale(1);
}

}  // namespace tarno
