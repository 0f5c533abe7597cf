/*
 * Splits damage over several hits, rolls chances and wraps results in messages.
 */
#include "fight/rules/PKUtils.h"

#include "data/ConfigUtils.h"
#include "fight/rules/Fighter.h"
#include "util/Tools.h"

namespace tarno::PKUtils {

int splitBlood(int hitCount, int hitIndex, int total) {
    // Also keeps a count of 0 out of the division.
    if (hitCount <= 1) return total;
    const int share = total / hitCount;
    // A total of 100 over 3 hits gives 33, 33 and 34, so the parts add up.
    return hitIndex == hitCount ? total - (hitCount - 1) * share : share;
}

bool goRandom(int percent, int range) {
    const int roll = Tools::random(0, range);
    // A roll of 0 misses even when `percent` equals `range`.
    return roll >= 1 && roll <= percent;
}

int normalAttackId() {
    return ConfigUtils::getConfigConstantValue(Constant::NormalAttackSkill);
}

RefPtr<FightMsg> makeMessage(const Fighter& target, int type, BaseFightInfo* child) {
    auto message = makeRef<FightMsg>();
    message->setFightHeroKey(target.getHeroKey());
    message->setType(type);
    message->setFightChildMsgNum(1);
    message->setChild(child);
    return message;
}

RefPtr<BufferInfo> makeBufferInfo(std::vector<int> effectIds) {
    auto buffers = makeRef<BufferInfo>();
    // The size must be read before the vector is moved.
    buffers->setBufferNum(static_cast<int>(effectIds.size()));
    buffers->setBufferArr(std::move(effectIds));
    return buffers;
}

}  // namespace tarno::PKUtils
