#pragma once

#include "kit/BaseLayer.h"
#include "message/Records.h"
#include "res/ResSet.h"
#include "social/PlayerPopup.h"

namespace engine {
class TableView;
}

namespace tarno {

/// A screen of tabs that each list players, fetched when first shown. A tap on a row opens the player popup.
class PlayerListScreen : public TopLayer {
public:
    ~PlayerListScreen() override;

protected:
    using Players = RefVector<PlayerBean>;
    static constexpr int kNone = -1;

    /// Holds the resources for the screen's life, loads the layout and makes the popup.
    void build(ResSet* resources, const std::string& layout);
    /// Tabs are numbered from 0 in the order of these calls.
    void addTab(std::string_view button, std::string_view rowModel);

    /// Asks for a tab's list; the reply is to be passed to `refreshData`.
    virtual void requestList(int tab) = 0;
    /// Fills what a row shows beyond the head, name, level, VIP level and selection mark.
    virtual void fillRow(Widget& row, PlayerBean& player, int tab) = 0;
    virtual void tabShown(int tab) = 0;

    void tabClick(int tab);
    bool judgeIsLoadData(int tab) const { return tabs_.at(tab).loaded; }
    /// Replaces a tab's list and shows the tab.
    template <class Entry>
    void refreshData(int tab, const ListPageBean<Entry>& page) {
        tabs_.at(tab).players.clear();
        tabs_.at(tab).loaded = true;
        addData(tab, page);
        tabClick(tab);
    }
    template <class Entry>
    void addData(int tab, const ListPageBean<Entry>& page) {
        for (Entry* entry : page.getListDataArr()) tabs_.at(tab).players.emplace_back(entry);
        refreshListView(tab, false);
    }
    void removeData(int tab, int userId);
    /// Null when the tab does not list that player.
    PlayerBean* findByUserId(int tab, int userId) const;
    void refreshListView(int tab, bool keepPosition);
    /// Shows the empty board when the tab on show lists nobody, or when no list could be shown at all.
    void showWhetherEmpty();

    PlayerPopup& popup() { return *popup_; }
    void clearSelectPlayer() { popup_->close(); }

private:
    struct Tab {
        Widget* button;
        TableView* table = nullptr;
        Players players;
        bool loaded = false;
    };

    void selectIndexChange(int oldTab, int newTab);
    void showRow(Widget& row, int tab, int index);
    void tableCellTouched(int index);
    void markRow(int index);

    std::vector<Tab> tabs_;
    int currentTab_ = kNone;
    int selectedRow_ = kNone;
    PlayerPopup* popup_ = nullptr;
    RefPtr<ResSet> resources_;
};

}  // namespace tarno
