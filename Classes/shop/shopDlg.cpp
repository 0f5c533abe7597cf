/*
 * Shows the goods the server offers and sells them. Entering the layer and confirming a paid
 * renewal both send the same request; its reply first books the cost, then fills the cards through
 * showGoods and refreshPanel. A tap on a card opens the detail dialog, which checks the player's
 * money and calls back into buy. The array goods_ ties a card to its row of the shop table, and
 * both the taps and the sold-out marks depend on it.
 */
#include "shop/shopDlg.h"

#include "kit/Screen.h"
#include "message/ShopMessages.h"

namespace tarno {
namespace {

using namespace ShopRules;

// Where a card shows a stack's count, and a piece's strengthen level.
constexpr Vec2 kCountPlace{103, 76}, kLevelPlace{50, 112};
// The count is anchored at its right end and grows leftwards from x 103; the level is anchored at
// its left end and grows rightwards from x 50.
constexpr Vec2 kCountAnchor{1, 0.5f}, kLevelAnchor{0, 0.5f};

// The cost is taken from the reply, not from kRenewalPrice, so this serves the request on entry as
// well as the paid renewal.
void chargeRenewal(shopRefreshInfo& goods) {
    spend(Coin::Yuanbao, goods.getCost(), DataEyeConstant::REASON_SHOP_REFRESH);
    reportEvent(DataEyeConstant::EVENT_MYSTERY_REFRESH);
}

void creditPurchase(shopBuyInfo& sale) {
    // The item class comes from the item table, so an artifact enters the bag as one.
    creditReward(sale.getIdInItem(), sale.getItemNum(), sale.getKey(), DataEyeConstant::REASON_SHOP_BUY);
    // Only gold and yuanbao are deducted here; a sale in another cost type leaves both untouched.
    if (sale.getCostType() == Currency::Gold)
        spend(Coin::Gold, sale.getCostNum(), DataEyeConstant::REASON_SHOP_BUY);
    if (sale.getCostType() == Currency::Yuanbao)
        spend(Coin::Yuanbao, sale.getCostNum(), DataEyeConstant::REASON_SHOP_BUY);
    reportEvent(DataEyeConstant::EVENT_MYSTERY_BUY);
}

// An id that the item table lacks gives 0, so callers can compare the type without a null check.
int typeOfItem(int itemId) {
    const ItemConfig* item = ConfigUtils::getItemConfigById(itemId);
    return item ? item->getType() : 0;
}

void showPrice(Node& root, std::string_view icon, std::string_view amount, const shopConfig& goods) {
    showImage(root, icon, FileUtils::generateMoneyImgPath(goods.getcostType()));
    showText(root, amount, goods.getcostNum());
}

// One label serves both counts and levels, so the anchor and place are set again each time, and
// the label is shown again in case an unstrengthened piece had hidden it.
void showStrength(Label& label, std::string text, Vec2 anchor, Vec2 place) {
    label.setText(std::move(text));
    label.setAnchor(anchor);
    label.setPosition(place);
    label.setVisible(true);
    UILabelUtils::setUILabelStroke(&label, colors::kBlack, 1);
}

/// Puts a unit's left end at the right end of the number before it.
void placeAfter(Widget& unit, const Widget& number) {
    // The number must have its text by now, because its right end moves with the text.
    unit.setPositionX(number.getBoundingBox().right());
}

}  // namespace

void shopDlg::initView() {
    loadLayout("shop.csb");
    onTap("close_btn", [this] { removeMe(); });
    onTap("refresh_btn", [this] { askToRenew(); });
    // Cards stay hidden until refreshPanel fills them, so nothing from the bare layout shows
    // before the reply.
    for (int index = 0; index < kGoodsOnShow; ++index) {
        onTap(formatText("panel_%d/bg_btn", index), [this, index] { openGoods(index); });
        card(index).setVisible(false);
    }
    followCurrencies(*this, "goldLabel", "yuanbaoLabel");
}

void shopDlg::onEnter() {
    BaseLayer::onEnter();
    // The shop shows no waiting overlay, and a request sent meanwhile is not held back.
    send(ServerMessageSender::sendShopRefresh, false)
        .apply<shopRefreshInfo>(chargeRenewal)
        .then<shopRefreshInfo>([this](auto& goods) { showGoods(goods); });
}

Widget& shopDlg::card(int index) {
    return widget(formatText("goodsPanel/panel_%d", index));
}

void shopDlg::openGoods(int index) {
    if (!goods_[index]) return;
    // The dialog holds its own reference to the row, so a later change of goods_ does not alter
    // what it shows or buys.
    addChild(
        shopItemPropretyDlg::create(goods_[index].get(), [this](const shopConfig& goods) { buy(goods); }));
}

void shopDlg::askToRenew() {
    showNotice(*this, formatText(Text::ConfirmShopRefresh, kRenewalPrice), [this] { operaCallback(); });
}

void shopDlg::operaCallback() {
    // The balance is checked only after the player confirms; holding exactly kRenewalPrice is
    // enough.
    if (player().getYuanbao() < kRenewalPrice) {
        askToConfirm(*this, textOf(Text::NotEnoughYuanbao), {});
        return;
    }
    // The flag is true here and false in onEnter. Nothing is deducted until the reply reaches
    // chargeRenewal.
    send(ServerMessageSender::sendShopRefresh, true)
        .apply<shopRefreshInfo>(chargeRenewal)
        .then<shopRefreshInfo>([this](auto& goods) { showGoods(goods); });
}

void shopDlg::showGoods(const shopRefreshInfo& goods) {
    const auto& offered = goods.getGoodsArr();
    for (int index = 0; index < std::min<int>(kGoodsOnShow, std::ssize(offered)); ++index) {
        // Despite its name, the flag is 0 for goods that are sold out.
        const shopGoods& entry = *offered[index];
        // An entry's getgoodsId is a key of the shop table, whereas the same getter on the row
        // found gives an item id.
        if (shopConfig* row = tables().getShopConfigDictionary().get(entry.getgoodsId()))
            refreshPanel(index, row, entry.getIsSellout() == 0);
    }
    showNextRenewal(goods.getTimeNow());
}

// Slots from 1 up to the number of hours name an hour of today, and one more means the first hour
// of tomorrow. With four hours, slot 5 gives (5 - 1) % 4 = 0 and the tag for tomorrow. Any other
// slot leaves the label and tags as they are.
void shopDlg::showNextRenewal(int slot) {
    const int slots = std::ssize(kRenewalHours);
    if (slot < 1 || slot > slots + 1) return;
    setText("refretimeLabel", formatText("%02d:00", kRenewalHours[(slot - 1) % slots]));
    const bool tomorrow = slot > slots;
    setShown("today_tag", !tomorrow);
    setShown("mingtian_tag", tomorrow);
}

void shopDlg::refreshPanel(int index, shopConfig* goods, bool soldOut) {
    Widget& root = card(index);
    root.setVisible(true);
    const int itemId = goods->getgoodsId();
    showReward(root, {.frame = "item_bg", .icon = "item_img", .name = "itemName"}, itemId);
    showPrice(root, "costImg", "costNum", *goods);

    auto& strength = widgetIn<Label>(root, "strongNum");
    const int count = goods->getnumber();
    const int type = typeOfItem(itemId);
    if (type == ItemType::Stack) {
        showStrength(strength, formatText("%d", count), kCountAnchor, kCountPlace);
    } else if (type == ItemType::Equipment && count < 2) {
        // For equipment the count is a strengthen level that starts at 1, so a count of 1 shows
        // nothing and a count of 5 shows "+4".
        strength.setVisible(false);
    } else if (type == ItemType::Equipment) {
        showStrength(strength, formatText("+%d", count - 1), kLevelAnchor, kLevelPlace);
    }

    // This must come before isSellOut, which finds the card by searching goods_ for the row's id.
    goods_[index] = goods;
    isSellOut(goods->getId(), soldOut);
}

void shopDlg::isSellOut(int goodsId, bool soldOut) {
    for (int index = 0; index < kGoodsOnShow; ++index) {
        if (!goods_[index] || goods_[index]->getId() != goodsId) continue;
        widgetIn(card(index), "tag_maiwangle").setVisible(soldOut);
        // Renewed goods come through here with false, which makes the button of a formerly
        // sold-out card usable again.
        setUsable(widgetIn(card(index), "bg_btn"), !soldOut);
        // The search ends at the first match, so it relies on a row being on one card at a time.
        return;
    }
}

void shopDlg::buy(const shopConfig& goods) {
    // The request carries the id of the shop row, not of the item. The card is marked only when
    // the reply arrives, after creditPurchase has booked it.
    send(ServerMessageSender::sendShopBuyMsg, goods.getId())
        .apply<shopBuyInfo>(creditPurchase)
        .then<shopBuyInfo>([this](auto& sale) { isSellOut(sale.getIdInShop(), true); });
}

shopItemPropretyDlg::shopItemPropretyDlg(shopConfig* goods, Buy buy) : goods_(goods), buy_(std::move(buy)) {}

void shopItemPropretyDlg::initView() {
    loadLayout("shopItemProprety.csb");
    popIn();
    const int itemId = goods_->getgoodsId();
    const int type = typeOfItem(itemId);
    showReward(*this, {.frame = "itemBg", .icon = "itemImg", .name = "itemName"}, itemId);
    showPrice(*this, "costType", "costNum", *goods_);
    // A piece's count in the table is its strengthen level, and one piece is sold.
    setText("buyNum", type == ItemType::Equipment ? 1 : goods_->getnumber());
    placeAfter(widget("tag_ge_1"), widget("buyNum"));
    // Types other than stacks and equipment show 0 held.
    const int held = type == ItemType::Stack       ? userManager().getNormalItemNum(itemId)
                     : type == ItemType::Equipment ? userManager().getEquipItemNum(itemId)
                                                   : 0;
    setText("hasNum", held);
    placeAfter(widget("tag_ge"), widget("hasNum"));
    if (const ItemConfig* item = ConfigUtils::getItemConfigById(itemId))
        setText("Label_description", item->getDescription());
    onTap("confirm_btn", [this] { confirm(); });
    onTap("close_btn", [this] { removeMe(); });
}

// Checks the same two currencies that creditPurchase deducts. A price equal to the balance passes;
// on a shortage the dialog stays open and nothing is sent.
void shopItemPropretyDlg::confirm() {
    const int price = goods_->getcostNum();
    if (goods_->getcostType() == Currency::Gold && player().getGold() < price) {
        askToConfirm(*this, textOf(Text::NotEnoughGold), {});
        return;
    }
    if (goods_->getcostType() == Currency::Yuanbao && player().getYuanbao() < price) {
        askToConfirm(*this, textOf(Text::NotEnoughYuanbao), {});
        return;
    }
    // Both members belong to this dialog, so they are used before removeMe takes it away.
    buy_(*goods_);
    removeMe();
}

}  // namespace tarno
