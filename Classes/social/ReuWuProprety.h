#pragma once

#include "message/RankingMessages.h"
#include "social/FadingDialog.h"

namespace engine {
class TableView;
}

namespace tarno {

/// Another player's profile: the heroes, with what each wears and can do.
class ReuWuProprety : public FadingDialog {
    CREATABLE(ReuWuProprety);
    PROPERTY(RefPtr<PlayerInfo>, PlayerInfo);

public:
    explicit ReuWuProprety(PlayerInfo* player) : mPlayerInfo(player) {}

    /// Null outside the list.
    HeroInfo* getHeroData(int index) const;
    void selectHero(int index);

private:
    void initData() override { refreshHeroListData(); }
    void initView() override;
    void initFunction() override { selectHero(0); }

    void refreshHeroListData();
    void refreshTotalFightli();
    Size tableCellSizeForIndex(int index);
    int numberOfCellsInTableView() const { return static_cast<int>(heroes_.size()); }
    void tableCellTouched(int index) { selectHero(index); }
    /// Fills the row of a cell, which the table has made from "renwuItem" if it was new.
    void tableCellAtIndex(Widget& row, int index);
    void refreshSelectHero();
    void showFigure(const HeroInfo& hero);
    void showEquipment(const HeroInfo& hero);
    void showSkill(const HeroInfo& hero);
    void setHeroAttribute(const HeroInfo& hero);
    void setItemAttribute(const EquipItem& item);
    /// Of the two attribute panels, shows the one of this name.
    Widget& showAttributePanel(std::string_view name);

    RefVector<HeroInfo> heroes_;
    TableView* table_ = nullptr;
    int selected_ = 0;
};

}  // namespace tarno
