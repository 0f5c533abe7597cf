/*
 * Lists the player's heroes as a table of portraits and remembers which index is selected. The
 * heroes are sorted once, on construction, and indices count in that order for as long as the list
 * lives. Selecting only stores the index and redraws; the cells compare their own index with it,
 * and the owner reads the hero back through `getSelected`.
 */
#include "hero/HeroList.h"

#include "hero/HeroViews.h"
#include "kit/Screen.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

constexpr Size kCellSize{91, 84};

}  // namespace

HeroList::HeroList(const Widget& place, Widget& model, Names names, std::function<void()> onChosen)
    : heroes_(sortedHeroes(AppUtils::sortRenWuHero)), model_(&model), names_(names) {
    // The template itself stays hidden; `viewOfCell` shows the copies it makes for the cells.
    model.setShown(false);
    const TableView::Source source{[this] { return numberOfCellsInTableView(); },
                                   [this](int index) { return tableCellSizeForIndex(index); },
                                   [this](Node& cell, int index) { tableCellAtIndex(cell, index); }};
    table_ = add(KavPageView::create(source, place.getSize()));
    table_->setOnCellTouched([this, onChosen = std::move(onChosen)](Node&, int index) {
        // Selected before `onChosen` runs, so the callback already gets the new hero from
        // `getSelected`.
        selectHero(index);
        onChosen();
    });
}

HeroInfo* HeroList::getSelected() const {
    return selected_ >= 0 && selected_ < std::ssize(heroes_) ? heroes_[selected_].get() : nullptr;
}

void HeroList::selectHero(int index) {
    selected_ = index;
    refresh();
}

// Compares ids, not pointers, so a different object for the same hero is found too.
int HeroList::findHeroPos(const HeroInfo& hero) const {
    const auto found = std::find_if(heroes_.begin(), heroes_.end(), [&](const auto& other) {
        return other->getHeroId() == hero.getHeroId();
    });
    return found == heroes_.end() ? -1 : static_cast<int>(found - heroes_.begin());
}

Size HeroList::tableCellSizeForIndex(int) const {
    return kCellSize;
}

void HeroList::tableCellAtIndex(Node& cell, int index) {
    Widget& view = viewOfCell(cell, *model_);
    const HeroInfo& hero = *heroes_[index];
    showPortrait(view, {.frame = names_.frame, .icon = names_.head}, hero);
    if (!names_.level.empty()) showText(view, names_.level, levelText(hero.level));
    widgetIn(view, names_.leader).setVisible(hero.isRole());
    widgetIn(view, names_.inTeam).setVisible(UserInfoUtils::isHeroInTeam(hero.getHeroId()));
    widgetIn(view, names_.selected).setVisible(index == selected_);
    widgetIn(view, "shadomPanel").setVisible(index != selected_);
}

}  // namespace tarno
