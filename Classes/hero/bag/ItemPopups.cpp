/*
 * Shows an item in a popup and carries out what its buttons offer. Selling, wearing and taking off
 * go to the server first; the reply changes the player's data, and finish then closes the popup
 * and tells the opener through mItemOperaCallback. Strengthening and using are only reported, and
 * it is up to the opener to act on them. Unsealing an artifact goes through a second dialog that
 * checks the price, and the view catches up by following the player's data.
 */
#include "hero/bag/ItemPopups.h"

#include "data/HeroCosts.h"
#include "hero/HeroViews.h"
#include "hero/bag/HeChengDialog.h"
#include "kit/Screen.h"
#include "message/ItemMessages.h"

namespace tarno {
namespace {

constexpr float kMarkGap = 3;
constexpr float kGradeGap = 2;
constexpr BonusRow kBonusRows[]{{"Label_addname_1", "attr01ValueLabel"},
                                {"Label_addname_2", "attr02ValueLabel"}};

}  // namespace

ItemPopup::ItemPopup(Item* item, HeroInfo* hero, bool worn, bool withButtons)
    : item_(item), hero_(hero), worn_(worn), withButtons_(withButtons) {}

// A popup without buttons does not watch the bag, so it stays open even when getItemByKey does not
// find its item.
void ItemPopup::initFunction() {
    popIn();
    if (!withButtons_) return;
    // Composing, or a sale that was asked for earlier, may take the item away.
    followPlayer(*this, [this] {
        if (!userManager().getItemByKey(item_->getKey())) close();
    });
}

// Anything but equipment counts as level 0, for which showPiece writes no mark.
int ItemPopup::strengthenLevel() const {
    const auto* piece = dynamic_cast<const EquipItem*>(item_.get());
    return piece ? piece->getValue() : 0;
}

void ItemPopup::showPiece(std::string_view frame, std::string_view icon, std::string_view name) {
    const ItemConfig& row = itemRow(item_->getId());
    const int level = strengthenLevel();
    showItem(*this, {frame, icon, name, "strongNum"}, *item_);
    // The mark counts from level 1: levels 0 and 1 show nothing, and level 4 shows (+3).
    setText("strongLabel", level > 1 ? formatText("(+%d)", level - 1) : "");
    placeAfter(widget("strongLabel"), widget(name), kMarkGap);

    setText("ItemType", ConfigUtils::getEquipTypeName(row.getSubType()));
    Widget& needGrade = widget("needGrade");
    fillFormat(needGrade, row.getWearNeedGrade());
    placeAfter(needGrade, widget("ItemType"), kGradeGap);
    if (role().level >= row.getWearNeedGrade()) needGrade.setColor(colors::kGreen);

    const std::vector<int> types = attributesRaisedBy(row);
    // Both rows are gone through even for a piece that raises one attribute; the second then gets
    // nullopt and not a type that is not there.
    for (size_t i = 0; i < std::size(kBonusRows); ++i) {
        showBonus(*this, kBonusRows[i], i < types.size() ? std::optional(types[i]) : std::nullopt,
                  row.getQuality(), level);
    }
    wirePieceButtons();
}

void ItemPopup::showButtons(std::string_view chosen, std::initializer_list<std::string_view> panels) {
    // Sets every panel named, so the ones not chosen are hidden, and without buttons the chosen
    // one is too.
    for (const std::string_view panel : panels) setShown(panel, withButtons_ && panel == chosen);
}

void ItemPopup::wirePieceButtons() {
    const std::string panel = worn_ ? "notSellBtnPanel" : "canSellBtnPanel";
    showButtons(panel, {"notSellBtnPanel", "canSellBtnPanel"});
    // The path picks the button inside the panel chosen above, while the buttons below are looked
    // up by name alone.
    onGuidedTap(panel + "/qianghuaButton", [this] { report(ItemOperation::Strengthen); });
    onTap("xiexiaButton", [this] { unequip(); });
    onTap("zhuangbeiButton", [this] { equip(); });
    onTap("sellButton", [this] { sell(); });
}

// The sale is booked from the reply's key and price, without touching the popup. item_ keeps the
// item alive after it has left the bag, so finish can still hand it to the opener.
void ItemPopup::sell() {
    request(ServerMessageSender::sendItemSellMessage, item_->getKey())
        .apply<ItemSellReceiveInfo>([](auto& sale) {
            userManager().sellItem(sale.getItemKey());
            gain(Coin::Gold, sale.getGetCoin(), DataEyeConstant::REASON_SELLITEM);
        })
        .then<ItemSellReceiveInfo>([this](auto& sale) { finish(ItemOperation::Sold, sale.getGetCoin()); });
}

// A second tap while a request is under way does nothing. The guide is told only when a request
// really goes out, not when the level is too low.
void ItemPopup::equip() {
    if (hero_->level < itemRow(item_->getId()).getWearNeedGrade()) {
        toast(Text::LevelTooLowToWear);
    } else if (!isLoading()) {
        notifyGuide();
        // The apply step holds its own references to the hero and the item, so both outlive the
        // popup if need be.
        request(ServerMessageSender::sendWeaponAddMessage, hero_->getHeroId(), item_->getKey())
            .apply([hero = hero_, item = item_] { userManager().addWeaponForHero(hero, item); })
            .then([this] { finish(ItemOperation::Equipped); });
    }
}

void ItemPopup::unequip() {
    request(ServerMessageSender::sendWeaponRemoveMessage, hero_->getHeroId(), item_->getKey())
        .apply([hero = hero_, item = item_] { userManager().removeWeaponForHero(hero, item); })
        .then([this] { finish(ItemOperation::Unequipped); });
}

// Closes before it reports, so whatever the opener does in its callback comes after this popup has
// been told to go.
void ItemPopup::finish(ItemOperation operation, int value) {
    close();
    report(operation, value);
}

void ItemPopup::report(ItemOperation operation, int value) {
    if (mItemOperaCallback) mItemOperaCallback(*item_, operation, value);
}

void ItemDetailDialog::initView() {
    if (ConfigUtils::isEquipItem(item_->getId())) {
        loadLayout("equipAttribute.csb");
        showPiece("itemBgImageView", "itemImageView", "itemNameLabel");
    } else {
        initNormalView();
    }
    onTap("closeButton", [this] {
        close();
        if (mCancelCallback) mCancelCallback();
    });
    setGuideWindow(GuideWindow::ItemDetail);
    playPanelSounds();
}

void ItemDetailDialog::initNormalView() {
    const ItemConfig& row = itemRow(item_->getId());
    loadLayout("itemAttribute.csb");
    showItem(*this, {"itemBgImageView", "itemImageView", "itemNameLabel", "itemNumLabel"}, *item_);
    setText("introLabel", formatText("   %s", row.getDescription()));

    // A recipe that uses the item up comes first: a usable stack that has one gets hasHCPanel and
    // not panel_use.
    const std::string panel = HeChengDialog::recipeOf(row.getId(), true) ? "hasHCPanel"
                              : row.getSubType() == StackKind::Usable    ? "panel_use"
                                                                         : "noHCPanel";
    showButtons(panel, {"hasHCPanel", "noHCPanel", "panel_use"});
    onTap(panel + "/sellButton", [this] { sell(); });
    onTap("hechengButton", [this] { addChild(HeChengDialog::create(item_->getId(), true)); });
    onGuidedTap("btn_use", [this] {
        // Using sends no request from here. The popup reports it and goes at once, without waiting
        // for a reply.
        if (isLoading()) return;
        report(ItemOperation::Use);
        removeMe();
    });
}

void fabaoDetailDlg::initView() {
    const ItemConfig& row = itemRow(item_->getId());
    loadLayout("fabaoDetail.csb");
    showPiece("fabaoBg", "fabaoImg", "fabaoName");
    setText("Label_description", row.getDescription());
    setText("sellPrice", row.getSellMoney());
    onTap("close_btn", [this] { removeMe(); });
    onTap("jiefeng_btn", [this] {
        addChild(
            fabaoJiefengTip::create(HeroCosts::kUnsealStones, HeroCosts::kUnsealGold, [this] { unseal(); }));
    });
    followPlayer(*this, [this] { refreshJiefeng(); });
}

// An item that is not a FaBaoItem counts as sealed. While sealed, the button is on show but works
// only from kUnsealLevel upwards, and the colour of tag_tianjian tells which side of that the
// piece is on.
void fabaoDetailDlg::refreshJiefeng() {
    const auto* artifact = dynamic_cast<const FaBaoItem*>(item_.get());
    const bool isSealed = !artifact || !artifact->getIsJieFeng();
    const bool isReady = strengthenLevel() >= HeroCosts::kUnsealLevel;
    for (const char* name : {"tag_feng", "tag_weijiefeng", "tag_tianjian", "jiefeng_btn"})
        setShown(name, isSealed);
    setShown("tag_yijiefeng", !isSealed);
    widget("tag_tianjian").setColor(isReady ? colors::kGreen : colors::kRed);
    setUsable(widget("jiefeng_btn"), isReady);
}

// Finds the artifact by the key in the reply and skips the flag if it is no longer there. The
// stones and the gold come off by the reply's figures, not by the price the dialog named.
void fabaoDetailDlg::unseal() {
    send(ServerMessageSender::sendFabaiJiefengMsg, item_->getKey()).apply<fabaojiefengInfo>([](auto& paid) {
        if (auto* artifact = dynamic_cast<FaBaoItem*>(userManager().getItemByKey(paid.getFabaoKey())))
            artifact->setIsJieFeng(true);
        userManager().itemNumChange(paid.getId(), -paid.getNum());
        userManager().sendItemChangeMessage();
        userManager().goldChange(-paid.getGoldNum());
    });
}

void fabaoJiefengTip::initView() {
    loadLayout("fabaojiefengTip.csb");
    setText("shenglingshiNum", stones_);
    setText("jinbi_Num", gold_);
    onTap("okButton", [this] { confirm(); });
    onTap("closeButton", [this] { removeMe(); });
    playPanelSounds();
    popIn();
}

// Gold is checked first, so a player short of both reads only about the gold. After either notice
// the dialog stays open.
void fabaoJiefengTip::confirm() {
    if (player().getGold() < gold_) {
        showNotice(*this, textOf(Text::NotEnoughGold));
    } else if (userManager().getNormalItemNum(Item::SpiritStone) < stones_) {
        showNotice(*this, textOf(Text::NotEnoughStones));
    } else {
        // The callback is a member of this dialog, so it has to run before the dialog removes
        // itself.
        onConfirmed_();
        removeMe();
    }
}

}  // namespace tarno
