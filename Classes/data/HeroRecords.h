#pragma once

#include "Prelude.h"

namespace tarno {

/// An item and a count, as a cost or a reward.
class PropUser : public Ref {
    PROPERTY(int, ItemId);
    PROPERTY(int, Num);

    PropUser() = default;
    PropUser(int itemId, int num) : mItemId(itemId), mNum(num) {}
};

/// One buff that a skill gives.
class BufferEffect : public Ref {
    /// A key of the buff table.
    PROPERTY(int, EffectId);
    PROPERTY(int, Round);
    PROPERTY(float, Value);
};

/// One kind of hero.
class HeroInfoConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, Quality);
    PROPERTY(int, Type);
    PROPERTY(int, BaseExp);
    PROPERTY(int, SkillId);
    PROPERTY(int, BestWeaponId);
    PROPERTY(std::string, Img);
    /// What each attribute gains with a level.
    PROPERTY(float, HpCoe);
    PROPERTY(float, AtkCoe);
    PROPERTY(float, DefCoe);
    PROPERTY(float, CrtCoe);
    PROPERTY(float, TnyCoe);
    PROPERTY(float, HitCoe);
    PROPERTY(float, EvaCoe);
    PROPERTY(float, PryCoe);
    /// Each attribute at level 0.
    PROPERTY(float, HpAme);
    PROPERTY(float, AtkAme);
    PROPERTY(float, DefAme);
    PROPERTY(float, CrtAme);
    PROPERTY(float, TnyAme);
    PROPERTY(float, HitAme);
    PROPERTY(float, EvaAme);
    PROPERTY(float, PryAme);
    /// How many of which soul refining the hero yields.
    PROPERTY(int, SellPrice);
    PROPERTY(int, SellItemId);

    /// One of the eight attributes at a level, without equipment; 0 for an unknown type.
    int attributeAt(int type, int level) const;
};

/// One kind of role that a player can create.
class RoleInfoConfig : public HeroInfoConfig {
    PROPERTY(int, RoleId);
    PROPERTY(std::string, NameImg);
    PROPERTY(std::string, Description);
};

/// The experience that a hero needs to rise to a level.
class HeroExpConfig : public Ref {
    PROPERTY(int, Lev);
    PROPERTY(int, NeedExpA);
    PROPERTY(int, NeedExpB);
    PROPERTY(int, NeedExpC);
    PROPERTY(int, NeedExpD);

    /// The column of a hero quality; 0 for an unknown one.
    int needExpOfQuality(int quality) const;
};

/// The experience that the role needs to rise to a level.
class RoleExpConfig : public Ref {
    PROPERTY(int, Lev);
    PROPERTY(int, NeedExp);
};

/// One level of one skill.
class SkillConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, Level);
    PROPERTY(std::string, IconImg);
    PROPERTY(std::string, Intro);
    /// The same skill one level higher; 0 at the highest.
    PROPERTY(int, LevUpId);
    PROPERTY(std::string, NameImg);
    PROPERTY(std::string, SkillAnim);
    PROPERTY(int, OffsetX);
    PROPERTY(int, OffsetY);
    PROPERTY(int, HitCount);
    PROPERTY(int, Qulity);
    PROPERTY(std::string, LevUpNeedProps);
    /// 1: a lasting buff with a presentation of its own.
    PROPERTY(int, Type);
    /// Whether it is an artifact's skill.
    PROPERTY(bool, Isfabao);
    /// The rounds before the first automatic cast, and between later ones.
    PROPERTY(int, FirstCast);
    PROPERTY(int, Period);
    PROPERTY(bool, Combos);
    /// A key of the target table, or of the combo-target table for a combo.
    PROPERTY(int, Target);
    /// 0 buffs only, 1 damage, 2 healing.
    PROPERTY(int, HurtType);
    PROPERTY(float, HurtPer);
    /// The rage that casting by hand needs.
    PROPERTY(int, Cycle);
    PROPERTY(RefVector<BufferEffect>, BufferEffectList);
    const std::string& getBuffer() const { return buffer_; }
    /// Also parses the text into the effect list.
    void setBuffer(std::string buffer);

private:
    std::string buffer_;
};

/// What raising a skill from one level to the next costs.
class SkillLevUpConfig : public Ref {
    PROPERTY(int, Lev);
    PROPERTY(int, NeedItem);
    PROPERTY(int, NeedMoney);
    PROPERTY(int, NeedHeroGrade);
    PROPERTY(RefPtr<PropUser>, UpgradePropUse);
};

/// How one buff acts and looks.
class SkillBufferConfig : public Ref {
    PROPERTY(int, Id);
    /// 1 attack up, 2 defence up, 3 attack down, 4 defence down, 5 stun, 6 damage over time.
    PROPERTY(int, BufferType);
    PROPERTY(std::string, Remark);
    PROPERTY(std::string, BufferAnim);
    PROPERTY(std::string, AnimList);
    PROPERTY(int, OffsetX);
    PROPERTY(int, OffsetY);
};

/// What happens at a numbered frame event of a battle animation.
class FrameConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, XOffset);
    PROPERTY(int, YOffset);
    PROPERTY(int, HeroState);
    PROPERTY(int, IsOver);
    PROPERTY(int, IsTriggerBuffer);
    PROPERTY(int, IsTriggerBlood);
    PROPERTY(int, IsTriggerSkill);
};

/// A rule by which a skill picks its targets.
class TargetConfig : public Ref {
    PROPERTY(int, Id);
    /// 1 single, 2 group, 3 the first few, 4 lowest share of health, 5 front column, 6 row.
    PROPERTY(int, Target);
    PROPERTY(bool, Enemy);
    PROPERTY(int, Num);
};

/// How many targets a combo skill strikes.
class CombosTargetConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Num);
};

/// One kind of item.
class ItemConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, Type);
    PROPERTY(int, Quality);
    PROPERTY(int, WearNeedGrade);
    PROPERTY(std::string, Img);
    PROPERTY(int, SubType);
    /// The attribute types that the piece raises, separated by commas.
    PROPERTY(std::string, EquipAttr);
    /// The recipe that makes the item, and the one that uses it up; 0 for none.
    PROPERTY(int, ExchangeFromId);
    PROPERTY(int, ExchangeToId);
    PROPERTY(std::string, Description);
    PROPERTY(int, Order);
    PROPERTY(int, SellMoney);
};

/// The bonuses and the strengthening cost of equipment of one quality at one level.
class EquipAttrConfig : public Ref {
    PROPERTY(int, Quality);
    PROPERTY(int, Lev);
    PROPERTY(int, Hp);
    PROPERTY(int, Atk);
    PROPERTY(int, Def);
    PROPERTY(int, Crt);
    PROPERTY(int, Tny);
    PROPERTY(int, Hit);
    PROPERTY(int, Eva);
    PROPERTY(int, Pry);
    PROPERTY(int, StrongStoneNum);
    PROPERTY(int, StrongCoinNum);
    PROPERTY(int, StrongSuccessRate);

    /// One of the eight bonuses; 0 for an unknown type.
    int bonus(int type) const;
};

/// A recipe that turns items into others.
class ExchangeConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Consume);
    PROPERTY(std::string, Output);
    PROPERTY(RefVector<PropUser>, OutputItemArr);
    PROPERTY(RefVector<PropUser>, ConsumeItemArr);
};

/// The bonus of a weapon in the hands of the hero whom it suits best.
class BestWeaponConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, BestWeaponId);
    PROPERTY(int, BestWeaponAttr);
    /// In thousandths.
    PROPERTY(int, BestWeaponAttrPer);
    PROPERTY(std::string, BestWeaponDescription);
};

/// The role level at which a team position opens.
class FormationConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Lev);
};

/// The experience that one pill gives.
class Expdan : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, ItemId);
    PROPERTY(int, ExpNum);
};

}  // namespace tarno
