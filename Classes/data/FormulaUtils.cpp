/*
 * Computes attributes, fight power, bag prices, battle damage, chances and strengthening costs in
 * functions that keep no state. Battle formulas work mainly in float and fight power and bag
 * prices in double; results are then cut to int, except the strengthening chance, which stays a
 * float. Changing a type, a literal's suffix or the order of operations can push a result across a
 * whole number.
 */
#include "data/FormulaUtils.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "util/MyLog.h"
#include "util/Numbers.h"

namespace tarno::FormulaUtils {
namespace {

constexpr float kDefenceThatHalvesDamage = 10000;
constexpr double kCriticalFactor = 1.2;
constexpr double kParryFactor = 0.7;
constexpr float kHighestParryChance = 30;
constexpr float kHighestCriticalChance = 30;
constexpr float kLowestHitChance = 30;
constexpr float kHighestHitChance = 95;

// Above 2^24 a float no longer holds every whole number, so large inputs are rounded here.
float single(int64_t value) {
    return static_cast<float>(value);
}

double weightedSum(double hp, double atk, double def, double crt, double tny, double hit, double eva,
                   double pry) {
    return hp + atk * 3.4 + def * 6.7 + crt * 50 + tny * 100 + hit * 10 + eva * 10 + (pry + pry);
}

/// Not-a-number, from 0 / 0, passes both bounds and so gives 0.
int boundedChance(float percent, float lowest, float highest) {
    return std::isnan(percent) ? 0 : truncateToInt(std::clamp(percent, lowest, highest));
}

// Adds 0.9 and truncates, so a fraction below 0.1 is dropped: 1.125 gives 2, but 1.05 gives 1.
// Eighths of a whole number are never that small, so value/8 does round up.
double roundup(double x) {
    return std::trunc(x >= 0 ? x + 0.9 : x);
}

}  // namespace

int computeHeroAttribute(double level, double growth, double base) {
    return truncateToInt(level * growth + base);
}

int computeBigFightLi(double hp, double atk, double def, double crt, double tny, double hit, double eva,
                      double pry) {
    return truncateToInt(weightedSum(hp, atk, def, crt, tny, hit, eva, pry));
}

int computeFightLi(double hp, double atk, double def, double crt, double tny, double hit, double eva,
                   double pry) {
    return truncateToInt(std::sqrt(weightedSum(hp, atk, def, crt, tny, hit, eva, pry)));
}

int computeUnlockPackMoney(int a, int b) {
    return truncateToInt(1000 * (b * (b + 1.0) - a * (a + 1.0)));
}

// The difference of (n - 21)(n - 24) at both ends: from 24 to 26 costs 5 * 2 - 0 = 10.
int computeUnlockBigPackYuanbao(int a, int b) {
    return truncateToInt((b - 21.0) * (b - 24.0) + (a - 21.0) * (24.0 - a));
}

int hurt(int atk, int def, float factor) {
    const float shareLetThrough = 1 - single(def) / (single(def) + kDefenceThatHalvesDamage);
    return truncateToInt(single(atk) * shareLetThrough * factor);
}

int crtHurt(int damage) {
    return truncateToInt(single(damage) * kCriticalFactor);
}

int pryHurt(int damage) {
    return truncateToInt(single(damage) * kParryFactor);
}

int pryPercentHurt(int pry) {
    return boundedChance(single(pry) / 1000, 0, kHighestParryChance);
}

int crtPercent(int crt, int tny) {
    return boundedChance(single(crt) / ((single(crt) + single(tny)) * 10) * 100, 0, kHighestCriticalChance);
}

// Hit 100 against evasion 300 gives a share of 0.5, so 75. With both at 0 the result is 0, not the
// lower bound.
int hitPercent(int hit, int eva) {
    const float share = single(hit) / (single(hit) + single(eva) / 3);
    return boundedChance(share * 1.5f * 100, kLowestHitChance, kHighestHitChance);
}

int computeStar(int part, int whole) {
    return truncateToInt(single(part) / single(whole) * 100);
}

// The spelling "quility" must be the same here and in DefineConst, or parsing throws and the
// result is 0. Value 9 at quality 3 gives 2 + 4 = 6.
int computeQiangHuaShiInQH(int value, int quality) {
    constexpr const char* kExpression = "roundup(value/8)+2*(quility-1)";
    try {
        mu::Parser parser;
        parser.DefineFun("roundup", roundup);
        parser.DefineConst("value", value);
        parser.DefineConst("quility", quality);
        parser.SetExpr(kExpression);
        return truncateToInt(parser.Eval());
    } catch (const mu::ParserError&) {
        MyLog::d("compute %s error", kExpression);
        return 0;
    }
}

int computeCoinInQH(int level, int quality) {
    const float x = single(level) - 1;
    return truncateToInt((x + x) * single(quality) * x + x * 5 * single(quality) + 20);
}

// A fraction, not a percentage: level 10 at quality 4 gives (1.06 - 10 / 100) * 0.92, about 0.88.
float computeChengGongGailvInQH(int level, int quality) {
    const float share = single(level) / single(116 - int64_t{quality} * quality);
    return static_cast<float>((1.06 - share) * 0.92);
}

}  // namespace tarno::FormulaUtils
