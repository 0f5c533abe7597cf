#pragma once

#include <map>

#include "kit/BaseLayer.h"

namespace tarno {

class HeroInfo;
class Item;

/// Feeds experience pills to a hero in growing batches while a finger rests on the portrait. The pills are
/// eaten at once, and the server hears of them when the finger lifts.
class jingyandanLayer : public BaseLayer {
    CREATABLE(jingyandanLayer);

public:
    explicit jingyandanLayer(const Item* pill);

    void update(float seconds) override;
    void onExit() override;

private:
    struct Hold {
        RefPtr<HeroInfo> hero;
        bool adding = false;
        float milliseconds = 0;
        int batches = 0;
        int total = 0;
    };

    void initView() override;
    void listHeroes();
    void fillCell(Widget& cell, HeroInfo& hero);
    void showProgress(const HeroInfo& hero);
    void onPortraitTouch(HeroInfo& hero, TouchEvent event);
    void startAddExp(HeroInfo& hero) { hold_ = {.hero = &hero, .adding = true}; }
    /// Eats one batch of at most so many pills; false when none could be eaten.
    bool dealAddExp(int most);
    void updateView(const HeroInfo& hero, int count, bool levelGained);
    /// Ends the hold, and tells the server what it has eaten.
    void resetAddExp();
    void leave();

    int pillId_;
    std::string pillKey_;
    /// By hero id.
    std::map<int, Widget*> cells_;
    Hold hold_;
};

}  // namespace tarno
