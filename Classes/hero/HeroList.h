#pragma once

#include "ui/ListViews.h"

namespace tarno {

class HeroInfo;

/// The column of portraits from which one of the player's heroes is chosen.
class HeroList : public Node {
    CREATABLE(HeroList);

public:
    /// The widgets of the cell template "renWuListPanel"; `level` may be empty.
    struct Names {
        std::string_view frame, head, level, leader, inTeam, selected;
    };

    /// Takes the size of `place`. A tap selects the hero and then calls `onChosen`.
    HeroList(const Widget& place, Widget& model, Names names, std::function<void()> onChosen);

    /// Null while nobody is selected.
    HeroInfo* getSelected() const;
    /// An index outside the list selects nobody.
    void selectHero(int index);
    /// -1 for a hero who is not listed.
    int findHeroPos(const HeroInfo& hero) const;
    void scrollToSelected() { table_->skipToCell(selected_); }
    /// Redraws the portraits where they stand.
    void refresh() { TableViewUtils::reloadKeepPos(table_); }

    int numberOfCellsInTableView() const { return static_cast<int>(heroes_.size()); }
    Size tableCellSizeForIndex(int index) const;
    /// Fills a cell, new or reused, with the hero at this index.
    void tableCellAtIndex(Node& cell, int index);

private:
    RefVector<HeroInfo> heroes_;
    RefPtr<Widget> model_;
    Names names_;
    int selected_ = -1;
    KavPageView* table_;
};

}  // namespace tarno
