#pragma once

#include "message/Records.h"

namespace tarno {

/// An escort on the road.
class QuJingPlayer : public Ref {
    CREATABLE(QuJingPlayer);
    /// Not 0 for the player's own.
    PROPERTY(int, IsMe);
    /// In seconds.
    PROPERTY(int, RestTime);
    PROPERTY(int, QujingId);
    PROPERTY(int, UserId);
    PROPERTY(std::string, UserNick);
};

/// The player's escort counters, the reward that waits, and who is on the road.
class QujingInit : public Ref {
    CREATABLE(QujingInit);
    /// Escorts left today.
    PROPERTY(int, RestQuJingNum);
    /// Refreshes used today.
    PROPERTY(int, HasShuaXinNum);
    /// Interceptions left today.
    PROPERTY(int, RestLanJieNum);
    PROPERTY(bool, HasReward);
    PROPERTY(int, NpcId);
    PROPERTY(int, Coin);
    PROPERTY(int, shengWang);
    PROPERTY(int, PlayerNum);
    PROPERTY(RefVector<QuJingPlayer>, PlayersArr);
};

/// The kind of escort just rolled, the yuanbao that it cost and the refreshes used today.
class QuJingRefreshInfo : public Ref {
    CREATABLE(QuJingRefreshInfo);
    PROPERTY(int, NewId);
    PROPERTY(int, YuanbaoNum);
    PROPERTY(int, HasShuaXinNum);
};

/// The kind of escort now selected.
class QuJIngSelectPanelInit : public Ref {
    CREATABLE(QuJIngSelectPanelInit);
    PROPERTY(int, LastId);
};

/// The kind of escort that has set out, and the escorts used today.
class qujingStartInfo : public Ref {
    CREATABLE(qujingStartInfo);
    PROPERTY(int, Id);
    PROPERTY(int, HasQujingNum);
};

/// Another player's escort, seen from near.
class xitianQuJingLookInfo : public Ref {
    CREATABLE(xitianQuJingLookInfo);
    PROPERTY(int, UserId);
    PROPERTY(int, Level);
    PROPERTY(std::string, UserNick);
    PROPERTY(int, RoleId);
    PROPERTY(int, ZhanLi);
    /// How often it has been intercepted.
    PROPERTY(int, BeLanJieNum);
    /// The gold that intercepting it wins.
    PROPERTY(int, CostCoin);
};

/// What a finished escort pays.
class quJingReward : public Ref {
    CREATABLE(quJingReward);
    PROPERTY(int, NpcId);
    PROPERTY(int, Coin);
    PROPERTY(int, shengWang);
};

}  // namespace tarno
