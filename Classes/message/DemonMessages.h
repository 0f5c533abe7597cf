#pragma once

#include "message/Records.h"

namespace tarno {

/// A demon found and its fighting power; after a paid catch, the gold and the souls won.
class zhuoyaoXunYao : public Ref {
    CREATABLE(zhuoyaoXunYao);
    PROPERTY(int, Id);
    PROPERTY(int, ZhanLi);
};

/// The state of the player's demon hunt.
class zhuoyaoChuShiInfo : public Ref {
    CREATABLE(zhuoyaoChuShiInfo);
    /// Free searches left today.
    PROPERTY(int, XunyaoNum);
    /// Fights left today.
    PROPERTY(int, ZhuoyaoNum);
    /// Demon souls held.
    PROPERTY(int, yaopoNum);
    /// The demon that waits to be fought, 0 for none.
    PROPERTY(int, LastYaoId);
    PROPERTY(int, LastYaoZhanLi);
};

/// A reward bought with demon souls.
class zhuoyaoRewardInfo : public RewardList {
    CREATABLE(zhuoyaoRewardInfo);
    PROPERTY(int, Id);
    PROPERTY(int, CostYaoPo);
};

}  // namespace tarno
