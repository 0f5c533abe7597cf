/*
 * Plays back the result of finished sweeps, with gold, experience and hero levels climbing round
 * by round. initView lays out hero rows and merged items, then starts two timers: one drives the
 * countdown, the other calls playSweep, which advances played_ until it equals count_. The last
 * round calls finish, which stops the countdown and frees the confirm button.
 */
#include "activity/campaign/SaodangIngDlg.h"

#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

// Indexed by the number of rows already added, so a team may hold at most kLastStation heroes.
constexpr Vec2 kHeroPlaces[Formation::kLastStation] = {{15, 38}, {170, 38}, {330, 38},
                                                       {15, 12}, {170, 12}, {330, 12}};
constexpr int kHeroesInARow = 3;
/// Half the step between the two rows: a team that fills one row stands in the middle of the well.
constexpr float kLoneRowDrop = 13;
constexpr float kWordGap = 3;
constexpr Vec2 kFirstItem{62, 23};
constexpr float kItemPitch = 104;
constexpr int kHundredths = 100;
constexpr int kMinute = 60;

/// How many of one item have dropped in all.
struct itemAndNum {
    int itemId;
    int count;
};

// Sums by item id in order of first appearance. Stacks of 3 and 2 of one item become a single
// entry of 5, while an item that is no NormalItem counts as 1.
std::vector<itemAndNum> merged(const RefVector<Item>& items) {
    std::vector<itemAndNum> sums;
    for (const auto& item : items) {
        auto sum =
            std::find_if(sums.begin(), sums.end(), [&](auto& seen) { return seen.itemId == item->getId(); });
        // insert may move the vector's storage, so the iterator it returns has to replace the old
        // one.
        if (sum == sums.end()) sum = sums.insert(sum, {item->getId(), 0});
        const auto* stack = dynamic_cast<const NormalItem*>(item.get());
        sum->count += stack ? stack->getNum() : 1;
    }
    return sums;
}

}  // namespace

void SaodangIngDlg::initView() {
    loadLayout("SaodangIng.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    setText("guanqiaName", missionName_);
    onTap("confirm_btn", [this] { removeMe(); });
    setUsable(widget("confirm_btn"), false);
    addHeroRows();
    addItemRows();
    // Scheduled before the first playSweep, because with a single sweep that call already reaches
    // finish, which unschedules this timer.
    schedule("restTime", 0, [this](float seconds) { showRestTime(seconds); });
    schedule("sweep", 1, [this](float) { playSweep(); });
    // Shows the first round at once instead of after a second. The hero rows must exist by now,
    // since showLevels writes into them.
    playSweep();
    popIn();
}

void SaodangIngDlg::addHeroRows() {
    const Widget& model = widget("hero_gradePanel_0");
    if (team_.size() <= kHeroesInARow)
        model.getParent()->setPositionY(model.getParent()->getPosition().y - kLoneRowDrop);
    for (const auto& hero : team_) {
        Widget* row = model.getParent()->add(model.clone(), kHeroPlaces[heroRows_.size()]);
        row->setShown(true);
        showName(*row, "heroName", hero->getName(), ConfigUtils::getHeroColor(hero));
        heroRows_.push_back(row);
    }
}

void SaodangIngDlg::addItemRows() {
    auto& strip = widget<ScrollPanel>("itemPanel");
    const Widget& model = widget("rewardItem");
    Vec2 place = kFirstItem;
    for (const itemAndNum& sum : merged(mDropInfo->getDropItemArr())) {
        Widget* cell = strip.add(model.clone(), place);
        cell->setShown(true);
        showReward(*cell, {.frame = "item_bg", .icon = "itemPicture"}, sum.itemId);
        showText(*cell, "itemName", formatText("%s X %d", lookOfReward(sum.itemId).name, sum.count));
        place.x += kItemPitch;
    }
    strip.setInnerSize({place.x, strip.getSize().height});
    setShown("noItems", mDropInfo->getDropItemArr().empty());
}

void SaodangIngDlg::playSweep() {
    // The timer runs on after the last round, and its next tick replaces the round number with the
    // finished text.
    if (played_ == count_) return setText("Label_cishu", widget("tag_saodang_wancheng").getText());
    const bool isLast = ++played_ == count_;
    // Whole-number division drops the remainder, so the last round shows the exact total: 100 gold
    // over 3 sweeps reads 33, 66, 100.
    const auto shareOf = [&](int total) { return isLast ? total : total / count_ * played_; };
    setText("coinNum", shareOf(mDropInfo->getGold()));
    setText("expNum", shareOf(mDropInfo->getExp()));
    showLevels(shareOf(mDropInfo->getExp()));
    setText("Label_cishu", formatText(Text::SweepRound, played_));
    sinceSweep_ = 0;
    if (isLast) finish();
}

void SaodangIngDlg::showLevels(int exp) {
    for (size_t index = 0; index < team_.size(); ++index) {
        Widget& row = *heroRows_[index];
        // The copies keep their starting state, so the experience passed is the sum so far and not
        // the gain of this round.
        showText(row, "grade", team_[index]->upgradeGetHeroLv(exp));
        float x = 0;
        // The four words are set side by side anew each round, as a level that gains a digit grows
        // wider.
        for (const char* name : {"heroName", "tag_shengdao", "grade", "tag_ji"}) {
            Widget& word = widgetIn(row, name);
            word.setPositionX(x);
            x += word.getSize().width + kWordGap;
        }
    }
}

void SaodangIngDlg::showRestTime(float seconds) {
    sinceSweep_ += seconds;
    // With 10 sweeps, 3 played and 0.25 seconds gone since, 675 hundredths are left, shown as
    // 0:06:75. A late tick cannot push it below zero.
    const int left = std::max(0, static_cast<int>((count_ - played_ - sinceSweep_) * kHundredths));
    const int whole = left / kHundredths;
    setText("restTime", formatText("%d:%02d:%02d", whole / kMinute, whole % kMinute, left % kHundredths));
}

void SaodangIngDlg::finish() {
    // Stopped first, or the next tick would write over the zeros.
    unschedule("restTime");
    setText("restTime", "00:00:00");
    setUsable(widget("confirm_btn"), true);
    setShown("tag_saodang_ing", false);
    setShown("tag_saodang_wancheng", true);
}

}  // namespace tarno
