#pragma once

#include "message/Records.h"

namespace tarno {

/// An artifact that has been unsealed, and the stones and gold that it took.
class fabaojiefengInfo : public Ref {
    CREATABLE(fabaojiefengInfo);
    PROPERTY(std::string, Key);
    PROPERTY(int, Id);
    PROPERTY(int, Num);
    PROPERTY(int, GoldNum);
    PROPERTY(std::string, FabaoKey);
};

/// An item sold and the gold that it fetched.
class ItemSellReceiveInfo : public Ref {
    CREATABLE(ItemSellReceiveInfo);
    PROPERTY(std::string, ItemKey);
    PROPERTY(int, GetCoin);
};

/// The bag's new number of slots and what they cost.
class BeiBaoSizeChangeReceiveInfo : public Ref {
    CREATABLE(BeiBaoSizeChangeReceiveInfo);
    PROPERTY(int, GeZiNum);
    PROPERTY(int, ConsumeCoin);
    PROPERTY(int, ConsumeYuanbao);
};

/// An attempt to strengthen a piece; it succeeded when the new level is above the old.
class QiangHuaReviveInfo : public Ref {
    CREATABLE(QiangHuaReviveInfo);
    PROPERTY(std::string, ItemKey);
    PROPERTY(int, ItemId);
    /// The stones used.
    PROPERTY(std::string, CailiaoKey);
    PROPERTY(int, CailiaoId);
    PROPERTY(int, CailiaoNum);
    PROPERTY(int, CoinNum);
    PROPERTY(int, NewValue);
    /// In milliseconds.
    PROPERTY(int, NewColdTime);
    PROPERTY(int, NewYuanBaoNum);
};

/// An item composed and the items used up for it.
class HeChengFaBaoReceiveInfo : public Ref {
    CREATABLE(HeChengFaBaoReceiveInfo);
    PROPERTY(int, TypeNum);
    /// Each with the count used.
    PROPERTY(RefVector<NormalItem>, ConsumeArray);
    PROPERTY(std::string, NewItemkey);
    PROPERTY(int, NewItemId);
    PROPERTY(int, NewItemNum);
};

}  // namespace tarno
