/*
 * Runs the tabs, rows and selection of a screen that lists players. A subclass calls build first,
 * since addTab looks up widgets of the layout. Choosing a tab without data only requests its list;
 * refreshData then fills it and calls tabClick again, which makes the switch. The marked row is
 * known by currentTab_ and selectedRow_ together, and closing the popup clears the mark.
 */
#include "social/PlayerListScreen.h"

#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "social/RowTable.h"
#include "ui/ListViews.h"
#include "util/ChatText.h"

namespace tarno {
namespace {

constexpr int kFrameQuality = 5;
constexpr float kPopupDrop = 30;

}  // namespace

PlayerListScreen::~PlayerListScreen() {
    if (resources_) resources_->releaseRes();
}

void PlayerListScreen::build(ResSet* resources, const std::string& layout) {
    resources_ = resources;
    resources_->startSynLoad();
    loadLayout(layout);
    onTap("closeButton", [] { goTo(MainScene::scene()); });
    // The popup takes its panel from the layout, so the layout has to be loaded first.
    popup_ = PlayerPopup::create(*this);
    popup_->setCloseCallback([this] { markRow(kNone); });
}

void PlayerListScreen::addTab(std::string_view button, std::string_view rowModel) {
    const int tab = static_cast<int>(tabs_.size());
    // The entry goes in before the table is made, because addRowTable reloads at once and asks for
    // the number of players. The callbacks keep the tab's number, not a pointer, since a later
    // addTab may move the entries.
    tabs_.push_back({&widget(button), nullptr, {}, false});
    onTap(button, [this, tab] { tabClick(tab); });
    TableView* table = addRowTable(
        *this, widget("tvPanel"), widget(rowModel), 0,
        [this, tab] { return static_cast<int>(tabs_[tab].players.size()); },
        [this, tab](Widget& row, int index) { showRow(row, tab, index); });
    table->setVisible(false);
    table->setOnCellTouched([this](Node&, int index) { tableCellTouched(index); });
    tabs_[tab].table = table;
}

void PlayerListScreen::tabClick(int tab) {
    if (tab == currentTab_) return;
    if (!judgeIsLoadData(tab)) return requestList(tab);
    // Closing comes before currentTab_ changes, because the close callback unmarks a row in the
    // table of the current tab. On the first switch the popup is hidden, so close returns before
    // markRow could look up kNone.
    clearSelectPlayer();
    selectIndexChange(std::exchange(currentTab_, tab), tab);
}

void PlayerListScreen::selectIndexChange(int oldTab, int newTab) {
    for (const int tab : {oldTab, newTab}) {
        if (tab == kNone) continue;
        setUsable(*tabs_[tab].button, tab != newTab);
        tabs_[tab].table->setVisible(tab == newTab);
    }
    showWhetherEmpty();
    tabShown(newTab);
}

void PlayerListScreen::showWhetherEmpty() {
    setShown("emptyPanel", currentTab_ == kNone || tabs_[currentTab_].players.empty());
}

void PlayerListScreen::removeData(int tab, int userId) {
    // Erasing shifts the rows below, so the selection, which is a row index, is dropped first.
    clearSelectPlayer();
    std::erase_if(tabs_.at(tab).players, [&](PlayerBean* player) { return player->getUserId() == userId; });
    refreshListView(tab, true);
}

PlayerBean* PlayerListScreen::findByUserId(int tab, int userId) const {
    for (PlayerBean* player : tabs_.at(tab).players) {
        if (player->getUserId() == userId) return player;
    }
    return nullptr;
}

void PlayerListScreen::refreshListView(int tab, bool keepPosition) {
    TableView* table = tabs_.at(tab).table;
    keepPosition ? TableViewUtils::reloadKeepPos(table) : table->reloadData();
    showWhetherEmpty();
}

void PlayerListScreen::showRow(Widget& row, int tab, int index) {
    PlayerBean& player = *tabs_[tab].players[index];
    const RoleInfoConfig* kind = ConfigUtils::getRoleInfoConfigById(player.getRoleType());
    // Rows are reused, so an unknown kind must not keep the head of the last player.
    showImage(row, "txIv", kind ? FileUtils::generateTouXiangImagePath(kind->getImg()) : "");
    showImage(row, "kuangIv", UIUtils::getIconKuangForQulity(kFrameQuality));
    showText(row, "nameLb", ChatText::readable(player.getName()));
    showText(row, "lvLb", player.getGrade());
    showText(row, "vipLa", player.getVipLevel());
    // Rows of each tab count from 0, so the index alone would not tell which tab's row is marked.
    widgetIn(row, "selectIv").setVisible(tab == currentTab_ && index == selectedRow_);
    fillRow(row, player, tab);
}

void PlayerListScreen::tableCellTouched(int index) {
    const Tab& tab = tabs_.at(currentTab_);
    Node* cell = tab.table->cellAt(index);
    if (!cell) return;
    markRow(index);
    const PlayerBean& player = *tab.players[index];
    // The popup is asked for at the mark's right edge: a right edge of 400 and a center y of 300
    // give the point {400, 270}, which open may still move.
    const Rect mark = UIUtils::computeBoxForUIWidget(&widgetIn(*cell, "selectIv"));
    popup_->open(makePartner(player.getUserId(), player.getName()),
                 {mark.right(), mark.center().y - kPopupDrop});
}

void PlayerListScreen::markRow(int index) {
    TableView* table = tabs_.at(currentTab_).table;
    // The new index is stored before the old row is redrawn, so showRow already finds that row
    // unselected.
    table->updateCell(std::exchange(selectedRow_, index));
    table->updateCell(index);
}

}  // namespace tarno
