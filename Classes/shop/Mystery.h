#pragma once

#include <array>
#include <map>

#include "engine/ui/ScrollPanel.h"
#include "kit/BaseLayer.h"

namespace tarno {

class AttributeDlg;
class DuiHuanConfig;
class HeroInfoConfig;

/// The treasure house: heroes for souls, and items and artifacts for prestige coins, on three paged tabs.
class Mystery : public TopLayer {
    CREATABLE(Mystery);
    /// The tab on show.
    PROPERTY(int, currScroll);
    /// The page on show of each tab, from 0.
    PROPERTY(int, SJcurrPage);
    PROPERTY(int, SQcurrPage);
    PROPERTY(int, FBcurrPage);

public:
    enum Tab : int { Heroes, Items, Artifacts, kTabs };
    /// Where the close button leads.
    enum Return : int { ToHeroes, ToHub };
    static constexpr int kPerPage = 8;

    explicit Mystery(int returnTarget) : returnTarget_(returnTarget) {}
    static Scene* scene(int returnTarget) { return Scene::with(create(returnTarget)); }

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// The table record (`HeroInfoConfig` or `ItemConfig`) of a slot; null beyond the tab's list.
    Ref* getItemData(int tab, int page, int slot) const;
    /// The exchange entry of a hero or item id; null when it has none.
    DuiHuanConfig* goodsOf(int goodsId) const;
    int getpageOfScroll(int tab) const;
    int getPageCount(int tab) const;
    int getEntryCount(int tab) const { return validTab(tab) ? static_cast<int>(lists_[tab].size()) : 0; }
    /// Fills the pages of a tab, as many as the tab on show has.
    void initItemPanel(int tab);
    /// Turns a tab to a page and shows that tab.
    void setPage(int tab, int page);
    /// Shows one tab and hides the others.
    void setScorllPage(int tab);

private:
    static bool validTab(int tab) { return tab >= 0 && tab < kTabs; }
    void initData() override;
    void initView() override;
    void initItemData();
    void initPage(int tab, int page);
    void fillSlot(Widget& slot, int tab, const Ref& record, const std::array<int, 4>& souls);
    void showHeroSlot(Widget& slot, const HeroInfoConfig& hero, const std::array<int, 4>& souls);
    void pageViewEvent(int tab, int page);
    void showPageLabel(int tab);
    void showCurrencies();
    int& currentPage(int tab);
    PageView& pageView(int tab);
    void onSlotClick(Widget& slot);
    void leave();
    void dlgCloseCallback(AttributeDlg& dialog, Ref* data, bool heroes);
    void upgradeCallback() { showGuide(); }

    int returnTarget_;
    /// The table records of each tab, in the order shown.
    std::array<RefVector<Ref>, kTabs> lists_;
    std::map<int, RefPtr<DuiHuanConfig>> goodsById_;
    /// By hero id: true while the player has no such hero.
    std::map<int, bool> notOwned_;
};

}  // namespace tarno
