#pragma once

#include "message/Records.h"

namespace tarno {

/// How far the player has come in the daily login rewards.
class LoginRewardInfo : public Ref {
    CREATABLE(LoginRewardInfo);
    /// Not 0 once today's reward has been claimed.
    PROPERTY(int, isGet);
    PROPERTY(int, LoginDay);
};

/// One entry of a login reward.
class RewardItem : public Ref {
    CREATABLE(RewardItem);
    /// A `RewardId` or an item id.
    PROPERTY(int, ItemFlag);
    PROPERTY(int, ItemNum);
    PROPERTY(std::string, ItemKey);
};

/// A login reward that has been claimed.
class LoginRewardItem : public Ref {
    CREATABLE(LoginRewardItem);
    PROPERTY(bool, IsGet);
    PROPERTY(int, Day);
    PROPERTY(int, Num);
    PROPERTY(RefVector<RewardItem>, ItemArr);
};

/// An online reward that has been claimed, and the way to the next.
class onLineRewardInfo : public RewardList {
    CREATABLE(onLineRewardInfo);
    /// The index of the next reward.
    PROPERTY(int, Id);
    /// Seconds online towards it.
    PROPERTY(int, Time);
};

/// How often the money tree has been shaken today.
class YaoQianShuInfo : public Ref {
    CREATABLE(YaoQianShuInfo);
    PROPERTY(int, CurrentTimes);
};

/// One shake of the money tree: the gold won, the yuanbao paid and the shakes so far.
class YaoQianShuItem : public Ref {
    CREATABLE(YaoQianShuItem);
    PROPERTY(int, GetGold);
    PROPERTY(int, YuanBaoNums);
    PROPERTY(int, Times);
};

/// The stamina that the peach banquet has given.
class panTaoYanInfo : public Ref {
    CREATABLE(panTaoYanInfo);
    PROPERTY(int, TiLiNum);
    PROPERTY(int, CanLingQu);
};

/// The progress of one daily task.
class DailyInfoGet : public Ref {
    CREATABLE(DailyInfoGet);
    PROPERTY(int, TaskId);
    PROPERTY(int, IsFinish);
    PROPERTY(int, Times);

public:
    /// The values of `IsFinish`.
    enum : int { kOpen = 0, kClaimable = 1, kClaimed = 2 };
};

/// The progress of today's tasks.
class DailyInfo : public Ref {
    CREATABLE(DailyInfo);
    PROPERTY(int, TaskNum);
    PROPERTY(RefVector<DailyInfoGet>, TaskInfo);
};

/// A daily task's reward.
class DailyReward : public Ref {
    CREATABLE(DailyReward);
    PROPERTY(int, ExpNum);
    PROPERTY(int, RewardNum);
    /// Currencies are `NormalItem`s whose id is a `RewardId`.
    PROPERTY(RefVector<Item>, RewardInfo);
};

}  // namespace tarno
