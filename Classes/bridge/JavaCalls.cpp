/*
 * Each function names one static Java method and leaves finding and calling it to `callJava`. The
 * names are looked up as text at run time, so a misspelt one still compiles and simply finds
 * nothing.
 */
#include "bridge/JavaCalls.h"

#include "engine/platform/JavaHost.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

// Looks the method up anew each time and returns false if there is none, so the caller decides
// whether to log that. The signature must fit the arguments: "(I)V" takes one int and returns
// nothing.
bool callJava(const char* name, const char* signature = "()V",
              const engine::JavaHost::Arguments& arguments = {}) {
    const auto method = engine::JavaHost::current().findStatic(kJavaGameLogic, name, signature);
    if (!method) return false;
    MyLog::d("found %s()", name);
    method(arguments);
    return true;
}

}  // namespace

void ShakeListenerstart() {
    callJava("ShakeSatrt");
}

void ShakeListenerend() {
    callJava("ShakeEnd");
}

void openAudio() {
    callJava("upAudio");
}

void closeAudio() {
    callJava("downAudio");
}

void GotoVibrator() {
    callJava("ToVibrator");
}

void CppPaste(int number) {
    callJava("paste", "(I)V", {number});
}

void Login() {
    if (!callJava("Login")) MyLog::d("not found Login()");
}

// This and the next two functions call Java methods that are all named `Charge`; only the
// signature tells them apart.
void cppCharge(int serverid, int money, int uin) {
    callJava("Charge", "(III)V", {serverid, money, uin});
}

void cppChargemi(int a, int b, int c, int d, const std::string& first, const std::string& second) {
    callJava("Charge", "(IIIILjava/lang/String;Ljava/lang/String;)V", {a, b, c, d, first, second});
}

void cppChargJson(int number, const std::string& json) {
    callJava("Charge", "(ILjava/lang/String;)V", {number, json});
}

void LoginDate(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
               const std::string& serverId, const std::string& serverName) {
    // One "Ljava/lang/String;" for each of the five arguments; the two have to change together.
    constexpr const char* kFiveStrings =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    if (!callJava("upData", kFiveStrings, {roleId, roleName, roleLevel, serverId, serverName}))
        MyLog::d("not found upData()");
}

void ExitGame() {
    callJava("Exit");
}

}  // namespace tarno
