#pragma once

#include "kit/BaseLayer.h"
#include "message/LotteryMessages.h"

namespace tarno {

class jishiqi;

/// The lottery: three chests, each with a free draw on a timer, that hold heroes and items.
class choujiangDlg : public BaseLayer {
    CREATABLE(choujiangDlg);

public:
    struct Chest;

    static Scene* scene() { return Scene::with(create()); }
    void onEnter() override;
    void onExit() override;

private:
    void initView() override;
    void initTimes(const choujiangColdInfo& times);
    void showFreeDraws();
    void showWait(const Chest& chest, int seconds);
    bool isFree(const Chest& chest);
    void choose(const Chest& chest);
    void drawFrom(const Chest& chest);
    void open(const Chest& chest, chouJiangInfo& result);
    void reveal();
    void showHero(const HeroInfo& hero);
    void showPrize(const Item& item);
    void confirm();
    void onRefusal(const ResponseResult& result) override;
    jishiqi*& countdownOf(const Chest& chest);
    bool& readyOf(const Chest& chest);

    /// The draw whose prize is on show, or about to be.
    RefPtr<chouJiangInfo> choujiangInfo;
    /// The chests open only while this is set: a draw clears it until its dialog closes or its prize shows.
    bool inputEnabled = true;
    /// The chest's free draw has waited long enough.
    bool copperReady = false;
    bool silverReady = false;
    bool goldReady = false;
    int freeDraws = 0;
    /// Null until the server has told the times.
    jishiqi* copperCountdown = nullptr;
    jishiqi* silverCountdown = nullptr;
    jishiqi* goldCountdown = nullptr;
};

/// Tells that a hero whom the player already had has become souls.
class choujiangHunPoDlg : public BaseLayer {
    CREATABLE(choujiangHunPoDlg);

public:
    choujiangHunPoDlg(std::string text, int soulId, int count)
        : text_(std::move(text)), soulId_(soulId), count_(count) {}

private:
    void initView() override;

    std::string text_;
    int soulId_;
    int count_;
};

}  // namespace tarno
