/*
 * Lays the player's sorted items out over pages of slots, each slot tagged with its index in the
 * whole bag. That index ties the steps together: a tap passes it on, itemAt looks it up in items_,
 * and a redraw reads it back from the tag. The constructor builds one page while items_ is still
 * empty, so no slot holds an item until refreshBeiBaoData has taken and sorted the player's items.
 * Turning to a page also builds the one after it.
 */
#include "hero/bag/BagPages.h"

#include "kit/Screen.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

constexpr int kPageSize = 20;
constexpr int kFirstPages = 3;
constexpr int kIndicatorTag = 111;
constexpr float kMarkGap = 6;
constexpr Vec2 kStrengthenCorner{63, 65};
constexpr float kCountInset = 5;

}  // namespace

// Rounds the page count up: a capacity of 50 gives (50 + 19) / 20 = 3 pages. capacity_ must stay
// declared before pageCount_, which is worked out from it.
BagPages::BagPages(Widget& root, Widget* pageModel, std::function<void(int)> onSlotTapped)
    : root_(root),
      pages_(widgetIn<PageView>(root, "beibaoPageView")),
      pageModel_(pageModel),
      onSlotTapped_(std::move(onSlotTapped)),
      capacity_(ConfigUtils::getConfigConstantValue(Constant::BagCapacity)),
      pageCount_((capacity_ + kPageSize - 1) / kPageSize) {
    pages_.setOnTurned([this](int page) { pageViewEvent(page); });
    buildIndicator();
    buildPages(1);
}

void BagPages::buildIndicator() {
    Widget& model = widgetIn(root_, "pageButton");
    model.setShown(false);
    const Size mark = model.getSize();
    // The last mark has no gap after it: three marks 20 wide take 3 * 26 - 6 = 72.
    const Size size{pageCount_ * (mark.width + kMarkGap) - kMarkGap, mark.height};
    Widget& holder = widgetIn(root_, "pageIndicatorPanel");
    Panel* row = holder.add(Panel::create(size), holder.getSize().center() - size.center());
    row->setTag(kIndicatorTag);
    for (int page = 0; page < pageCount_; ++page) {
        const Vec2 place = mark.center() + Vec2{page * (mark.width + kMarkGap), 0};
        // A plain mark stays at each place, and the clone above it is shown only for the current
        // page.
        row->add(ImageView::create("common/common_renwu_zhishi_n.png"), place);
        pageMarks_.emplace_back(row->add(model.clone(), place))->setShown(page == 0);
    }
}

void BagPages::buildFirstPages() {
    buildPages(kFirstPages);
}

// `count` is a total and not a number to add, so a count already reached does nothing.
void BagPages::buildPages(int count) {
    for (int page = pages_.getPageCount(); page < std::min(count, pageCount_); ++page) {
        Widget* view = pageModel_->clone();
        int index = page * kPageSize;
        for (Node* slot : view->getChildren()) {
            slot->setTag(index);
            // With a capacity of 50, the third page shows slots 40 to 49 and hides the rest.
            slot->setVisible(index < capacity_);
            whenTapped(static_cast<Widget&>(*slot), [this, index] { onSlotTapped_(index); });
            ++index;
        }
        pages_.addPage(view);
        refreshPage(page);
    }
}

void BagPages::pageViewEvent(int page) {
    const int next = page + 1;
    buildPages(next + 1);
    for (int mark = 0; mark < pageCount_; ++mark) pageMarks_[mark]->setShown(mark == page);
}

bool BagPages::validPosition(int position) {
    return position >= 0 && position < kPageSize;
}

void BagPages::setPage(int page, bool animated) {
    if (!validPage(page)) return;
    // The target page has to be built before the view can scroll to it.
    pageViewEvent(page);
    pages_.scrollToPage(page, animated);
}

void BagPages::refreshBeiBaoData() {
    items_ = player().getUserItem();
    std::stable_sort(items_.begin(), items_.end(), AppUtils::sortItemOfPack);
    showText(root_, "wupingLabel", formatText("%d/%d", items_.size(), player().getPackageNum()));
    refreshPagePanel();
}

void BagPages::refreshPagePanel() {
    for (int page = 0; page < pages_.getPageCount(); ++page) refreshPage(page);
}

// Items beyond the unlocked slots are held back: with 45 items and 40 slots, index 42 gives null.
Item* BagPages::itemAt(int index) const {
    return index < player().getPackageNum() && index < std::ssize(items_) ? items_[index].get() : nullptr;
}

Widget* BagPages::reveal(const Item& item) {
    const int index = static_cast<int>(std::find(items_.begin(), items_.end(), &item) - items_.begin());
    // An item that is not found gets the index items_.size(), for which itemAt gives null.
    if (index >= capacity_ || !itemAt(index)) return nullptr;
    setPage(index / kPageSize, false);
    return static_cast<Widget*>(pages_.getPage(index / kPageSize)->getChildByTag(index));
}

void BagPages::refreshPage(int page) {
    for (Node* slot : pages_.getPage(page)->getChildren()) showSlot(*slot, slot->getTag());
}

void BagPages::showSlot(Node& slot, int index) const {
    const Item* item = itemAt(index);
    const auto* stack = dynamic_cast<const NormalItem*>(item);
    Widget& number = widgetIn(slot, "label_itemNum");
    widgetIn(slot, "iv_item").setShown(item != nullptr);
    // A stack shows its number from two upwards, any other item shows it regardless.
    number.setVisible(stack ? stack->getNum() > 1 : item != nullptr);
    if (!item) {
        const bool isLocked = index >= player().getPackageNum();
        return showImage(slot, "iv_itemBg",
                         isLocked ? "renwu/renwu_lock_kuang.png" : "common/common_renwu_geziBg.png");
    }
    showItem(slot, {.frame = "iv_itemBg", .icon = "iv_item", .number = "label_itemNum"}, *item);
    // A slot may change from one kind of item to the other, so both anchor and position are set
    // anew.
    number.setAnchor({1, stack ? 0 : 1});
    number.setPosition(stack ? Vec2{slot.getSize().width - kCountInset, kCountInset} : kStrengthenCorner);
}

}  // namespace tarno
