/*
 * Fills three tabs of paged slots from the exchange table and opens the exchange dialog for a
 * tapped one. initItemData sorts the entries into lists_, goodsById_ and notOwned_; initPage lays
 * one page of a list over the slots, and onSlotClick finds the way back from a slot to its record
 * and entry. The lists must be filled before initView, which reads them. mcurrScroll and the page
 * kept for each tab steer the arrows, the label and the taps. After a hero is gained,
 * dlgCloseCallback rebuilds the lists and refills the hero pages.
 */
#include "shop/Mystery.h"

#include "dialog/RolePtomoteDlg.h"
#include "hero/RenWuScene.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "res/ResSingleton.h"
#include "shader/ShaderSprites.h"
#include "shop/AttributeDlg.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

/// What each tab is made of in the layout.
struct TabWidgets {
    const char* view;
    const char* page;
    const char* button;
};
// Indexed by Tab, so the rows must keep the order heroes, items, artifacts.
constexpr TabWidgets kTabWidgets[] = {
    {"PageView_shenjiang_panel", "SJ_goods_list_panel", "shenjiang_btn"},
    {"PageView_shenqi_panel", "SQ_goods_list_panel", "shenqi_btn"},
    {"PageView_fabao_panel", "FB_goods_list_panel", "fabao_btn"},
};

// The parts of a slot, by tag.
enum SlotTag : int {
    kFrame = 487,
    kPicture = 488,
    kNamePlate = 444,
    kName = 555,
    kPriceBox = 111,
    kPrice = 222,
    // This tag and the next belong to children added by showHeroSlot and addGrey, which look them
    // up to avoid adding a second one.
    kOwnedMark = 4444,
    kGrey = 5555,
};
/// The slot's place on its page is the letter of its name at this index.
constexpr size_t kSlotDigit = 12;
constexpr float kHeroScale = 0.5f, kHeroLift = 6;
constexpr Vec2 kGreyCoverScale{0.537313f, 0.546875f};
constexpr Vec2 kOwnedMarkPlace{44, 150};
constexpr int kPopupZ = 100;

/// A part of a slot; a missing one is reported, and a stand-in takes its place.
template <class T = Widget>
T& part(Node& parent, int tag) {
    // A child of another class also gives null here, and so is reported and replaced like a
    // missing one.
    if (auto* found = dynamic_cast<T*>(parent.getChildByTag(tag))) return *found;
    logging::contentFault(fmt::format("no part {} of the expected kind in \"{}\"", tag, parent.getName()));
    return *T::create();
}

/// Adds a grey copy of a picture under a node, unless it has one.
void addGrey(Node& parent, const std::string& picture, Vec2 scale) {
    // Hero pages are filled again after an exchange; without the tag test each refill would lay
    // one more copy on the picture.
    if (parent.getChildByTag(kGrey) || picture.empty()) return;
    VogGraySprite* grey = VogGraySprite::create(picture);
    grey->setScale(scale.x, scale.y);
    parent.add(grey)->setTag(kGrey);
}

std::string pageText(int page, int pages) {
    std::string text;
    UIUtils::getPageStr(page, pages, text);
    return text;
}

}  // namespace

void Mystery::initData() {
    // The exchange dialog over the treasure house asks and answers for itself.
    ignoreReplies();
    initItemData();
}

// Builds the lists anew, so it can run again after an exchange. Entries of another type, or whose
// id has no table record, are left out, so a list holds a record for each entry kept.
void Mystery::initItemData() {
    for (auto& list : lists_) list.clear();
    goodsById_.clear();
    std::array<std::vector<DuiHuanConfig*>, kTabs> goods;
    for (DuiHuanConfig* entry : tables().getPrestigeExchangeDictionary().values()) {
        const int id = entry->getGoodsId();
        if (entry->getType() == GoodsType::Hero) {
            if (!ConfigUtils::getHeroInfoConfigById(id)) continue;
            notOwned_[id] = !player().getUserHeros().get(id);
            goods[Heroes].push_back(entry);
        } else if (entry->getType() == GoodsType::Item) {
            const ItemConfig* item = ConfigUtils::getItemConfigById(id);
            if (!item) continue;
            goods[item->getSubType() == EquipSlot::Artifact ? Artifacts : Items].push_back(entry);
        } else {
            continue;
        }
        // Heroes and items share this map, so an id must not stand for both: the later entry would
        // replace the earlier.
        goodsById_[id] = entry;
    }
    std::stable_sort(goods[Items].begin(), goods[Items].end(), AppUtils::sortGoodsItem);
    std::stable_sort(goods[Heroes].begin(), goods[Heroes].end(), AppUtils::sortShenJiangByQuality);
    std::stable_sort(goods[Artifacts].begin(), goods[Artifacts].end(), AppUtils::sortGoodsItem);
    for (int tab = 0; tab < kTabs; ++tab) {
        for (const DuiHuanConfig* entry : goods[tab]) {
            const int id = entry->getGoodsId();
            lists_[tab].emplace_back(tab == Heroes ? static_cast<Ref*>(ConfigUtils::getHeroInfoConfigById(id))
                                                   : ConfigUtils::getItemConfigById(id));
        }
    }
}

void Mystery::initView() {
    add(Sprite::create("scene/bg_z_001.png"), kScreenCenter);
    loadLayout("mystery.csb");
    setShown("coinPanel", false);
    showCurrencies();
    onGuidedTap("close_btn", [this] { leave(); });
    for (int tab = 0; tab < kTabs; ++tab) {
        onTap(kTabWidgets[tab].button, [this, tab] {
            setScorllPage(tab);
            showPageLabel(tab);
        });
    }
    onTap("prePage_btn", [this] { setPage(mcurrScroll, std::max(currentPage(mcurrScroll) - 1, 0)); });
    onGuidedTap("nextPage_btn", [this] {
        // The last page stays put: 17 heroes make 3 pages, counted from 0, so from page 2 the
        // button leads to page 2. An empty tab has 0 pages and stays on 0.
        const int page = currentPage(mcurrScroll);
        setPage(mcurrScroll, page < getPageCount(mcurrScroll) - 1 ? page + 1 : page);
    });
    for (int tab = 0; tab < kTabs; ++tab) {
        pageView(tab).setOnTurned([this, tab](int page) { pageViewEvent(tab, page); });
        setPage(tab, 0);
        // Only the first page is filled here; onEnterTransitionDidFinish adds the others by
        // cloning it.
        initPage(tab, 0);
    }
    // Needed after the loop, since setPage has left the last tab as the current one.
    setScorllPage(Heroes);
    showPageLabel(Heroes);
    setGuideWindow(GuideWindow::TreasureHouse);
}

void Mystery::onEnterTransitionDidFinish() {
    for (int tab = 0; tab < kTabs; ++tab) {
        PageView& view = pageView(tab);
        // Starts after the pages that the view already has. With one page there and 17 entries,
        // pages 1 and 2 are cloned from page 0 and each is filled with its own goods.
        for (int page = view.getPageCount(); page < getPageCount(tab); ++page) {
            view.addPage(view.getPage(0)->clone());
            initPage(tab, page);
        }
    }
    TopLayer::onEnterTransitionDidFinish();
}

void Mystery::onExit() {
    TopLayer::onExit();
    ResSingleton::getInstance()->recycleMysteryRes();
}

Ref* Mystery::getItemData(int tab, int page, int slot) const {
    if (!validTab(tab) || page < 0 || slot < 0 || slot >= kPerPage) return nullptr;
    // Page 2, slot 0 is index 16, the last of 17 entries; slot 1 is index 17 and gives null.
    const size_t index = static_cast<size_t>(page) * kPerPage + slot;
    return index < lists_[tab].size() ? lists_[tab][index].get() : nullptr;
}

DuiHuanConfig* Mystery::goodsOf(int goodsId) const {
    const auto found = goodsById_.find(goodsId);
    return found == goodsById_.end() ? nullptr : found->second.get();
}

int Mystery::getpageOfScroll(int tab) const {
    switch (tab) {
        case Heroes: return mSJcurrPage;
        case Items: return mSQcurrPage;
        case Artifacts: return mFBcurrPage;
        default: MyLog::d("getpageOfScroll'param  error"); return 0;
    }
}

// A reference, so that callers can store through it. Any tab but items and artifacts gives the
// heroes' page, so a writer must be sure of the tab first, as setPage is by its check.
int& Mystery::currentPage(int tab) {
    return tab == Items ? mSQcurrPage : tab == Artifacts ? mFBcurrPage : mSJcurrPage;
}

int Mystery::getPageCount(int tab) const {
    // Rounds up: 17 entries give 24 / 8 = 3 pages, 16 give 23 / 8 = 2, none give 7 / 8 = 0.
    return (getEntryCount(tab) + kPerPage - 1) / kPerPage;
}

PageView& Mystery::pageView(int tab) {
    return widget<PageView>(kTabWidgets[tab].view);
}

void Mystery::initItemPanel(int tab) {
    if (!validTab(tab)) return;
    const int pages = std::min(getPageCount(mcurrScroll), pageView(tab).getPageCount());
    for (int page = 0; page < pages; ++page) initPage(tab, page);
}

void Mystery::setPage(int tab, int page) {
    if (!validTab(tab)) return MyLog::d("setPage'param  error");
    pageView(tab).scrollToPage(page);
    currentPage(tab) = page;
    mcurrScroll = tab;
    showPageLabel(tab);
}

void Mystery::setScorllPage(int tab) {
    mcurrScroll = tab;
    // Everything is hidden first, so an unknown tab leaves no list on show. The chosen tab's
    // button is the one that is not bright.
    for (int each = 0; each < kTabs; ++each) {
        pageView(each).setShown(false);
        widget(kTabWidgets[each].button).setBright(true);
    }
    if (!validTab(tab)) return;
    setShown("coinPanel", tab != Heroes);
    setImage("img_duihuan_des", tab == Heroes ? "mystery/pic_hunpo.png" : "mystery/pic_shengwang.png");
    pageView(tab).setShown(true);
    widget(kTabWidgets[tab].button).setBright(false);
    // A tab without goods says so, rather than showing an empty page.
    setShown("emptyLabel", getEntryCount(tab) == 0);
}

void Mystery::pageViewEvent(int tab, int page) {
    currentPage(tab) = page;
    // A hidden tab's view also comes to rest, when it is first set to its page.
    if (tab == mcurrScroll) showPageLabel(tab);
}

void Mystery::showPageLabel(int tab) {
    setText("Label_where", pageText(currentPage(tab) + 1, getPageCount(tab)));
}

void Mystery::showCurrencies() {
    setText("shengwang_label", player().getShengwanZhi());
    setText("coin_label", player().getshengwanBi());
}

void Mystery::initPage(int tab, int page) {
    if (!validTab(tab)) return MyLog::d("initPage'param  error");
    Widget* view = pageView(tab).getPage(page);
    if (!view) return;
    view->setTag(page);
    // The order white, green, blue, purple matters: showHeroSlot reads the array at quality - 1.
    const std::array souls{
        userManager().getNormalItemNum(Item::WhiteSoul), userManager().getNormalItemNum(Item::GreenSoul),
        userManager().getNormalItemNum(Item::BlueSoul), userManager().getNormalItemNum(Item::PurpleSoul)};
    int index = 0;
    // Goods are laid out in child order, while onSlotClick reads the place from the slot's name.
    // The child at index 3 must therefore have the digit 3 in its name, or a tap opens another
    // good. Every child must be a Widget, as the cast does not check.
    for (Node* child : view->getChildren()) {
        auto& slot = static_cast<Widget&>(*child);
        slot.setTag(index);
        whenTapped(slot, [this, &slot] { onSlotClick(slot); });
        const Ref* record = getItemData(tab, page, index++);
        // Slots past the end of the list stay empty.
        slot.setShown(record != nullptr);
        if (record) fillSlot(slot, tab, *record, souls);
    }
}

void Mystery::fillSlot(Widget& slot, int tab, const Ref& record, const std::array<int, 4>& souls) {
    Widget& name = part(part(slot, kNamePlate), kName);
    if (tab == Heroes) return showHeroSlot(slot, static_cast<const HeroInfoConfig&>(record), souls);
    const auto& item = static_cast<const ItemConfig&>(record);
    const DuiHuanConfig* goods = goodsOf(item.getId());
    part<ImageView>(slot, kPicture).setImage(FileUtils::generateItemImagePath(item.getImg()));
    showText(name, item.getName());
    name.setColor(UIUtils::getColorByQulity(item.getQuality()));
    showText(part(part(slot, kPriceBox), kPrice), formatText("%d", goods ? goods->getPrestigeCoin() : 0));
    part<ImageView>(slot, kFrame).setImage(UIUtils::getIconKuangForQulity(item.getQuality()));
}

void Mystery::showHeroSlot(Widget& slot, const HeroInfoConfig& hero, const std::array<int, 4>& souls) {
    const DuiHuanConfig* goods = goodsOf(hero.getId());
    const SoulPrice price = goods ? soulPriceOf(*goods) : SoulPrice{};
    const std::string figure = FileUtils::generateHeroImagePath(hero.getImg());
    Widget& frame = part(slot, kFrame);
    auto& picture = part<ImageView>(slot, kPicture);
    picture.setImage(figure);
    picture.setScale(kHeroScale);
    // A picture height of 200 adds 200 / 4 + 6 = 56 to the y of the frame.
    picture.setPosition(frame.getPosition() + Vec2{0, picture.getSize().height / 4 + kHeroLift});
    Widget& plate = part(slot, kNamePlate);
    Widget& name = part(plate, kName);
    showText(name, hero.getName());
    name.setColor(UIUtils::getColorByQulity(hero.getQuality()));
    Widget& priceBox = part(slot, kPriceBox);
    showImage(priceBox, "sw_icon", "common/" + (goods ? goods->getImgPath() : std::string()) + ".png");
    showImage(plate, "hero_type", FileUtils::generateHeroTypeImgPath(hero.getType()));
    Widget& priceText = part(priceBox, kPrice);
    Widget& background = widgetIn(slot, "item_bg");

    const auto notOwned = notOwned_.find(hero.getId());
    if (notOwned == notOwned_.end() || notOwned->second) {
        addGrey(picture, figure, {1, 1});
        addGrey(background, "common/cm_zt.png", kGreyCoverScale);
        priceBox.removeChildByTag(kOwnedMark);
        const int quality = hero.getQuality();
        // Quality 2 reads souls[1], the green ones; a quality outside white to purple counts as
        // none held, which also keeps the index inside the array.
        const int held = quality >= Quality::White && quality <= Quality::Purple ? souls[quality - 1] : 0;
        // Holding 12 of 20 reads 12/20 in red; 20/20 is enough and turns green.
        showText(priceText, formatText("%d/%d", held, price.count));
        priceText.setColor(held < price.count ? colors::kRed : colors::kGreen);
        return;
    }
    showText(priceText, formatText("%d", price.count));
    priceText.setColor(colors::kWhite);
    // An owned hero cannot be tapped, so no second exchange is offered.
    slot.setTouchable(false);
    if (!priceBox.getChildByTag(kOwnedMark))
        priceBox.add(Sprite::create("mystery/hasgot_tag.png"), kOwnedMarkPlace)->setTag(kOwnedMark);
    // A slot filled earlier as locked still has its grey copies, so they go once the hero is
    // owned.
    picture.removeChildByTag(kGrey);
    background.removeChildByTag(kGrey);
}

void Mystery::onSlotClick(Widget& slot) {
    const Node* page = slot.getParent();
    int tab = -1;
    for (int each = 0; each < kTabs; ++each) {
        if (page && page->getName() == kTabWidgets[each].page) tab = each;
    }
    const std::string& name = slot.getName();
    // The name must be long enough before the digit at kSlotDigit is read from it.
    if (tab < 0 || name.size() <= kSlotDigit) return;
    // On page 1, the digit 3 gives 1 * 8 + 3 = 11.
    const int index = currentPage(tab) * kPerPage + (name[kSlotDigit] - '0');
    if (index < 0 || index >= std::ssize(lists_[tab])) return;
    const Ref& record = *lists_[tab][index];
    const int goodsId = tab == Heroes ? static_cast<const HeroInfoConfig&>(record).getId()
                                      : static_cast<const ItemConfig&>(record).getId();
    DuiHuanConfig* goods = goodsOf(goodsId);
    if (!goods) return;
    if (tab == Heroes) notifyGuide();
    AttributeDlg* dialog = add(AttributeDlg::create(goods));
    // The flag comes back to dlgCloseCallback as heroes, which tells it how to read what was
    // gained.
    dialog->setCloseCallback(
        [this](AttributeDlg& from, Ref* gained, bool heroes) { dlgCloseCallback(from, gained, heroes); },
        tab == Heroes);
}

void Mystery::dlgCloseCallback(AttributeDlg&, Ref* data, bool heroes) {
    showCurrencies();
    if (heroes) {
        showGuide();
        auto* hero = dynamic_cast<HeroInfo*>(data);
        if (!hero) return;
        RolePtomoteDlg* popup = add(RolePtomoteDlg::create(hero), {}, kPopupZ);
        popup->setOkCallback([this] { upgradeCallback(); });
        bounceIn(*popup);
        // Ownership is read afresh before the pages are filled, so the gained hero's slot loses
        // its grey. Items need no refill, as their slots show nothing that an exchange changes.
        initItemData();
        for (int page = 0; page < pageView(Heroes).getPageCount(); ++page) initPage(Heroes, page);
        reportEvent(DataEyeConstant::EVENT_JUBAOLOU_HERO);
        return;
    }
    auto* item = dynamic_cast<Item*>(data);
    if (!item) return;
    bounceIn(*add(RolePtomoteDlg::create(item), {}, kPopupZ));
    const ItemConfig* row = ConfigUtils::getItemConfigById(item->getId());
    const bool artifact = row && row->getSubType() == EquipSlot::Artifact;
    reportEvent(artifact ? DataEyeConstant::EVENT_JUBAOLOU_FABAO : DataEyeConstant::EVENT_JUBAOLOU_SHENQI);
}

void Mystery::leave() {
    // Any target but ToHeroes leads to the hub.
    goTo(returnTarget_ == ToHeroes ? RenWuScene::scene(nullptr) : MainScene::scene());
}

}  // namespace tarno
