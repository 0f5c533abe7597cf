#pragma once

#include "data/Ids.h"
#include "data/Item.h"
#include "net/ResponseResult.h"
#include "util/Collections.h"

namespace tarno {

/// The record of a reply that is one number.
class KavInteger : public Ref {
    CREATABLE(KavInteger);
    PROPERTY(int, Value);

public:
    explicit KavInteger(int value = 0) : mValue(value) {}
};

/// The record of a reply that says no more than "done".
class SuccessReceiveInfo : public Ref {
    CREATABLE(SuccessReceiveInfo);
};

/// What a battle or a sweep yields.
class DropInfo : public Ref {
    CREATABLE(DropInfo);
    PROPERTY(int, Exp);
    PROPERTY(int, Gold);
    /// The entries on the wire; those of unknown items are missing from the array.
    PROPERTY(int, DropItemNum);
    COLLECTION(RefVector<Item>, DropItemArr);
};

/// A reward sorted into currencies and items.
class RewardList : public Ref {
    PROPERTY(int, Gold);
    PROPERTY(int, YuanBao);
    PROPERTY(int, ShengWang);
    PROPERTY(int, TiLi);
    PROPERTY(RefVector<Item>, DropItemArr);
};

/// The part of a server's list that has arrived.
template <class Entry>
class ListPageBean : public Ref {
    CREATABLE(ListPageBean);
    PROPERTY(int, TotalNum);
    PROPERTY(RefVector<Entry>, ListDataArr);

public:
    RefVector<Entry>& getListDataArr() { return mListDataArr; }
    int getCurrDataNum() const { return static_cast<int>(mListDataArr.size()); }
    bool isGetAllData() const { return getCurrDataNum() >= mTotalNum; }
};

/// What every list shows of another player.
class PlayerBean : public Ref {
    PROPERTY(int, UserId);
    /// The wire carries none, so the parser sets 1.
    PROPERTY(int, VipLevel);
    PROPERTY(int, RoleType);
    PROPERTY(std::string, Name);
    PROPERTY(int, Grade);
};

}  // namespace tarno
