#pragma once

#include <string>

/// The static methods of the Java side's game logic; one that it lacks is skipped.
namespace tarno {

inline constexpr const char* kJavaGameLogic = "com/pelk/tarno/GameLogic";

void ShakeListenerstart();
void ShakeListenerend();
void openAudio();
void closeAudio();
void GotoVibrator();
void CppPaste(int number);
/// The answer comes through `MyJni::RequestLogin`.
void Login();
void cppCharge(int serverid, int money, int uin);
void cppChargemi(int a, int b, int c, int d, const std::string& first, const std::string& second);
void cppChargJson(int number, const std::string& json);
/// Tells the channel who is playing.
void LoginDate(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
               const std::string& serverId, const std::string& serverName);
void ExitGame();

}  // namespace tarno
