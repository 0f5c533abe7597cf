#pragma once

#include "fight/Battlefield.h"

namespace tarno {

/// Replays a battle that the server has computed; it decides nothing.
class BattlefieldAuto : public Battlefield {
    CREATABLE(BattlefieldAuto);

public:
    BattlefieldAuto(IblackScreen* screen, FighterTable fighters, RefVector<FightInfo> rounds)
        : Battlefield(screen, std::move(fighters)), rounds_(std::move(rounds)) {}
    /// The report must have passed `Reports::isPlayable`.
    BattlefieldAuto(IblackScreen* screen, const FightReceiveInfo& report, bool bossFight = false);

    bool isInReleaseSkill() const override { return true; }
    /// The round in progress plays to its end.
    void pauseBattle() override;
    void resumeBattle() override;
    void onRoundEnd(FightInfo* round) override;
    void fightUpdate() { nextFight(); }

private:
    static constexpr int kNoRound = -1;

    void firstFight() override;
    void nextFight() override;
    void executeFightInfo();
    int lastIndex() const { return static_cast<int>(rounds_.size()) - 1; }

    RefVector<FightInfo> rounds_;
    int current_ = kNoRound;
    int lastEnded_ = kNoRound;
};

}  // namespace tarno
