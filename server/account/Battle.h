#pragma once

#include "fight/rules/Reports.h"
#include "server/account/Heroes.h"
#include "server/account/Rewards.h"

namespace tarno {
class worldBossConfig;
}

namespace server {

class Request;

/// One member of a side.
struct Combatant {
    int station = 1;
    /// `kRole` for a player's role, which has a kind and a name instead.
    int heroId = kRole;
    int roleKind = 0;
    std::string name;
    int level = 1;
    int skillId = 0;
    int artifactId = 0;
    /// 0 while the artifact is sealed.
    int artifactSkillId = 0;
    bool isWorldBoss = false;
    Attributes attributes;
};
using Side = std::vector<Combatant>;

/// The account's formation, with what it wears.
Side sideOf(const Account& account);
/// A row of the hero table at a level, without equipment.
Combatant monster(int heroId, int level, int station);
/// From a table's "hero id,level,station;...".
Side parseMonsters(std::string_view text);
/// The world boss with the health that it has left.
Side bossSide(const worldBossConfig& boss, int health);

/// A battle that has been fought by the game's own rules.
struct Battle {
    bool won = false;
    int stars = 0;
    /// The health that the defenders have lost.
    int damageDealt = 0;
    RefPtr<FightReceiveInfo> report;
};

/// The attackers are the requesting player's side. Refuses an empty side.
Battle fight(const Side& attackers, const Side& defenders);

/// Has the client replay the battle. The drop goes out only after a victory.
void pushReport(Request& request, const Battle& battle, const Drop& drop = {});
void pushBossReport(Request& request, const Battle& battle, int bossMaxHealth);
/// Has the client compute the battle. Refuses an empty side.
void pushSetup(Request& request, const Side& attackers, const Side& defenders);

}  // namespace server
