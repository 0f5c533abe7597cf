/*
 * Checks battle records before use, turns a report into rounds, and plays a set-up out into a
 * report. For the latter, fighters are built into a roster, a referee yields one round at a time,
 * and each round is applied to the roster and then recorded. The referee judges the next turn by
 * the health and survivors that this leaves, so applying must come before the next request. The
 * final health, stars and victory are read from the roster once the rounds have ended.
 */
#include "fight/rules/Reports.h"

#include <set>

#include "data/ConfigUtils.h"
#include "fight/rules/PKUtils.h"
#include "fight/rules/Referee.h"

namespace tarno::Reports {
namespace {

int teamOf(const FighterInfo& info) {
    return info.getTeamId() - 1;
}

bool isKnownAndPlaced(const FighterInfo& info) {
    const ConfigManager& tables = *ConfigManager::getInstance();
    const bool known = info.getIsRole() ? tables.getAllRoleDictionary().contains(info.getRoleId())
                                        : tables.getAllHerosDictionary().contains(info.getHeroId());
    // Only team ids 1 and 2 pass. The raw id is tested first, so the subtraction in `teamOf` can't
    // overflow on a very low one.
    return known && info.getTeamId() > Team::Player && teamOf(info) <= Team::Enemy &&
           info.getPosition() >= 1 && info.getPosition() <= kStationCount;
}

/// The fighters' keys; none when the line-up is faulty or a fighter fails `isFit`.
template <class Info, class IsFit>
std::set<int> keysOf(const RefVector<Info>& fighters, IsFit isFit) {
    std::set<int> keys, stations, teams;
    for (const auto& info : fighters) {
        // Inserting doubles as the duplicate test: `second` is false when the key or the station
        // is already taken.
        if (!isKnownAndPlaced(*info) || !isFit(*info) || !keys.insert(info->getHeroKey()).second ||
            !stations.insert(fighterKey(teamOf(*info), info->getPosition())).second) {
            // One bad fighter voids the whole line-up.
            return {};
        }
        teams.insert(teamOf(*info));
    }
    // Both sides must be present; two teams are the most that can get past the check above.
    return teams.size() > 1 ? keys : std::set<int>{};
}

void apply(const FightInfo& round, Roster& roster) {
    // Damage over time comes first, as it falls due before the fighter acts. The lookups aren't
    // checked for null, so the round must name fighters of this roster.
    roster.find(round.getAttackHeroKey())->addBlood(round.getBloodOffset());
    for (const auto& message : round.getFightMsgArr()) {
        Fighter* target = roster.find(message->getFightHeroKey());
        // The messages of a combo each take their share in turn; once the target is dead,
        // `addBlood` ignores the rest.
        if (const HitInfo* hit = message->hit()) target->addBlood(-hit->getBlood());
        if (const AddBloodInfo* heal = message->heal()) target->addBlood(heal->getBlood());
    }
    // Needed before the next round, because `battleIsOver` looks for an emptied line of survivors.
    roster.removeDead();
}

RefPtr<FightMsgReceiveInfo> recordOf(const FightInfo& round, int index) {
    auto record = makeRef<FightMsgReceiveInfo>();
    record->setRound(index);
    record->setAttackKey(round.getAttackHeroKey());
    record->setBloodOffset(round.getBloodOffset());
    record->setDisappearBufferInfo(round.getDisappearBufferInfo());
    // A fighter that dies of damage over time leaves its round without buffer info, so the record
    // gets an empty one.
    if (!record->getDisappearBufferInfo()) record->setDisappearBufferInfo(PKUtils::makeBufferInfo({}));
    record->setSkillId(round.getSkillId());
    // Skill id 0 marks a round without an attack, such as that of a stunned fighter.
    record->setIsHasAttack(round.getSkillId() != 0);
    record->setIsLianJi(round.getAttackType() == AttackType::Combo);
    record->setFightMsgNum(round.getFightMsgNum());
    record->setFightMsgArr(round.getFightMsgArr());
    const FightMsg* first = round.getFirstFightMsg();
    if (first && !record->getIsLianJi()) record->setSkillHurtType(first->getType());
    return record;
}

RefPtr<FightReceiveInfo> openReport(const AutoFightReceiveInfo& setup) {
    auto report = makeRef<FightReceiveInfo>();
    report->setMyZhanLi(setup.getAttackerZhanLi());
    report->setEnemyZhanLi(setup.getDefenderZhanLi());
    for (const auto& info : setup.getHeroArr()) {
        const auto entry = makeRef<FightHeroReceiveInfo>();
        // Assigns only the base part, so the set-up's battle attributes stay out of the report.
        static_cast<FighterInfo&>(*entry) = *info;
        // Fighters of a set-up start at full health, so their health is also the maximum.
        entry->setMaxHp(info->getHp());
        report->getHeroArr().push_back(entry);
    }
    report->setHeroNum(static_cast<int>(report->getHeroArr().size()));
    return report;
}

void closeReport(FightReceiveInfo& report, Roster& roster) {
    report.setFightRound(static_cast<int>(report.getFightRoundData().size()));
    // A battle cut off by the round limit has no loser yet and therefore counts as not won.
    report.setIsVictory(roster.battleIsOver() == Team::Enemy);
    report.setStarNum(report.getIsVictory() ? roster.stars() : 0);
    IntMap health;
    // The dead are listed too, with health 0.
    for (const Fighter* own : roster.getAllHeroByTeam(Team::Player))
        health[own->getHeroKey()] = own->getBlood();
    report.setUserHeroNum(static_cast<int>(health.size()));
    report.setUserHeroBloodDic(std::move(health));
}

}  // namespace

bool isPlayable(const FightReceiveInfo& report) {
    const std::set<int> keys = keysOf(report.getHeroArr(), [&](const FightHeroReceiveInfo& info) {
        // In a boss fight the report's current boss health stands in for the enemy's own maximum,
        // so a boss with none left makes the report unplayable.
        const bool isBoss = report.getBossMaxHp() > 0 && teamOf(info) == Team::Enemy;
        return (isBoss ? report.getBossCurrHp() : info.getMaxHp()) > 0;
    });
    for (const auto& round : report.getFightRoundData()) {
        if (!keys.contains(round->getAttackKey())) return false;
        for (const auto& message : round->getFightMsgArr()) {
            if (!keys.contains(message->getFightHeroKey())) return false;
        }
    }
    // A report without rounds skips the loop, so a faulty line-up has to be caught here.
    return !keys.empty();
}

bool isPlayable(const AutoFightReceiveInfo& setup) {
    // The rounds that the client computes name a fighter by its team and station.
    const auto isFit = [](const AutoFightHeroReceiveInfo& info) {
        // Team id 2 at position 3 must carry the key 23, which is what `Fighter::getHeroKey` works
        // out.
        return info.getHp() > 0 && info.getHeroKey() == fighterKey(teamOf(info), info.getPosition());
    };
    return !keysOf(setup.getHeroArr(), isFit).empty();
}

RefVector<FightInfo> roundsOf(const FightReceiveInfo& report) {
    RefVector<FightInfo> rounds;
    for (const auto& record : report.getFightRoundData()) {
        const auto round = rounds.emplace_back(makeRef<FightInfo>());
        round->setRoundIndex(record->getRound());
        round->setAttackHeroKey(record->getAttackKey());
        round->setDisappearBufferInfo(record->getDisappearBufferInfo());
        round->setBloodOffset(record->getBloodOffset());
        // Without an attack the round gets no skill, messages or attack type.
        if (record->getIsHasAttack()) {
            round->setAttack(record->getSkillId(), record->getIsLianJi(), record->getFightMsgArr());
        }
    }
    return rounds;
}

PlayedBattle playBattle(const AutoFightReceiveInfo& setup, int mostRounds) {
    Roster roster;
    for (const auto& info : setup.getHeroArr()) {
        const auto fighter = makeRef<Fighter>(Fighter::makeHeroRecord(*info), info->getPosition(),
                                              teamOf(*info), info->getHp());
        // Must precede the referee's set-up below, which reads the skill to start its cast
        // countdown.
        fighter->takeSkillsFrom(*info);
        roster.add(fighter);
    }
    Referee referee(roster, Referee::Casting::Automatic);
    referee.initFightHeroBeforeFight(setup.getAttackerZhanLi(), setup.getDefenderZhanLi());

    PlayedBattle played{openReport(setup)};
    // Bounds a battle that neither side can finish; the index, from 0, becomes the recorded round
    // number.
    for (int index = 0; index < mostRounds; ++index) {
        const RefPtr<FightInfo> round = referee.makeFightInfo();
        if (!round) break;
        // The next `makeFightInfo` depends on the health this leaves.
        apply(*round, roster);
        played.report->getFightRoundData().push_back(recordOf(*round, index));
    }
    closeReport(*played.report, roster);
    for (const Fighter* fighter : roster.getAllHeros())
        played.healthLeft[fighter->getHeroKey()] = fighter->getBlood();
    return played;
}

}  // namespace tarno::Reports
