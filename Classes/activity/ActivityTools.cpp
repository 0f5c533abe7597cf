/*
 * Gathers what several activity screens share: the way back to the list, the handling of a fight
 * report and resources tied to a screen's life. replayFight returns the request, so a caller can
 * chain further handlers, as the arena does for prestige.
 */
#include "activity/ActivityTools.h"

#include "LoadingScene.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"

namespace tarno {

void returnToActivityList() {
    goTo(MainScene::scene(MainScene::Opening::ActivityList));
}

Request& replayFight(Request& sent, FightKind kind, int number, const char* analyticsReason) {
    return sent.answeredBy({Msg::FightReport, Msg::BossFightReport})
        .apply<FightReceiveInfo>([reason = std::string(analyticsReason)](auto& report) {
            const DropInfo* drop = report.getDropInfo();
            // A report without a drop credits nothing, but the fight is still replayed by the next
            // handler.
            if (!drop) return;
            gain(Coin::Gold, drop->getGold(), reason);
            creditItems(drop->getDropItemArr(), reason);
        })
        .then<FightReceiveInfo>([kind, number](auto& report) {
            // A player who is already on the way out is not called back.
            if (Director::instance().isChangingScene()) return;
            // The world boss has its own loading scene, which takes neither the kind nor the
            // number.
            goTo(kind == FightKind::WorldBoss
                     ? LoadingScene::sceneForWorldBossFight(&report)
                     : LoadingScene::sceneForFightScene(kind, number, &report, LoadingView::Animation));
        });
}

void ScreenResources::load(const std::string& path) {
    IRes* file = createRes(path);
    file->loadResSyn();
    // Filed under its path so that the destructor can give back everything with one recycleAll.
    files_->put(path, file);
}

}  // namespace tarno
