#pragma once

#include "fight/FightKind.h"
#include "kit/BaseLayer.h"
#include "res/ResManager.h"
#include "ui/jishiqi.h"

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

/// A `jishiqi` that is made when it is first started, and is read in seconds.
class Countdown {
public:
    /// `show` gets the seconds left: at the start, and then once a second.
    Countdown(Node& owner, std::function<void(int)> show) : owner_(owner), show_(std::move(show)) {}
    void start(int seconds);

private:
    Node& owner_;
    std::function<void(int)> show_;
    jishiqi* clock_ = nullptr;
};

}  // namespace tarno
