#pragma once

#include <string>

/// Builds the paths of pictures and animations from the names in the tables.
namespace tarno::FileUtils {

/// The whole figure.
std::string generateHeroImagePath(const std::string& name);
std::string generateItemImagePath(const std::string& name);
/// The head portrait.
std::string generateTouXiangImagePath(const std::string& name);
/// The default icon when the skill has none.
std::string generateSkillIconImagePath(const std::string& name);
/// The half-length portrait.
std::string generateHeroBanShenImagePath(const std::string& name);
/// The idle animation of a role kind; `armatureName` receives the name of the armature in it.
std::string generateBreathAnimPath(int type, std::string& armatureName);
std::string generateSkillNameImagePath(const std::string& name);
std::string generateSkillAnimPath(const std::string& name);
std::string generateRoleImgName(const std::string& name);
/// The round head portrait.
std::string generateRoundHeroTxImgPath(const std::string& name);
std::string generateMapTitleImgPath(const std::string& name);
std::string generateMicroMapImgPath(const std::string& name);
std::string generateMapImgPath(const std::string& name);
std::string generateLoadAnimPath(const std::string& name);
std::string generateBufferAnimPath(const std::string& name);
std::string generateHeroTypeImgPath(int type);

/// These three are empty for what has no such icon.
std::string generateHunPoImgPath(int quality);
std::string generateMoneyImgPath(int type);
std::string generateNormalItemIconImgPath(int itemId);

}  // namespace tarno::FileUtils
