#pragma once

/// The game's arithmetic. The width of every intermediate value is deliberate: the game server computes
/// the same figures, and they must agree to the last digit.
namespace tarno::FormulaUtils {

/// A hero's attribute at a level; all eight grow by the same rule.
int computeHeroAttribute(double level, double growth, double base);
inline constexpr auto computeHeroHp = computeHeroAttribute;
inline constexpr auto computeHeroAtk = computeHeroAttribute;
inline constexpr auto computeHeroDef = computeHeroAttribute;
inline constexpr auto computeHeroCrt = computeHeroAttribute;
inline constexpr auto computeHeroTny = computeHeroAttribute;
inline constexpr auto computeHeroHit = computeHeroAttribute;
inline constexpr auto computeHeroEva = computeHeroAttribute;
inline constexpr auto computeHeroPry = computeHeroAttribute;

/// The fight power shown for teams and in lists.
int computeBigFightLi(double hp, double atk, double def, double crt, double tny, double hit, double eva,
                      double pry);
/// The fight power shown for one hero: the square root of the other.
int computeFightLi(double hp, double atk, double def, double crt, double tny, double hit, double eva,
                   double pry);

/// The gold, and the yuanbao, that open the bag slots `a` + 1 to `b`.
int computeUnlockPackMoney(int a, int b);
int computeUnlockBigPackYuanbao(int a, int b);

int hurt(int atk, int def, float factor);
int crtHurt(int damage);
int pryHurt(int damage);

/// The chances, in percent, of a parry, a critical hit and a hit.
int pryPercentHurt(int pry);
int crtPercent(int crt, int tny);
int hitPercent(int hit, int eva);

/// `part` as a percentage of `whole`.
int computeStar(int part, int whole);

/// Strengthening by formula: stones, gold and chance. The screens read the equipment table instead.
int computeQiangHuaShiInQH(int value, int quality);
int computeCoinInQH(int level, int quality);
float computeChengGongGailvInQH(int level, int quality);

}  // namespace tarno::FormulaUtils
