/*
 * Builds two pop-up dialogs: a paged picker of heroes and a display of a fused item. The picker
 * clones a model page for every ten heroes and a model button for every page, and keeps the
 * buttons in step with the pager. Both dialogs report through an optional callback before they
 * close.
 */
#include "hero/furnace/FurnaceDialogs.h"

#include "engine/ui/ScrollPanel.h"
#include "hero/HeroViews.h"
#include "kit/Screen.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

constexpr int kPerPage = 10;
constexpr Vec2 kMiddlePageButton{202, 16};
constexpr int kPageButtonStep = 35;
constexpr int kEvenPagesShift = 15;
constexpr float kShortestFade = 0.1f;

constexpr std::array kQualityNames{Text::QualityNone, Text::QualityWhite, Text::QualityGreen,
                                   Text::QualityBlue, Text::QualityPurple};
constexpr BonusRow kFirstBonus{"Label_3", "gongji"};
constexpr BonusRow kLaterBonus{"Label_4", "fangyu"};

}  // namespace

void heroSelect::initView() {
    loadLayout("hero_select.csb");
    onTap("close_btn", [this] { removeMe(); });
    initPageview();
    playPanelSounds();
    popIn();
}

// Leaves out the leader and everyone in the team before paging. Cells are found by tags 0 to 9
// within a page, so hero 23 goes to page 2, tag 3.
void heroSelect::initPageview() {
    RefVector<HeroInfo> heroes = sortedHeroes(AppUtils::sortRenWuHero);
    std::erase_if(heroes, [](const HeroInfo* hero) {
        return hero->isRole() || UserInfoUtils::isHeroInTeam(hero->getHeroId());
    });
    setShown("noHeroes", heroes.empty());

    auto& pages = widget<PageView>("PageView_hero");
    // Holds a reference so that the model outlives the clearing of the pages.
    const RefPtr<Widget> model = &widget("Panel_hero");
    pages.removeAllPages();
    for (int index = 0; index < std::ssize(heroes); ++index) {
        if (index % kPerPage == 0) pages.addPage(model->clone());
        if (auto* cell =
                dynamic_cast<Widget*>(pages.getPage(index / kPerPage)->getChildByTag(index % kPerPage)))
            fillCell(*cell, *heroes[index]);
    }
    pages.setOnTurned([this](int page) { markPage(page); });
    initPageButtons(pages.getPageCount());
}

void heroSelect::fillCell(Widget& cell, HeroInfo& hero) {
    showPortrait(cell, {"hero_box", "hero_picture", "hero_name"}, hero);
    showText(cell, "hero_level", levelText(hero.level));
    // The list of heroes is local to initPageview, so the handler keeps its own reference to the
    // hero.
    whenTapped(cell, [this, &cell, hero = RefPtr(&hero)] {
        widgetIn(cell, "hero_selected").setVisible(true);
        if (mCallback) mCallback(*hero);
        removeMe();
    });
}

void heroSelect::initPageButtons(int pageCount) {
    Widget& model = widget("page_btn_panel/pagebuton_0");
    // Centres the row approximately. Three pages start at -35, giving x = 167, 202 and 237; four
    // start at -70 + 15 = -55, giving 147, 182, 217 and 252.
    const int left = -(pageCount / 2) * kPageButtonStep + (pageCount % 2 == 0 ? kEvenPagesShift : 0);
    for (int page = 0; page < pageCount; ++page) {
        Widget* button =
            model.getParent()->add(model.clone(), kMiddlePageButton + Vec2{left + page * kPageButtonStep, 0});
        button->setTag(page);
        whenTapped(*button, [this, page] { pageToindex(page); });
    }
    model.setShown(false);
    markPage(0);
}

// The current page's button is the one that isn't bright. Buttons are recognised by the tag that
// initPageButtons gave them.
void heroSelect::markPage(int page) {
    for (Node* button : widget("page_btn_panel").getChildren())
        static_cast<Widget*>(button)->setBright(button->getTag() != page);
}

void heroSelect::pageToindex(int page) {
    markPage(page);
    widget<PageView>("PageView_hero").scrollToPage(page);
}

// Times up to 0.1 seconds close the dialog at once. Otherwise the dark panel disappears
// immediately, and the dialog is removed only after the top panel has faded.
void heroSelect::removeMe(float seconds) {
    if (seconds <= kShortestFade) return removeMe();
    setShown("Panel_black", false);
    widget("topPanel").runAction(act::sequence({act::fadeOut(seconds), act::call([this] { removeMe(); })}));
}

hechengSuccessDlg::hechengSuccessDlg(const ItemConfig* item) : item_(item) {}

void hechengSuccessDlg::initView() {
    loadLayout("hechengSuccess.csb");
    showReward(*this, {"item_frame", "item_picture", "name"}, item_->getId());
    const int quality = item_->getQuality();
    // A quality outside 0 to 4 has no name and leaves the label as the layout has it.
    if (quality >= 0 && quality < std::ssize(kQualityNames))
        setText("pinzhi", textOf(kQualityNames[quality]));
    const BonusRow* row = &kFirstBonus;
    // The exchange hands out the current row and sets the later one for the next round, so the
    // first attribute uses Label_3 and the second Label_4.
    for (const int type : attributesRaisedBy(*item_))
        showBonus(*this, *std::exchange(row, &kLaterBonus), type, quality, 1);
    spinForever(widget("guanghuan"), 2);
    onGuidedTap("confirm_btn", [this] {
        if (mOkCallback) mOkCallback();
        removeMe();
    });
}

}  // namespace tarno
