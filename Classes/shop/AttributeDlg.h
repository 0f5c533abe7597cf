#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class DuiHuanConfig;
class HeroInfo;
class HeroInfoConfig;
class ItemConfig;
class MysteryReceiveInfo;

/// The souls that a hero of the treasure house costs.
struct SoulPrice {
    int itemId = 0;
    int count = 0;
};
/// Nothing for an entry that names no souls.
SoulPrice soulPriceOf(const DuiHuanConfig& goods);

/// Changes the player's state by an exchange of the treasure house, once: the hero or item gained and
/// what it cost. `prestigeCoins` is the entry's price of an item.
void applyExchange(const MysteryReceiveInfo& reply, int prestigeCoins);

/// The details of one good of the treasure house, with the button that exchanges it.
class AttributeDlg : public BaseLayer {
    CREATABLE(AttributeDlg);

public:
    /// Gets the dialog, the hero or item gained and the flag given with it.
    using CloseCallback = std::function<void(AttributeDlg&, Ref* gained, bool flag)>;
    enum Kind : int { kNone, kHero, kItem };

    explicit AttributeDlg(DuiHuanConfig* goods);

    /// Called after a successful exchange, before the dialog leaves.
    void setCloseCallback(CloseCallback callback, bool flag) {
        closeCallback_ = std::move(callback);
        flag_ = flag;
    }

private:
    void initView() override;
    void showHero(const HeroInfoConfig& hero);
    void showItem(const ItemConfig& item);
    void onExchange();
    void askForHero();
    void askForItem();
    /// A notice of a price that cannot be paid; either button closes the dialog.
    void refuse(std::string text);
    /// Null closes the dialog; anything else sends the exchange.
    void dialogCallback(Ref* chosen);

    RefPtr<DuiHuanConfig> goods_;
    int kind_;
    /// The hero at level 1, for a hero's entry.
    RefPtr<HeroInfo> hero_;
    CloseCallback closeCallback_;
    bool flag_ = false;
};

}  // namespace tarno
