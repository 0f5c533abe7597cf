/*
 * Builds the two sides of a battle, has it played and writes the outcome for the client. A `Side`
 * comes from an account's formation, from a text of monsters or from a world boss, and `setupOf`
 * turns two of them into the set-up that `Reports` plays. `fight` returns the result as a
 * `Battle`, which `pushReport` or `pushBossReport` sends, while `pushSetup` sends a set-up that
 * has not been played. The messages are plain sequences of values, so the order of the `add` calls
 * is their format.
 */
#include "server/account/Battle.h"

#include "fight/rules/Fighter.h"
#include "server/core/Request.h"
#include "server/core/Tables.h"
#include "util/Numbers.h"
#include "util/RandomSource.h"
#include "util/TextUtils.h"

namespace server {
namespace {

/// How often, in percent of its owner's turns, an unsealed artifact acts.
constexpr int kArtifactChance = 25;
/// A strong team and the world boss can hardly kill each other, and that replay cannot be skipped.
constexpr int kBossRounds = 35;

// A sealed artifact, or one without a row in the skill table, still gives its id but no skill, and
// `entryOf` then sets its chance to 0.
void takeArtifact(Combatant& combatant, const Hero& hero) {
    const auto worn = hero.worn.find(EquipSlot::Artifact);
    if (worn == hero.worn.end()) return;
    combatant.artifactId = worn->second.id;
    // An artifact's skill has the artifact's own id.
    if (worn->second.unsealed && tables().getAllSkillDictionary().contains(combatant.artifactId)) {
        combatant.artifactSkillId = combatant.artifactId;
    }
}

// The key is built from the team as given, while the team id is one higher. `fight` builds the
// same key to look up the health that is left.
RefPtr<AutoFightHeroReceiveInfo> entryOf(const Combatant& combatant, int team) {
    auto entry = makeRef<AutoFightHeroReceiveInfo>();
    entry->setHeroKey(fighterKey(team, combatant.station));
    entry->setTeamId(team + 1);
    entry->setPosition(combatant.station);
    entry->setIsRole(combatant.heroId == kRole);
    entry->setRoleId(combatant.roleKind);
    entry->setRoleName(combatant.name);
    entry->setHeroId(combatant.heroId);
    entry->setHeroGrade(combatant.level);
    entry->setSkillId(combatant.skillId);
    entry->setFbId(combatant.artifactId);
    entry->setFbMapSkillId(combatant.artifactSkillId);
    entry->setFbTriggerProbability(combatant.artifactSkillId != 0 ? kArtifactChance : 0);
    const Attributes& attributes = combatant.attributes;
    entry->setHp(attributes[Attr::Hp]);
    entry->setAtk(attributes[Attr::Atk]);
    entry->setDef(attributes[Attr::Def]);
    entry->setCrt(attributes[Attr::Crt]);
    entry->setTny(attributes[Attr::Tny]);
    entry->setHit(attributes[Attr::Hit]);
    entry->setEva(attributes[Attr::Eva]);
    entry->setPry(attributes[Attr::Pry]);
    return entry;
}

/// Adds a side to the set-up and gives its fight power.
int enlist(AutoFightReceiveInfo& setup, const Side& side, int team) {
    int power = 0;
    for (const Combatant& combatant : side) {
        setup.getHeroArr().push_back(entryOf(combatant, team));
        power += fightPower(combatant.attributes);
    }
    return power;
}

RefPtr<AutoFightReceiveInfo> setupOf(const Side& attackers, const Side& defenders) {
    auto setup = makeRef<AutoFightReceiveInfo>();
    // The attackers go in first, so the defenders stand at the end of the list of heroes.
    setup->setAttackerZhanLi(enlist(*setup, attackers, Team::Player));
    setup->setDefenderZhanLi(enlist(*setup, defenders, Team::Enemy));
    // Can only be asked once both sides are enlisted.
    require(Reports::isPlayable(*setup), Error::NotAllowed);
    return setup;
}

void writePlace(Message& message, const FighterInfo& fighter) {
    message.add(fighter.getHeroKey(), fighter.getTeamId(), fighter.getPosition(), fighter.getFbId());
}

void writeIdentity(Message& message, const FighterInfo& fighter) {
    // The flag tells the reader what follows: a role's kind and name, or just a hero id. The level
    // comes after either.
    if (fighter.getIsRole()) {
        message.add(true, fighter.getRoleId(), fighter.getRoleName());
    } else {
        message.add(false, fighter.getHeroId());
    }
    message.add(fighter.getHeroGrade());
}

// In a combo the buffers and the flag for a hit that landed are left out. The details of a hit are
// written only when it did not miss, and an effect without a hit ends after its heal, if it has
// one.
void writeEffect(Message& message, const FightMsg& effect, bool isCombo) {
    message.add(effect.getFightHeroKey());
    if (!isCombo) message.add(effect.buffers()->getBufferArr());
    if (const AddBloodInfo* heal = effect.heal()) message.add(heal->getBlood());
    const HitInfo* hit = effect.hit();
    if (!hit) return;
    if (!isCombo) message.add(!hit->getIsMiss());
    if (!hit->getIsMiss()) message.add(hit->getIsCurt(), hit->getIsPry(), hit->getBlood());
}

void writeRound(Message& message, const FightMsgReceiveInfo& round) {
    message.add(round.getAttackKey(), round.getBloodOffset(), round.getDisappearBufferInfo()->getBufferArr(),
                round.getSkillId());
    // Skill 0 marks a round without an action: it ends after the four values above, with no count
    // of effects.
    if (round.getSkillId() == 0) return;
    message.add(round.getIsLianJi());
    if (!round.getIsLianJi()) message.add(round.getSkillHurtType());
    message.add(round.getFightMsgArr().size());
    for (const auto& effect : round.getFightMsgArr()) writeEffect(message, *effect, round.getIsLianJi());
}

/// What both kinds of report begin with.
Message& pushRounds(Request& request, Msg id, const FightReceiveInfo& report) {
    Message& message =
        request.push(id, report.getMyZhanLi(), report.getEnemyZhanLi(), report.getHeroArr().size());
    for (const auto& fighter : report.getHeroArr()) {
        writePlace(message, *fighter);
        writeIdentity(message, *fighter);
        message.add(fighter->getMaxHp());
    }
    message.add(report.getFightRoundData().size());
    for (const auto& round : report.getFightRoundData()) writeRound(message, *round);
    return message.add(report.getStarNum());
}

}  // namespace

// The formation is a map by station, so the side comes out in ascending order of station.
Side sideOf(const Account& account) {
    Side side;
    for (const auto& [station, heroId] : account.formation) {
        // Refuses when the formation names a hero whom the account does not own.
        const Hero& hero = account.hero(heroId);
        side.push_back({.station = station,
                        .heroId = heroId,
                        .roleKind = account.roleKind,
                        .name = account.nickname,
                        .level = hero.level,
                        .skillId = hero.skillId,
                        .attributes = attributesOf(account, hero)});
        takeArtifact(side.back(), hero);
    }
    return side;
}

// Takes its skill and attributes from the hero table. It gets no name, which `writeIdentity` sends
// only for a role.
Combatant monster(int heroId, int level, int station) {
    const HeroInfoConfig& kind = row(tables().getAllHerosDictionary(), heroId);
    return {.station = station,
            .heroId = heroId,
            .level = level,
            .skillId = kind.getSkillId(),
            .attributes = attributesAt(kind, level)};
}

Side parseMonsters(std::string_view text) {
    Side side;
    for (const std::string& entry : TextUtils::split(text, ConfigConstant::B_SPLIT_STR)) {
        // Each entry holds a hero id, a level and a station: 12, 5 and 3 put hero 12 at level 5 on
        // station 3. With fewer than three numbers `at` throws, and further ones are ignored.
        const std::vector<int> parts = ConfigUtils::splitNumList(entry, ConfigConstant::S_SPLIT_STR);
        side.push_back(monster(parts.at(0), parts.at(1), parts.at(2)));
    }
    return side;
}

// Makes a side of one. The health comes from the caller and not from the table, so a boss can
// enter a battle already wounded. The attributes are given by position, health first, so their
// order must not change.
Side bossSide(const worldBossConfig& boss, int health) {
    const auto whole = truncateToInt;
    return {{.station = whole(boss.getPosition()),
             .heroId = boss.getId(),
             .level = boss.getLevel(),
             .skillId = whole(boss.getSkillId()),
             .isWorldBoss = true,
             .attributes = {{health, whole(boss.getAtk()), whole(boss.getDef()), whole(boss.getCrt()),
                             whole(boss.getTny()), whole(boss.getHit()), whole(boss.getEva()),
                             whole(boss.getPry())}}}};
}

Battle fight(const Side& attackers, const Side& defenders) {
    // The shift keeps the number from turning negative: the highest 32-bit draw, 4294967295,
    // becomes 2147483647, the most that an `int` holds.
    const RandomSource dice([] { return static_cast<int>(world().random().next() >> 1); });
    // Refuses sides that cannot be played before the battle starts.
    const auto setup = setupOf(attackers, defenders);
    // The first defender alone decides which limit of rounds applies.
    const auto played =
        Reports::playBattle(*setup, defenders.front().isWorldBoss ? kBossRounds : Reports::kMostRounds);
    Battle battle{played.report->getIsVictory(), played.report->getStarNum(), 0, played.report};
    // Damage is the health that each foe started with less what it has left, so healing lowers it.
    // Foes with 500 and 300 who end at 0 and 120 count for 500 and 180, 680 in all.
    for (const Combatant& foe : defenders) {
        credit(battle.damageDealt,
               foe.attributes[Attr::Hp] - played.healthLeft.at(fighterKey(Team::Enemy, foe.station)));
    }
    return battle;
}

void pushReport(Request& request, const Battle& battle, const Drop& drop) {
    Message& message = pushRounds(request, Msg::FightReport, *battle.report).add(battle.won);
    // The drop is sent only after a victory; the reader knows from the flag just before whether to
    // expect it.
    if (battle.won) message.add(drop);
    message.add(battle.report->getUserHeroBloodDic());
}

// Appends two numbers: the boss's full health and its health at the start of this battle, such as
// 10000 and 4000. The second is read from the last fighter, so the boss must be the last defender.
void pushBossReport(Request& request, const Battle& battle, int bossMaxHealth) {
    // The replay starts from the health that the boss had before this battle.
    pushRounds(request, Msg::BossFightReport, *battle.report)
        .add(bossMaxHealth, battle.report->getHeroArr().back()->getMaxHp());
}

// Sends the attributes, skills and artifact chances themselves in place of rounds. The artifact's
// skill and chance stand between the place and the identity, unlike in a report.
void pushSetup(Request& request, const Side& attackers, const Side& defenders) {
    const auto setup = setupOf(attackers, defenders);
    Message& message = request.push(Msg::BattleSetup, setup->getAttackerZhanLi(), setup->getDefenderZhanLi(),
                                    setup->getHeroArr().size());
    for (const auto& fighter : setup->getHeroArr()) {
        writePlace(message, *fighter);
        message.add(fighter->getFbMapSkillId(), fighter->getFbTriggerProbability());
        writeIdentity(message, *fighter);
        message.add(fighter->getHp(), fighter->getSkillId(), fighter->getAtk(), fighter->getDef(),
                    fighter->getCrt(), fighter->getTny(), fighter->getHit(), fighter->getEva(),
                    fighter->getPry());
    }
}

}  // namespace server
