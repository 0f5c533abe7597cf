#pragma once

#include "message/Records.h"
#include "user/HeroInfo.h"

namespace tarno {

/// One draw of the lottery.
class chouJiangInfo : public Ref {
    CREATABLE(chouJiangInfo);
    PROPERTY(int, Type);
    /// In yuanbao.
    PROPERTY(int, Cost);
    PROPERTY(int, HeroOrItem);
    /// 0 for a new hero, otherwise the prestige coins that come with its souls instead.
    PROPERTY(int, Result);
    PROPERTY(RefPtr<HeroInfo>, HeroInfo);
    PROPERTY(RefVector<Item>, HunPoArr);
    /// Null when the table lacks the item.
    PROPERTY(RefPtr<Item>, Item);

public:
    /// The values of `Type`.
    enum : int { kBronze = 1, kSilver = 2, kGold = 3 };
    /// The values of `HeroOrItem`.
    enum : int { kHero = 1, kItem = 2 };
};

/// The free bronze draws left today, and the seconds until each kind is free again.
class choujiangColdInfo : public Ref {
    CREATABLE(choujiangColdInfo);
    PROPERTY(int, Mianfeicishu);
    PROPERTY(int, TongCodeTime);
    PROPERTY(int, YinCodeTime);
    PROPERTY(int, JinCodeTime);
};

}  // namespace tarno
