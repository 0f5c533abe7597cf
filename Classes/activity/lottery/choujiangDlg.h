#pragma once

#include <array>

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
    bool isFree(const Chest& chest) const;
    void choose(const Chest& chest);
    void drawFrom(const Chest& chest);
    void open(const Chest& chest, chouJiangInfo& result);
    void reveal();
    void showHero(const HeroInfo& hero);
    void showPrize(const Item& item);
    void confirm();

    /// The draw whose prize is on show, or about to be.
    RefPtr<chouJiangInfo> choujiangInfo;
    int freeDraws = 0;
    /// By chest; null until the server has told the times.
    std::array<jishiqi*, 3> countdowns_{};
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
