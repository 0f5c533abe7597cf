#pragma once

#include "message/Records.h"

namespace tarno {

/// Experience pills that a hero has eaten.
class EatJingYanDan : public Ref {
    CREATABLE(EatJingYanDan);
    PROPERTY(std::string, ItemKey);
    PROPERTY(int, ItemID);
    PROPERTY(int, ItemNum);
    PROPERTY(int, HeroId);
    PROPERTY(int, HeroGetExp);
};

/// A hero's new skill and what it cost.
class SkillUpgradeReceiveInfo : public Ref {
    CREATABLE(SkillUpgradeReceiveInfo);
    PROPERTY(int, HeroId);
    PROPERTY(int, NewSkillId);
    PROPERTY(std::string, ConsumeItemKey);
    PROPERTY(int, ConsumeItemId);
    PROPERTY(int, ConsumeItemNum);
    PROPERTY(int, ConsumeCoinNum);
};

/// A piece that a hero has put on.
class WeaponAddReceiveInfo : public Ref {
    CREATABLE(WeaponAddReceiveInfo);
    PROPERTY(int, HeroId);
    PROPERTY(std::string, WeaponKey);
};

/// A piece that a hero has taken off.
class WeaponRemoveReceiveInfo : public Ref {
    CREATABLE(WeaponRemoveReceiveInfo);
    PROPERTY(int, HeroId);
    PROPERTY(std::string, WeaponKey);
};

/// The best pieces of the bag, which a hero now wears.
class oneKeyZhuangBeiReciveInfo : public Ref {
    CREATABLE(oneKeyZhuangBeiReciveInfo);
    PROPERTY(int, HeroId);
    PROPERTY(int, ItemNum);
    PROPERTY(std::vector<std::string>, KeyArr);
};

/// What refining a hero has yielded.
class LianHuaReceiveInfo : public Ref {
    CREATABLE(LianHuaReceiveInfo);
    PROPERTY(RefVector<Item>, ItemArr);
};

}  // namespace tarno
