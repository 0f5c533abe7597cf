#pragma once

/// The battle's display constants. A pair holds the values for the player's team and for the enemy.
namespace tarno::PKConstant {

/// Where an attacker stops, counted from its target; by the attacker's team.
inline constexpr float NORMAL_ATTACK_ROLE_OFFSET[] = {-120, 120};
/// The strike and the skill animations, by the target's team.
inline constexpr float NORMAL_ATTACK_ANIM_OFFSET_X[] = {30, -30};
inline constexpr float NORMAL_ATTACK_ANIM_OFFSET_Y[] = {65, 65};
inline constexpr float NORMAL_ATTACK_ANIM_SCALE_X[] = {-1, 1};
inline constexpr float SKILL_ANIM_SCALE_X[] = {-1, 1};
/// The flash of a skill cast by hand, by the caster's team.
inline constexpr float SKILL_Trigger_ANIM_OFFSET_X[] = {-30, 30};
inline constexpr float SKILL_Trigger_ANIM_OFFSET_Y[] = {60, 60};
inline constexpr float SKILL_Trigger_ANIM_SCALE_X[] = {-1.4f, 1.4f};
inline constexpr float SKILL_Trigger_ANIM_SCALE_Y[] = {1.4f, 1.4f};

/// The rage that a blow gives its target, and a normal attack its attacker.
inline constexpr float HIT_ADD_LUQI = 1;
inline constexpr float ATTACK_ADD_LUQI = 3;

inline constexpr const char* SKILL_PRELUDE_ANIM_NAME = "skillPreludeAnim";
inline constexpr const char* kCommonArmature = "PkComAnim";
inline constexpr const char* kBossArmature = "9";
inline constexpr const char* kBossArmatureFile = "boosWorld/9/9.ExportJson";
inline constexpr const char* kBossIdleMovement = "loading";

/// Of banners and launched artifacts, which pass in front of every fighter.
inline constexpr int kFrontZ = 100;

/// The battle's choreography is counted in frames of 1/30 s.
constexpr float beats(float count) {
    return count / 30;
}

}  // namespace tarno::PKConstant
