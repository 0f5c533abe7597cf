/*
 * Runs the screen where the player looks through heroes, their worn gear and skill, and the bag.
 * `initView` builds the list and the bag, which the refresh methods then rely on, and
 * `initFunction` ties the buttons to actions. Choosing a portrait redraws just the selected hero's
 * part, while a server reply listed in `kChanges` redraws everything. Taps on gear or bag slots
 * lead through `openItem` to a popup, whose outcome comes back to `itemOperaCallback`. Two
 * tutorial steps get a pointer placed on a bag slot that is looked up at run time.
 */
#include "hero/RenWuScene.h"

#include "data/HeroCosts.h"
#include "engine/anim/Armature.h"
#include "guide/GuideUI.h"
#include "hero/HeroList.h"
#include "hero/HeroViews.h"
#include "hero/bag/BagPages.h"
#include "hero/forge/QiangHua.h"
#include "hero/growth/HeroAttributeDialog.h"
#include "hero/growth/SkillUpgradeDialog.h"
#include "hero/growth/jingyandanLayer.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/HeroMessages.h"
#include "message/ItemMessages.h"
#include "res/ResSingleton.h"
#include "shop/Mystery.h"
#include "user/AppUtils.h"

namespace tarno {
namespace {

// Marks the role's animated figure, so that `showFigure` can tell whether it has been built.
constexpr int kBreathingTag = 110;
/// The tutorial's steps that point into the bag.
constexpr int kStepTapWeapon = 44;
constexpr int kStepTapPill = 160;

/// The replies after which heroes or bag look different.
constexpr Msg kChanges[] = {Msg::FeedExpPills, Msg::UnsealArtifact, Msg::UpgradeSkill,     Msg::Equip,
                            Msg::Unequip,      Msg::SellItem,       Msg::BuyBagSlots,      Msg::EquipBest,
                            Msg::Compose,      Msg::StrengthenOnce, Msg::StrengthenToLimit};

/// Each visit works on a copy of the tree that was read ahead, so none leaves anything behind for the next.
Widget* copyOfCached(const Widget* cached, const std::string& file) {
    return cached ? cached->clone() : readLayout(file);
}

// A price without yuanbao gets the text that names gold alone; otherwise both coins are named.
std::string getUnLockHint(const HeroCosts::BagPrice& price, int count) {
    return price.yuanbao <= 0 ? formatText(Text::UnlockSlotsForGold, price.gold, count)
                              : formatText(Text::UnlockSlotsForYuanbao, price.gold, price.yuanbao, count);
}

// The first match in the order of `getUserItem`, or null when the bag has none.
const Item* firstInBag(int type, int subType) {
    for (const Item* item : player().getUserItem()) {
        const ItemConfig& row = itemRow(item->getId());
        if (row.getType() == type && row.getSubType() == subType) return item;
    }
    return nullptr;
}

}  // namespace

void RenWuScene::initView() {
    const UISingleton& cache = *UISingleton::getInstance();
    adoptLayout(copyOfCached(cache.getRenWuWidget(), "renwu.csb"));
    followCurrencies(*this, "jingbiPanel/jingbiLabel", "yuanbaoPanel/yuanbaoLabel");
    bag_ = add(BagPages::create(*getSceneLayout(),
                                copyOfCached(cache.getPagePanelWidget(), "beibaoItemPanel.csb"),
                                [this](int index) { openBagSlot(index); }));

    const HeroList::Names names{"kuangImageView",    "touxiangImageView",   "LevelLabel",
                                "duizhangImageView", "shangzhengImageView", "selectImageView"};
    Widget& place = widget("listPanel");
    heroes_ =
        place.add(HeroList::create(place, widget("renWuListPanel"), names, [this] { refreshSelectHero(); }));
    // A hero who is not listed gives -1, which becomes 0. Index 0 exists even for a player without
    // heroes, because `sortedHeroes` adds the role. So somebody is selected from here on, as
    // `selectedHero` requires.
    heroes_->selectHero(firstHero_ ? std::max(0, heroes_->findHeroPos(*firstHero_)) : 0);
    heroes_->scrollToSelected();
    // Needed even after `selectHero`, which redraws the portraits but does not call the list's
    // `onChosen`. It comes last because it uses both `heroes_` and `bag_`.
    refreshAll();
}

void RenWuScene::initFunction() {
    setGuideWindow(GuideWindow::Heroes);
    // Replies are heard only while the scene is on stage.
    whileOnStage([this] { return userManager().addUserListener(this); });

    onGuidedTap("closeButton", [] { goTo(MainScene::scene()); });
    onTap("duihuanButton", [] { goTo(Mystery::scene(0)); });
    onTap("oneKeyZhengLiButton", [this] { oneKeyZhengLi(); });
    onTap("yijianchuanzhuang", [this] { equipBest(); });
    for (const char* name : {"shuxingButton", "heroImageView", "roleImageView"})
        onTap(name, [this] { onShowHeroClick(); });
    onGuidedTap("jinengPanel", [this] { openSkill(); });
    // The slot is copied into the handler, which outlives the loop.
    for (const SlotPanel& panel : kSlotPanels)
        onTap(panel.name, [this, slot = panel.slot] { openWorn(slot); });
}

void RenWuScene::onEnterTransitionDidFinish() {
    // Built before the base class is told, so that whatever it starts finds the pages in place.
    bag_->buildFirstPages();
    TopLayer::onEnterTransitionDidFinish();
}

void RenWuScene::onFunctionComplete(UserInfo*, ResponseResult* result) {
    // Refusals count too: they give back pills that were eaten ahead of the reply.
    if (std::count(std::begin(kChanges), std::end(kChanges), result->getAction()) > 0) refreshAll();
}

// Must not be called before `initView` has selected a hero, as the pointer is not checked.
HeroInfo& RenWuScene::selectedHero() const {
    return *heroes_->getSelected();
}

void RenWuScene::refreshAll() {
    setText("totalzanliLabelAtlas", UserInfoUtils::computeTeamFight(UserInfoUtils::kRootPower));
    heroes_->refresh();
    refreshSelectHero();
    bag_->refreshBeiBaoData();
}

// Leaves the team's total and the bag alone, since neither depends on which hero is selected.
void RenWuScene::refreshSelectHero() {
    const HeroInfo& hero = selectedHero();
    widget<LoadingBar>("heroLoadingBar").setPercent(UIUtils::getHeroExpProgress(&hero));
    showText(*this, "heroNameLabel", hero.getName(), ConfigUtils::getHeroColor(&hero));
    setText("zanliLabelAtlas", UserInfoUtils::computeHeroFight(&hero, UserInfoUtils::kRootPower));
    setText("heroLevelLabel", levelText(hero.level));
    setImage("heroType", FileUtils::generateHeroTypeImgPath(heroRow(hero).getType()));
    showFigure(hero);
    showEquipment(hero);
    showSkill(hero);
}

// The role is shown as a breathing animation, the other heroes as a still picture, each in a
// widget of its own; one is hidden while the other shows.
void RenWuScene::showFigure(const HeroInfo& hero) {
    Widget& stand = widget("heroPanel/roleImageView");
    stand.setShown(hero.isRole());
    setShown("heroImageView", !hero.isRole());
    if (!hero.isRole()) return setImage("heroImageView", figureOf(hero.getHeroInfoConfig()));
    // The animation is built at the role's first showing and then kept, hidden along with its
    // stand. Without this check, each return to the role would add another figure.
    if (stand.getChildByTag(kBreathingTag)) return;

    std::string name;
    // Also fills in `name`, so it has to run before the armature is created.
    const std::string file = FileUtils::generateBreathAnimPath(role().getRoleId(), name);
    Armature* breathing = stand.add(Armature::create(name, file));
    breathing->setTag(kBreathingTag);
    breathing->setAnchor(anchors::kBottom);
    breathing->setScaleX(-1);
    breathing->play(name);
    // The stand takes taps for the attribute dialog, so it gets the size of the figure it carries.
    stand.setSize(breathing->getSize());
}

void RenWuScene::showEquipment(const HeroInfo& hero) {
    for (const SlotPanel& panel : kSlotPanels) {
        Widget& cell = widget(panel.name);
        const EquipItem* piece = hero.getEquipDic().get(panel.slot);
        // Set both ways, because the cells are reused from hero to hero. The frame stays visible,
        // as it shows the placeholder of an empty slot.
        for (const char* name : {"itemImageView", "strongNum"})
            widgetIn(cell, name).setVisible(piece != nullptr);
        if (piece) {
            showItem(cell, {.frame = "itemBgImageView", .icon = "itemImageView", .number = "strongNum"},
                     *piece);
        } else {
            showImage(cell, "itemBgImageView", panel.placeholder);
        }
    }
}

void RenWuScene::showSkill(const HeroInfo& hero) {
    const SkillConfig* skill = ConfigUtils::getSkillConfigById(hero.getSkillId());
    Widget& cell = widget("jinengPanel");
    cell.setShown(skill != nullptr);
    if (!skill) return;
    // A skill with no next level to go to shows the mark "iv_max" in place of its number.
    const bool isTopLevel = skill->getLevUpId() == 0;
    widgetIn(cell, "iv_max").setVisible(isTopLevel);
    widgetIn(cell, "la_lev").setVisible(!isTopLevel);
    showText(cell, "la_lev", skill->getLevel());
    showText(cell, "skillLevel", levelText(skill->getLevel()));
    showImage(cell, "itemImageView", FileUtils::generateSkillIconImagePath(skill->getIconImg()));
    showPortrait(cell, {.frame = "itemBgImageView"}, hero);
}

void RenWuScene::onShowHeroClick() {
    addChild(HeroAttributeDialog::create(&selectedHero()));
}

void RenWuScene::openSkill() {
    add(SkillUpgradeDialog::create(&selectedHero()))->setOkCallback([this] { skillUpgradeCallback(); });
}

// Does not redraw the hero: the reply `Msg::UpgradeSkill` is one of `kChanges` and leads to
// `refreshAll`.
void RenWuScene::skillUpgradeCallback() {
    toastPicture("common/tag_skillUpSuccess.png");
    music().playSkillUpEffect();
    showGuide();
}

void RenWuScene::openWorn(int slot) {
    EquipItem* piece = selectedHero().getEquipDic().get(slot);
    if (!piece) return;
    // Of the worn pieces only the weapon moves the tutorial on, and an empty slot does not, as the
    // method has returned by then.
    if (slot == EquipSlot::Weapon) notifyGuide();
    openItem(*piece, true);
}

void RenWuScene::openBagSlot(int index) {
    // Indices count from 0, so with 20 slots unlocked, index 19 is the last usable one. A tap on
    // index 24 offers to unlock up to a total of 25. An empty unlocked slot does nothing.
    if (index >= player().getPackageNum()) return offerSlots(index + 1);
    if (Item* item = bag_->itemAt(index)) {
        notifyGuide();
        openItem(*item, false);
    }
}

void RenWuScene::openItem(Item& item, bool worn) {
    ItemPopup* popup = nullptr;
    // Artifacts have a dialog of their own; all other items share one. Both report through the
    // same callback.
    if (HeroInfo::slotOf(&item) == EquipSlot::Artifact) {
        popup = fabaoDetailDlg::create(&item, &selectedHero(), worn, true);
    } else {
        popup = ItemDetailDialog::create(&item, &selectedHero(), worn, true);
    }
    // Settled while it is known where the item was tapped, and carried by the callback until the
    // player chooses to strengthen it.
    const QiangHua::Tab tag_qh_BeibaoOrHero = worn ? QiangHua::Tab::Hero : QiangHua::Tab::Bag;
    add(popup)->setItemOperaCallback(
        [this, tag_qh_BeibaoOrHero](Item& shown, ItemOperation operation, int value) {
            itemOperaCallback(shown, tag_qh_BeibaoOrHero, operation, value);
        });
}

void RenWuScene::itemOperaCallback(Item& item, QiangHua::Tab tag_qh_BeibaoOrHero, ItemOperation operation,
                                   int value) {
    switch (operation) {
        case ItemOperation::Sold:
            return addChild(HintDialog::create(textOf(Text::SoldTitle), UIUtils::getSellItemHinit(value)));
        case ItemOperation::Equipped:
            // Once the popup has gone and the bag shows the change, so that a pointer finds its slot.
            return scheduleOnce("guide", 0, [this] { showGuide(); });
        // Nothing to add, as the reply `Msg::Unequip` already redraws the screen.
        case ItemOperation::Unequipped: return;
        case ItemOperation::Strengthen:
            return goTo(
                QiangHua::scene(QiangHua::From::Heroes, tag_qh_BeibaoOrHero, selectedHero(), item.getKey()));
        case ItemOperation::Use: return addChild(jingyandanLayer::create(&item));
    }
}

// `total` is the wanted number of slots, not the number to add. From 20 unlocked to a total of 25,
// the hint names 5 slots and the price of that whole stretch.
void RenWuScene::offerSlots(int total) {
    const int unlocked = player().getPackageNum();
    askToConfirm(
        *this, getUnLockHint(HeroCosts::ofBagSlots(unlocked, total), total - unlocked), [this, total] {
            request(ServerMessageSender::sendBeibaoSizeChangeMessage, total)
                .apply<BeiBaoSizeChangeReceiveInfo>([](auto& bought) {
                    // Slots and coins follow the reply, not the total asked for or the price
                    // quoted in the hint. Nothing changes before the reply arrives.
                    player().setPackageNum(bought.getGeZiNum());
                    spend(Coin::Gold, bought.getConsumeCoin(), DataEyeConstant::REASON_UNLOCK_PACK);
                    spend(Coin::Yuanbao, bought.getConsumeYuanbao(), DataEyeConstant::REASON_UNLOCK_PACK);
                });
        });
}

void RenWuScene::equipBest() {
    send(ServerMessageSender::sendOneKeyZhuangBei, selectedHero().getHeroId())
        .apply<oneKeyZhuangBeiReciveInfo>([](auto& best) {
            // The hero is looked up by the reply's id, since the player may have selected another
            // one while waiting.
            HeroInfo* hero = UserInfoUtils::getHeroInfoByKey(best.getHeroId());
            for (const std::string& key : best.getKeyArr())
                userManager().addWeaponForHero(hero, userManager().getItemByKey(key));
        })
        .then([this] {
            // The tutorial hears of it after the pieces have been put on, because this step
            // follows `apply`.
            notifyGuide();
            toast(Text::BestGearEquipped);
        });
}

// Sorts a copy of the list and writes the result into the items as positions from 1 up, so three
// items get 1, 2 and 3. Items that tie keep their order. No request is sent, and the bag is
// refreshed by hand because no reply will do it.
void RenWuScene::oneKeyZhengLi() {
    RefVector<Item> items = player().getUserItem();
    std::stable_sort(items.begin(), items.end(), AppUtils::sortItemOfOneKeyZhengLi);
    int order = 0;
    for (Item* item : items) item->setPositionOrder(++order);
    bag_->refreshBeiBaoData();
    toast(Text::BagTidied);
}

// While the pointer is on a slot of the bag, a drag through its hole must not turn the slot's page away.
void RenWuScene::onGuideStart(Guide* step) {
    TopLayer::onGuideStart(step);
    const int id = step->getGuideId();
    if (id == kStepTapWeapon || id == kStepTapPill) widget("beibaoPageView").setTouchable(false);
}

void RenWuScene::onGuideFinish(Guide* step) {
    TopLayer::onGuideFinish(step);
    // Done after any step, without looking at its id; for steps that never locked the page view it
    // changes nothing.
    widget("beibaoPageView").setTouchable(true);
}

// Returns null for other steps, and also when the bag has no fitting item, no slot is revealed for
// it or the step has no row.
Node* RenWuScene::getCustomGuideUI(Guide* step) {
    const int id = step->getGuideId();
    const Item* item = id == kStepTapWeapon ? firstInBag(ItemType::Equipment, EquipSlot::Weapon)
                       : id == kStepTapPill ? firstInBag(ItemType::Stack, StackKind::Usable)
                                            : nullptr;
    const Widget* slot = item ? bag_->reveal(*item) : nullptr;
    const GuideConfig* row = slot ? ConfigUtils::getGuideConfig(id) : nullptr;
    if (!row) return nullptr;
    // Measured after `reveal`, so that the box is that of the slot as it now stands. This centre
    // is used as the marker; the rest of the look comes from the step's row.
    const Vec2 marker = UIUtils::computeBoxForUIWidget(slot).center();
    return WidgetGuideUI::create(step, row->getShadeType(), row->getGestureDirection(), row->getShadeInfo(),
                                 static_cast<int>(marker.x), static_cast<int>(marker.y),
                                 row->getGuideRolePos(), row->getGuideRoleDirection(), row->getDialogueIds());
}

Node* RenWuScene::makeZhanLiChangeHintNode(int delta) {
    constexpr Size kGlyphSize{30, 34};
    // The character just before '0' in ASCII. The glyph sheet starts with it, so its first picture
    // serves as the sign and the digits follow: a delta of -250 is written "/250" with the sheet
    // for losses. Zero uses that sheet too.
    constexpr char kSign = '/';
    Node* hint = Node::create();
    Sprite* caption = hint->add(Sprite::create("renwu/renwu_zong_zl.png"));
    const char* glyphs = delta > 0 ? "renwu/renwu_jia_g.png" : "renwu/renwu_jian_g.png";
    AtlasLabel* figure =
        hint->add(AtlasLabel::create(formatText("%c%d", kSign, std::abs(delta)), glyphs, kGlyphSize, kSign));
    // Centres the pair as a whole. With centre anchors, a caption 100 wide and a figure 60 wide
    // sit at -30 and 50: the caption covers -80 to 20, the figure 20 to 80.
    caption->setPositionX(-figure->getSize().width / 2);
    figure->setPositionX(caption->getSize().width / 2);
    return hint;
}

}  // namespace tarno
