/*
 * Starts a real Java virtual machine inside the test process and checks calls across the JNI
 * bridge in both directions. The Java class loads the game library, notes what it hears and
 * returns those notes as text, while calls into C++ are judged by their effect on the game's
 * objects. JNI checking is on, and its complaints gather in a global string that must still be
 * empty at the end.
 */
#include <gtest/gtest.h>

#include "MainLogic.h"
#include "bridge/JavaCalls.h"
#include "bridge/MyJni.h"
#include "engine/platform/JniHost.h"
#include "tests/bridge/SilentServer.h"

namespace {
using namespace tarno;

std::string complaints;

// Receives the machine's printed messages. One longer than 1,023 characters is cut in the buffer,
// though the returned length is still that of the full text.
jint noteComplaint(FILE*, const char* format, va_list arguments) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    complaints += line;
    return length;
}

JNIEnv* startMachine() {
    // The options below hold pointers into these strings, so the strings have to live until the
    // machine has been created.
    std::string options[] = {"-Xcheck:jni", "-Djava.class.path=" JAVA_CLASSES, "vfprintf"};
    JavaVMOption given[] = {{options[0].data()},
                            {options[1].data()},
                            {options[2].data(), reinterpret_cast<void*>(noteComplaint)}};
    JavaVMInitArgs arguments{JniHost::kVersion, std::size(given), given};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments);
    return env;
}

// Answers a shake reported by Java with a call back into Java, so the word vibrate in the notes
// proves a full round trip.
struct Tree final : ShakeReceiver {
    void isShake() override { MyJni::getInstance()->gotoVibrator(); }
};

// One test, because a process can start only one virtual machine.
TEST(Jvm, CallsPassBothWays) {
    JNIEnv* env = startMachine();
    ASSERT_NE(env, nullptr);
    const jclass logic = env->FindClass(kJavaGameLogic);
    env->CallStaticVoidMethod(logic, env->GetStaticMethodID(logic, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(GAME_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
    const auto heard = [&] {
        const jobject text = env->CallStaticObjectMethod(
            logic, env->GetStaticMethodID(logic, "takeHeard", "()Ljava/lang/String;"));
        return env->ExceptionCheck() ? "" : JniHost::toNative(env, static_cast<jstring>(text));
    };
    MyJni& bridge = *MyJni::getInstance();

    // A missing method and one that throws must not disturb the calls after them.
    bridge.Exit();
    bridge.ShakeClose();
    bridge.feskCharge(1, 30, 777);
    CppPaste(5);
    cppChargemi(1, 2, 3, 4, "e", "");
    // The text holds a character beyond 16 bits and ends in a byte that is not valid UTF-8. Java
    // must hear whole code points, with the bad byte replaced by fffd.
    cppChargJson(6, "山😀\xff");
    LoginDate("a", "b", "c", "d", "e");
    EXPECT_EQ(heard(), "1/30/777;paste 5;1234e;6 [5c71, 1f600, fffd];abcde;");

    Tree tree;
    tree.setAwaitingShake(true);
    bridge.init(&tree);
    bridge.ShakeStart();
    EXPECT_EQ(heard(), "vibrate;");

    support::SilentServer server(1);
    MainLogic::GetInstance()->replaceServers({server.entry});
    bridge.feskLogin();
    EXPECT_EQ(MainLogic::GetInstance()->loginChannelCode, 42);
    EXPECT_TRUE(server.hears("code-山"));

    // Leaked local references would be complained of by now.
    for (int call = 0; call < 200; ++call) LoginDate("a", "b", "c", "d", "e");
    EXPECT_EQ(complaints, "");
}

}  // namespace
