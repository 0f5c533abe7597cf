#pragma once

#include "message/FightMessages.h"

namespace tarno {
class Fighter;
}

/// Small helpers of the battle. `mapFB` is declared with the artifacts' nodes, in fight/artifact/FB.h.
namespace tarno::PKUtils {

/// The part of a total that hit number `hitIndex`, counted from 1, carries; the last takes the remainder.
int splitBlood(int hitCount, int hitIndex, int total);
/// True `percent` times in `range`, but never every time.
bool goRandom(int percent, int range);

int normalAttackId();
RefPtr<FightMsg> makeMessage(const Fighter& target, int type, BaseFightInfo* child);
RefPtr<BufferInfo> makeBufferInfo(std::vector<int> effectIds);

}  // namespace tarno::PKUtils
