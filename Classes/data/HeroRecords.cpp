/*
 * Holds the record methods that do more than store a value: they pick a numbered column or parse a
 * text.
 */
#include "data/HeroRecords.h"

#include <array>

#include "data/ConfigUtils.h"
#include "data/FormulaUtils.h"

namespace tarno {
namespace {

/// The column numbered from 1, or 0 when there is none.
template <class T, size_t Count>
T column(int number, const std::array<T, Count>& columns) {
    return number >= 1 && number <= std::ssize(columns) ? columns[number - 1] : 0;
}

}  // namespace

int HeroInfoConfig::attributeAt(int type, int level) const {
    const std::array growths{mHpCoe, mAtkCoe, mDefCoe, mCrtCoe, mTnyCoe, mHitCoe, mEvaCoe, mPryCoe};
    const std::array bases{mHpAme, mAtkAme, mDefAme, mCrtAme, mTnyAme, mHitAme, mEvaAme, mPryAme};
    // An unknown type gives growth 0 and base 0, hence 0. Growth 2.5 and base 100 at level 10 give
    // 125.
    return FormulaUtils::computeHeroAttribute(level, column(type, growths), column(type, bases));
}

int HeroExpConfig::needExpOfQuality(int quality) const {
    return column(quality, std::array{mNeedExpA, mNeedExpB, mNeedExpC, mNeedExpD});
}

void SkillConfig::setBuffer(std::string buffer) {
    buffer_ = std::move(buffer);
    // Parse the member, since the parameter has been moved from and its content is unspecified.
    setBufferEffectList(ConfigUtils::splitBufferEffectList(buffer_));
}

int EquipAttrConfig::bonus(int type) const {
    return column(type, std::array{mHp, mAtk, mDef, mCrt, mTny, mHit, mEva, mPry});
}

}  // namespace tarno
