// The native methods of com.pelk.tarno.NativeBridge. The Java side calls them on the main thread.

#include "bridge/MyJni.h"
#include "engine/platform/JniHost.h"

using engine::JniHost;
using tarno::MyJni;

extern "C" {

// The virtual machine calls this when it loads the library, so the host is in place before the
// first native method runs. The result tells it which JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::JavaHost::install(std::make_unique<JniHost>(machine));
    return JniHost::kVersion;
}

// JNI finds the function by this name, made of package, class and method, so renaming either side
// breaks the link.
JNIEXPORT void JNICALL Java_com_pelk_tarno_NativeBridge_Shake(JNIEnv*, jclass) {
    MyJni::getInstance()->Shaketree();
}

JNIEXPORT void JNICALL Java_com_pelk_tarno_NativeBridge_LoginCode(JNIEnv*, jclass, jint code) {
    MyJni::getInstance()->sendCode(code);
}

JNIEXPORT void JNICALL Java_com_pelk_tarno_NativeBridge_UserLogin(JNIEnv* env, jclass, jint type,
                                                                  jstring code) {
    // The Java string is valid only during this call, so it is converted here.
    MyJni::getInstance()->RequestLogin(type, JniHost::toNative(env, code));
}
}
