#pragma once

#include "message/Records.h"
#include "user/HeroInfo.h"

namespace tarno {

/// A row of any ranking.
class RankingBean : public PlayerBean {
    /// Counted from 1.
    PROPERTY(int, Ranking);
};

/// A row of the ranking by level.
class LvPHBean : public RankingBean {
    CREATABLE(LvPHBean);
    PROPERTY(int, Zhanli);
};

/// A row of the ranking by fighting power.
class ZlPhBean : public RankingBean {
    CREATABLE(ZlPhBean);
    PROPERTY(int, Zhanli);
};

/// A row of the arena ranking.
class DsPHBean : public RankingBean {
    CREATABLE(DsPHBean);
    PROPERTY(int, VictoryCount);
    PROPERTY(int, PkTotalCount);
};

/// A row of the ranking by prestige.
class SwPHBean : public RankingBean {
    CREATABLE(SwPHBean);
    PROPERTY(int, Swz);
};

/// Any of the four rankings.
class RankingReceiveInfo : public Ref {
    PROPERTY(RefPtr<ListPageBean<RankingBean>>, ListPage);

public:
    /// The kinds that can be asked for.
    enum : int { kLevel = 1, kPower = 2, kArena = 3, kPrestige = 4 };
};

/// A ranking whose rows are `LvPHBean`.
class PHLevReceiveInfo : public RankingReceiveInfo {
    CREATABLE(PHLevReceiveInfo);
};

/// A ranking whose rows are `ZlPhBean`.
class PHZlReceiveInfo : public RankingReceiveInfo {
    CREATABLE(PHZlReceiveInfo);
};

/// A ranking whose rows are `DsPHBean`.
class PHDsReceiveInfo : public RankingReceiveInfo {
    CREATABLE(PHDsReceiveInfo);
};

/// A ranking whose rows are `SwPHBean`.
class PHSwReceiveInfo : public RankingReceiveInfo {
    CREATABLE(PHSwReceiveInfo);
};

/// Another player's role and heroes, with what they wear.
class PlayerInfo : public Ref {
    CREATABLE(PlayerInfo);
    PROPERTY(int, UserId);
    PROPERTY(RefPtr<RoleInfo>, RoleInfo);
    COLLECTION(IdDictionary<HeroInfo>, UserHeros);
};

/// The reply to looking at another player.
class LookOverPlayerInfoReceiveInfo : public Ref {
    CREATABLE(LookOverPlayerInfoReceiveInfo);
    PROPERTY(RefPtr<PlayerInfo>, LookOverPlayerInfo);
};

}  // namespace tarno
