#pragma once

#include "message/Records.h"

namespace tarno {

/// The state of the world boss event.
class worldBossInitBean : public Ref {
    CREATABLE(worldBossInitBean);
    PROPERTY(int, isStart);
    /// Seconds that the event still lasts.
    PROPERTY(int, LastTime);
    PROPERTY(int, BossHp);
    /// Seconds until the player may fight again.
    PROPERTY(int, ColdTime);
    /// Cheers bought with gold.
    PROPERTY(int, JinbiGuwuCishu);
    PROPERTY(int, yuanbaoGuwuCishu);
    PROPERTY(int, BossLastHp);
};

/// The cheers bought so far with gold and with yuanbao.
class worldBossGuWuInfo : public Ref {
    CREATABLE(worldBossGuWuInfo);
    PROPERTY(int, JinbiGuwuCishu);
    PROPERTY(int, yuanbaoGuwuCishu);
};

/// A row of the damage ranking.
class hurtPlayer : public Ref {
    CREATABLE(hurtPlayer);
    PROPERTY(int, PlayerId);
    PROPERTY(int, PlayerHurt);
    PROPERTY(std::string, Nick);
};

/// The damage ranking, with the player's own place and damage.
class worldBossHurtPaiHangInfo : public Ref {
    CREATABLE(worldBossHurtPaiHangInfo);
    PROPERTY(int, MyPaiMing);
    PROPERTY(int, MyHurt);
    PROPERTY(RefVector<hurtPlayer>, PlayerArr);
};

}  // namespace tarno
