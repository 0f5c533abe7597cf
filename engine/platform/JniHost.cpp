/*
 * Finds static Java methods through JNI and wraps each as a C++ function. findStatic() looks up
 * the class and method, and the function it returns converts its arguments and makes the call
 * through callStatic(). That function keeps a JNIEnv and a local class reference, which belong to
 * one thread and one native call, so it must be run and dropped there before control returns to
 * Java.
 */
#include "engine/platform/JniHost.h"

#include <utf8cpp/utf8.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Goes by way of UTF-16, because the machine's own kind of UTF-8 has no four-byte characters.
jstring toJava(JNIEnv* env, const std::string& text) {
    const std::string sound = utf8::replace_invalid(text);
    std::vector<jchar> units;
    utf8::utf8to16(sound.begin(), sound.end(), std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

/// True when an exception was pending; no other call is allowed while one is.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The local frame frees the strings made for the arguments, which would otherwise pile up until
// control returns to Java.
void callStatic(JNIEnv* env, jclass owner, jmethodID method, const JavaHost::Arguments& arguments) {
    if (env->PushLocalFrame(static_cast<jint>(arguments.size())) == JNI_OK) {
        std::vector<jvalue> values;
        for (const auto& argument : arguments) {
            const int* number = std::get_if<int>(&argument);
            values.push_back(number ? jvalue{.i = *number}
                                    : jvalue{.l = toJava(env, std::get<std::string>(argument))});
        }
        // A string that could not be made leaves an exception pending, and the method must not be
        // called then.
        if (!env->ExceptionCheck()) env->CallStaticVoidMethodA(owner, method, values.data());
        env->PopLocalFrame(nullptr);
    }
    if (clearException(env)) logging::error("a Java method threw an exception");
}

}  // namespace

JavaHost::StaticMethod JniHost::findStatic(const std::string& className, const std::string& method,
                                           const std::string& signature) {
    JNIEnv* env = nullptr;
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) return {};
    const jclass found = env->FindClass(className.c_str());
    if (clearException(env)) return {};
    // Releases the class reference with the last copy of the returned function, or at once when
    // the method lookup below fails.
    const std::shared_ptr<_jclass> owner(found, [env](jclass held) { env->DeleteLocalRef(held); });
    const jmethodID id = env->GetStaticMethodID(found, method.c_str(), signature.c_str());
    if (clearException(env)) return {};
    return [env, owner, id](const Arguments& arguments) { callStatic(env, owner.get(), id, arguments); };
}

std::string JniHost::toNative(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace engine
