#pragma once

#include "message/Records.h"
#include "user/HeroInfo.h"

namespace tarno {

/// What an exchange in the treasure house has brought.
class MysteryReceiveInfo : public Ref {
    CREATABLE(MysteryReceiveInfo);
    /// 0 for a kind that this client does not know.
    PROPERTY(int, Type);
    /// The item gained, or for a hero the souls spent.
    PROPERTY(RefPtr<Item>, ItemInfo);
    PROPERTY(RefPtr<HeroInfo>, HeroInfo);
    /// Only an item comes with its cost. The screen deducts it.
    PROPERTY(int, PrestigeCoinCost);

public:
    enum : int { kHero = 1, kItem = 2 };
};

/// One slot of the shop.
class shopGoods : public Ref {
    CREATABLE(shopGoods);
    /// Despite its name, 0 means sold out.
    PROPERTY(int, IsSellout);
    /// The row of the shop table.
    PROPERTY(int, goodsId);
};

/// What the shop offers.
class shopRefreshInfo : public Ref {
    CREATABLE(shopRefreshInfo);
    /// The yuanbao that this refresh took.
    PROPERTY(int, Cost);
    PROPERTY(RefVector<shopGoods>, GoodsArr);
    /// The period of the day now running, 1 to 4.
    PROPERTY(int, TimeNow);
};

/// A purchase in the shop.
class shopBuyInfo : public Ref {
    CREATABLE(shopBuyInfo);
    PROPERTY(int, IdInShop);
    PROPERTY(std::string, Key);
    PROPERTY(int, IdInItem);
    PROPERTY(int, ItemNum);
    /// The `RewardId` of gold or yuanbao.
    PROPERTY(int, CostType);
    PROPERTY(int, CostNum);
};

/// A recharge that has been credited.
class chongzhiBean : public Ref {
    CREATABLE(chongzhiBean);
    /// The row of the recharge table.
    PROPERTY(int, Id);
    PROPERTY(int, MyVipLevel);
    PROPERTY(int, MyPayMoney);
};

/// The total that the player has paid, and the VIP level that it has reached.
class LookMyVipPay : public Ref {
    CREATABLE(LookMyVipPay);
    PROPERTY(int, MyPayMoney);
    PROPERTY(int, MyVipLevel);
};

/// The player's yuanbao and stamina after buying stamina.
class buyTiLiReceiveInfo : public Ref {
    CREATABLE(buyTiLiReceiveInfo);
    PROPERTY(int, Yuanbao);
    PROPERTY(int, TiLi);
};

/// The VIP gifts that have been claimed.
class VipGiftInitReceiveInfo : public Ref {
    CREATABLE(VipGiftInitReceiveInfo);
    PROPERTY(std::vector<int>, ClaimedIds);
};

/// What a VIP gift held.
class getVipGiftInfo : public Ref {
    CREATABLE(getVipGiftInfo);
    PROPERTY(int, GoldNum);
    PROPERTY(int, YuanbaoNum);
    PROPERTY(int, ShengwangNum);
    PROPERTY(int, TiliNum);
    PROPERTY(RefVector<Item>, itemArr);
};

}  // namespace tarno
