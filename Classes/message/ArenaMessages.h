#pragma once

#include "message/Records.h"

namespace tarno {

/// An opponent on offer in the arena.
class JingJiChangEnemy : public Ref {
    CREATABLE(JingJiChangEnemy);
    PROPERTY(int, Grade);
    PROPERTY(std::string, Nick);
    PROPERTY(int, id);
    /// The rank, by which a challenge names the opponent.
    PROPERTY(int, PaiMing);
    PROPERTY(int, ZhanLi);
};

/// One entry of the reward for the player's rank.
class jiangjichangReward : public Ref {
    CREATABLE(jiangjichangReward);
    /// A `RewardId`.
    PROPERTY(int, RewardTag);
    PROPERTY(int, RewardNum);
};

/// The player's standing in the arena.
class JingJiChangInfo : public Ref {
    CREATABLE(JingJiChangInfo);
    /// Not on the wire.
    PROPERTY(int, Zhanli);
    PROPERTY(int, WinNum);
    PROPERTY(int, TotalNum);
    PROPERTY(int, TodayRestNum);
    /// In milliseconds.
    PROPERTY(int, ColdTime);
    PROPERTY(int, PaiMing);
    /// The winning streak.
    PROPERTY(int, LianshengNum);
    PROPERTY(int, EnemyNum);
    PROPERTY(RefVector<JingJiChangEnemy>, EnemyArray);
    PROPERTY(RefVector<jiangjichangReward>, JiangliArr);
};

}  // namespace tarno
