#pragma once

#include "fight/FightKind.h"
#include "kit/BaseLayer.h"
#include "res/ResManager.h"

/// What the arena and the timed activities have in common.
namespace tarno {

class FightReceiveInfo;

/// Fades to the hub with the activity list open.
void returnToActivityList();

/// Makes a request wait for its fight report, credit the gold and items won, and replay the fight. The fight
/// scenes credit nothing but a campaign battle.
Request& replayFight(Request& sent, FightKind kind, int number, const char* analyticsReason);

/// Files that stay loaded for as long as a screen lives.
class ScreenResources {
public:
    ~ScreenResources() { files_->recycleAll(); }
    void load(const std::string& path);

private:
    RefPtr<SimpleGameResManager> files_ = makeRef<SimpleGameResManager>();
};

}  // namespace tarno
