#pragma once

#include <random>

#include "fight/Battlefield.h"
#include "fight/rules/Referee.h"

namespace tarno {

/// A battle that the client computes turn by turn, in which the player casts skills by hand.
class BattlefieldHand : public Battlefield {
    CREATABLE(BattlefieldHand);
    /// Whether a skill cast by hand is playing.
    PROPERTY(bool, IsUserHandSkill);
    /// The round of the latest turn.
    PROPERTY(RefPtr<FightInfo>, CurrFigntInfo);
    /// Filled in when the battle is over.
    PROPERTY(RefPtr<ServerVerifyInfo>, ServerVerifyInfo, makeRef<ServerVerifyInfo>());

public:
    BattlefieldHand(IblackScreen* screen, FighterTable fighters, const ServerPkInfoProvider* power);
    /// The set-up must have passed `Reports::isPlayable`.
    BattlefieldHand(IblackScreen* screen, const AutoFightReceiveInfo& setup);

    /// Spends all the fighter's rage; false when the battle is over or the skill finds no target.
    bool triggerSkill(FightHero* hero, int skillId);
    RefVector<FightHero> getFightTurnList() const { return getAllHeros(); }

    void fightHeroChange(FightHero* hero) override;
    bool isInReleaseSkill() const override;
    /// Freezes the field; the state does not change.
    void pauseBattle() override;
    void resumeBattle() override { setFrozen(false); }
    void onRoundEnd(FightInfo* round) override;

private:
    void firstFight() override;
    void nextFight() override;
    void executeFightInfo();
    void setFrozen(bool frozen);

    /// Runs `decide` with the battle's own chances in place of the game's.
    RefPtr<FightInfo> withChances(const std::function<RefPtr<FightInfo>()>& decide);

    Referee referee_{roster_, Referee::Casting::ByHand};
    /// Seeded from the game's chances once, as the battle starts: whatever else draws from those meanwhile,
    /// one set-up and the same casts at the same rounds give the same battle.
    std::mt19937 chances_;
    bool turnRunning_ = false;
};

}  // namespace tarno
