/*
 * Pins the battle and price formulas to worked results, so that a change in rounding, limits or
 * the handling of zero shows up as a failed number.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/FormulaUtils.h"

namespace tarno::FormulaUtils {
namespace {

TEST(Formulas, AttributesAndFightPower) {
    // 10 x 12.5 + 300 = 425.
    EXPECT_EQ(computeHeroHp(10, 12.5, 300), 425);
    EXPECT_EQ(computeHeroPry(3, 0.3, 0.9), 1);
    EXPECT_EQ(computeBigFightLi(1000, 100, 50, 10, 5, 20, 20, 7), 3089);
    EXPECT_EQ(computeFightLi(1000, 100, 50, 10, 5, 20, 20, 7), 55);
}

TEST(Formulas, Damage) {
    // The figures fit 1000 x factor / (1 + second argument / 10000): 500 gives 952.38, cut to 952,
    // and 10000 halves 1500 to 750.
    EXPECT_EQ(hurt(1000, 500, 1), 952);
    EXPECT_EQ(hurt(1000, 10000, 1.5f), 750);
    // 333 x 1.2 = 399.6 is cut to 399, not rounded to 400.
    EXPECT_EQ(crtHurt(333), 399);
    EXPECT_EQ(pryHurt(333), 233);
    // Single precision cannot hold this odd number, and the server's cannot either.
    EXPECT_EQ(hurt(16777217, 0, 1), 16777216);
    EXPECT_EQ(crtHurt(INT_MAX), INT_MAX);
    // By the same formula -10000 makes the divisor 0, and the result is held at INT_MAX.
    EXPECT_EQ(hurt(1000, -10000, 1), INT_MAX);
}

TEST(Formulas, ChancesAreBoundedAndZeroOverZeroIsZero) {
    EXPECT_EQ(pryPercentHurt(60000), 30);
    EXPECT_EQ(pryPercentHurt(999), 0);
    EXPECT_EQ(crtPercent(1000, 0), 10);
    EXPECT_EQ(crtPercent(300, 100), 7);
    EXPECT_EQ(crtPercent(0, 0), 0);
    EXPECT_EQ(hitPercent(100, 0), 95);
    EXPECT_EQ(hitPercent(100, 300), 75);
    EXPECT_EQ(hitPercent(0, 100), 30);
    EXPECT_EQ(hitPercent(0, 0), 0);
    EXPECT_EQ(computeStar(1, 3), 33);
    EXPECT_EQ(computeStar(0, 0), 0);
}

TEST(Formulas, Prices) {
    EXPECT_EQ(computeUnlockPackMoney(2, 3), 6000);
    EXPECT_EQ(computeUnlockBigPackYuanbao(24, 26), 10);
    EXPECT_EQ(computeQiangHuaShiInQH(9, 3), 6);
    EXPECT_EQ(computeQiangHuaShiInQH(-9, 1), -1);
    EXPECT_EQ(computeCoinInQH(3, 2), 56);
    EXPECT_FLOAT_EQ(computeChengGongGailvInQH(50, 4), 0.5152f);
}

}  // namespace
}  // namespace tarno::FormulaUtils
