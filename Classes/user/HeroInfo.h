#pragma once

#include <algorithm>
#include <climits>

#include "data/Item.h"
#include "util/Collections.h"

namespace tarno {

class HeroInfoConfig;

/// Keeps a sum of the server's numbers from wrapping around.
inline int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// One hero, with what it wears and its rule for gaining levels.
class HeroInfo : public Ref {
    CREATABLE(HeroInfo);

public:
    /// The values of `HeroType`.
    enum : int { kHero = 1, kRole = 2 };
    /// The hero id that stands for the player's role.
    static constexpr int kRoleId = 0;

    PROPERTY(int, HeroId);
    /// The channel platform's id of the user; only the role has one.
    PROPERTY(std::string, Feskid);
    PROPERTY(int, HeroType, kHero);
    /// Gathered towards the next level.
    PROPERTY(int, Exp);
    PROPERTY(int, SkillId);
    /// Only records built for a battle carry attributes; `UserInfoUtils` computes those of the player's
    /// heroes.
    PROPERTY(int, Hp);
    PROPERTY(int, Atk);
    PROPERTY(int, Def);
    PROPERTY(int, Crt);
    PROPERTY(int, Tny);
    PROPERTY(int, Hit);
    PROPERTY(int, Eva);
    PROPERTY(int, Pry);
    /// The worn pieces by slot.
    COLLECTION(IdDictionary<EquipItem>, EquipDic);
    /// The level before the last level-up.
    PROPERTY(int, OldHeroGrade);

public:
    int level = 0;

    /// The slot in which an item is worn; 0 when the table lacks it.
    static int slotOf(const Item* item);

    bool isRole() const { return mHeroType == kRole; }
    /// Empty when the table lacks the hero.
    virtual std::string getName() const;
    /// Null when the table lacks the hero.
    virtual HeroInfoConfig* getHeroInfoConfig() const;
    /// The experience that leads from the level below to this one; 0 when it cannot be reached.
    virtual int needExpAtLevel(int atLevel) const;

    /// Adds experience and takes every level that it pays for; at the top level it is dropped.
    void upgradeHero(int addExp);
    /// The level that `upgradeHero` would reach.
    int upgradeGetHeroLv(int addExp) const { return progressWith(addExp).level; }
    int64_t totalExpAtLevel(int atLevel) const;

private:
    struct Progress {
        int level;
        int exp;
    };
    Progress progressWith(int addExp) const;
};

/// The player's own figure: a hero with a role kind and a nickname.
class RoleInfo : public HeroInfo {
    CREATABLE(RoleInfo);
    PROPERTY(int, RoleId);
    /// Empty until the role has been created.
    PROPERTY(std::string, UserNick);

public:
    RoleInfo() { mHeroType = kRole; }

    std::string getName() const override { return mUserNick; }
    HeroInfoConfig* getHeroInfoConfig() const override;
    int needExpAtLevel(int atLevel) const override;
};

}  // namespace tarno
