/*
 * Replays a world boss fight from its report: the boss's armature is loaded in initData and
 * removed again in onExit, and the battlefield is staged and started only when the report is
 * playable. The fight's end and a successful skip both lead to goBack, which restores the main
 * music and returns to the boss screen.
 */
#include "fight/worldBossFight.h"

#include "activity/boss/worldBoss.h"
#include "engine/anim/ArmatureData.h"
#include "fight/BattlefieldAuto.h"
#include "fight/PKConstant.h"
#include "fight/rules/Reports.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"

namespace tarno {

worldBossFight::~worldBossFight() {
    MyLog::d("destruct worldBossFight ");
}

void worldBossFight::initData() {
    ArmatureCache::instance().load(PKConstant::kBossArmatureFile);
}

void worldBossFight::initView() {
    buildView("scene/worldBoss_bg.png", "worldBossFight.csb");
    if (!report_ || !Reports::isPlayable(*report_)) return;
    stage(BattlefieldAuto::create(this, *report_, true));
    scheduleStart();
}

void worldBossFight::onEnterTransitionDidFinish() {
    BattleScene::onEnterTransitionDidFinish();
    music().playPveBgMusic();
}

void worldBossFight::onExit() {
    BattleScene::onExit();
    ArmatureCache::instance().remove(PKConstant::kBossArmatureFile);
}

void worldBossFight::onFightHeroChange(FightHero* hero) {
    // Only a change on the enemy side moves the bar, and none does once the battlefield is
    // finished.
    if (!getBattlefield()->isFinish() && hero->getTeamType() == Team::Enemy) moveHealthBar(Team::Enemy);
}

void worldBossFight::onFightEnd() {
    cleanUpBattle();
    goBack();
}

void worldBossFight::skipPk() {
    if (skipBattle()) goBack();
}

void worldBossFight::goBack() {
    music().playMainBgMusic();
    goTo(worldBoss::scene());
}

}  // namespace tarno
