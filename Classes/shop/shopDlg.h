#pragma once

#include <array>

#include "data/ShopRules.h"
#include "kit/BaseLayer.h"

namespace tarno {

class shopConfig;
class shopRefreshInfo;

/// The shop: eight goods that the server picks from the shop table and renews at fixed hours, or at once
/// for yuanbao. Each is bought once for every renewal.
class shopDlg : public BaseLayer {
    CREATABLE(shopDlg);

public:
    void onEnter() override;

    /// Fills a card with a row of the shop table.
    void refreshPanel(int index, shopConfig* goods, bool soldOut);
    /// Marks the card that shows a row of the shop table; a sold-out card takes no taps. Nothing happens
    /// when no card shows it.
    void isSellOut(int goodsId, bool soldOut);
    /// Buys the goods of a card.
    void buy(const shopConfig& goods);

private:
    void initView() override;
    void openGoods(int index);
    void askToRenew();
    void operaCallback();
    void showGoods(const shopRefreshInfo& goods);
    void showNextRenewal(int slot);
    Widget& card(int index);

    /// The row that each card shows; null until the server has named it.
    std::array<RefPtr<shopConfig>, ShopRules::kGoodsOnShow> goods_;
};

/// One goods of the shop in detail, with its price, and the button that buys it.
class shopItemPropretyDlg : public BaseLayer {
    CREATABLE(shopItemPropretyDlg);

public:
    using Buy = std::function<void(const shopConfig&)>;
    shopItemPropretyDlg(shopConfig* goods, Buy buy);

private:
    void initView() override;
    void confirm();

    RefPtr<shopConfig> goods_;
    Buy buy_;
};

}  // namespace tarno
