#pragma once

#include <array>

#include "data/HeroRecords.h"
#include "data/Ids.h"
#include "server/account/Account.h"

namespace server {

/// The eight attributes, indexed by `Attr`.
struct Attributes {
    int& operator[](int type) { return values.at(type - Attr::Hp); }
    int operator[](int type) const { return values.at(type - Attr::Hp); }

    std::array<int, Attr::kCount> values{};
};

/// The table row of a hero, or of the account's kind of role.
const HeroInfoConfig& heroRow(const Account& owner, const Hero& hero);

/// Gives the account a hero of level 1; refuses one whom it has.
Hero& recruit(Account& account, int heroId);
/// The experience that rising to a level takes; 0 beyond the highest.
int expToReach(const Account& owner, const Hero& hero, int level);
/// Applies every level-up that it pays for, as the client does; at the highest level it is dropped.
void addExp(const Account& owner, Hero& hero, int exp);
/// The same skill some levels higher, or as high as it goes.
int raisedSkill(int skillId, int levels);

/// Without equipment.
Attributes attributesAt(const HeroInfoConfig& row, int level);
/// With what the hero wears.
Attributes attributesOf(const Account& owner, const Hero& hero);

/// Fight power as the screens show it for one hero, and its square.
int fightPower(const Attributes& attributes);
int bigFightPower(const Attributes& attributes);
/// The sum over the formation.
int teamPower(const Account& account, int (*measure)(const Attributes&) = fightPower);

}  // namespace server
