/*
 * Generates the computer-run players from a fixed seed. All choices draw from one `Random` in
 * turn, so adding, dropping or reordering a single draw changes every later player, as can a
 * change to the tables drawn from. Each player gets an identity, then a trained role, then a team
 * that fits the role's level.
 */
#include "server/account/Population.h"

#include "server/account/Heroes.h"
#include "server/core/Random.h"
#include "server/core/Tables.h"

namespace server {
namespace {

constexpr uint32_t kSeed = 72;
constexpr int kLowestLevel = 5, kHighestLevel = 60;
constexpr int kLevelsPerQuality = 14, kLevelsPerSkillLevel = 10, kLevelsPerVipLevel = 15;
constexpr int kArtifactLevel = 25;
constexpr int kWornPercent = 80;
constexpr int kPrestigePerLevelSquared = 8;

/// With a blank in the middle, so that none takes a name which the role screen's dice suggest.
std::string freshName(Random& random, std::set<std::string>& taken, int userId) {
    // Two statements fix the order of the two draws, which the operands of a single `+` would
    // leave open. If the name is taken, the user id follows it: a second "A B" with id 57 becomes
    // "A B57".
    std::string name = random.pick(tables().getRanSurNameDictionary())->getName() + " ";
    name += random.pick(tables().getRanNameDictionary())->getName();
    return taken.insert(name).second ? name : name + std::to_string(userId);
}

// One step of quality per 14 levels, or by chance one less: level 30 gives White + 2 or White + 1.
// The clamp keeps level 5 from falling below White.
int qualityFor(Random& random, int level) {
    const int usual = Quality::White + level / kLevelsPerQuality;
    return std::clamp<int>(usual - random.between(0, 1), Quality::White, Quality::Purple);
}

void train(Random& random, Account& account, Hero& hero, int level) {
    hero.level = level;
    hero.skillId = raisedSkill(heroRow(account, hero).getSkillId(), level / kLevelsPerSkillLevel);
    // A piece that needs a higher level leaves the slot empty, though its draw is spent. At level
    // 40 a worn piece has a level from 11 to 21.
    const auto wear = [&](int slot, int quality) {
        const int itemId = random.pick(equipmentOf(quality, slot));
        if (itemRow(itemId).getWearNeedGrade() > level) return;
        hero.worn[slot] = {account.newKey(), itemId, random.between(1 + level / 4, 1 + level / 2),
                           slot == EquipSlot::Artifact};
    };
    for (int slot = EquipSlot::Weapon; slot <= EquipSlot::Shoes; ++slot) {
        if (random.chance(kWornPercent)) wear(slot, qualityFor(random, level));
    }
    if (hero.id == kRole && level >= kArtifactLevel) wear(EquipSlot::Artifact, Quality::Artifact);
}

void fillTeam(Random& random, Account& account) {
    const size_t teamSize = ConfigUtils::getConfigConstantValue(Constant::TeamSize);
    for (const auto& [station, opening] : tables().getFormationConfigDictionary()) {
        if (opening->getLev() > account.level() || account.formation.size() == teamSize) continue;
        // The role takes the first open station, as it is not in the team yet. At later stations
        // it is, so the loop draws until it finds a hero who is not.
        int heroId = kRole;
        while (account.isInTeam(heroId))
            heroId = random.pick(recruitableHeroes(qualityFor(random, account.level())));
        if (heroId != kRole)
            train(random, account, recruit(account, heroId), account.level() - random.between(0, 3));
        account.formation[station] = heroId;
    }
}

}  // namespace

std::vector<Account> computerPlayers() {
    Random random(kSeed);
    std::set<std::string> names;
    std::vector<Account> players(kComputerPlayers);
    for (int index = 0; index < kComputerPlayers; ++index) {
        // Spreads 56 levels over 112 players, two to a level: index 0 gives 5, and index 111 gives
        // 5 + 111 * 56 / 112 = 60.
        const int level = kLowestLevel + index * (kHighestLevel - kLowestLevel + 1) / kComputerPlayers;
        Account& account = players[index];
        account.id = index + 1;
        account.nickname = freshName(random, names, account.id);
        account.roleKind = random.pick(tables().getAllRoleDictionary().keys());
        account.vipLevel = random.between(0, level / kLevelsPerVipLevel);
        account.prestige = random.between(level * level, level * level * kPrestigePerLevelSquared);
        // The role comes first because `fillTeam` reads the account's level for stations,
        // qualities and hero levels.
        train(random, account, account.role(), level);
        fillTeam(random, account);
    }
    return players;
}

}  // namespace server
