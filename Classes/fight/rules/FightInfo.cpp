/*
 * Sorts a round's attack into a type by its skill, combo flag and number of messages.
 */
#include "fight/rules/FightInfo.h"

#include "data/ConfigUtils.h"
#include "fight/rules/PKUtils.h"

namespace tarno {
namespace {

AttackType attackTypeOf(int skillId, bool isCombo, int messageCount) {
    // The order decides: a combo without messages is None, and a normal attack stays Normal even
    // with several messages.
    if (messageCount == 0) return AttackType::None;
    if (isCombo) return AttackType::Combo;
    if (skillId == PKUtils::normalAttackId()) return AttackType::Normal;
    const SkillConfig* skill = ConfigUtils::getSkillConfigById(skillId);
    if (skill && skill->getIsfabao()) return AttackType::Artifact;
    return messageCount > 1 ? AttackType::Group : AttackType::Single;
}

}  // namespace

void FightInfo::setAttack(int skillId, bool isCombo, RefVector<FightMsg> messages) {
    mSkillId = skillId;
    mFightMsgArr = std::move(messages);
    // Read from the member, since `messages` has been moved from.
    mFightMsgNum = static_cast<int>(mFightMsgArr.size());
    mAttackType = attackTypeOf(skillId, isCombo, mFightMsgNum);
}

}  // namespace tarno
