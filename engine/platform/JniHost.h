#pragma once

#include <jni.h>

#include "engine/platform/JavaHost.h"

namespace engine {

/// The Java side in a real virtual machine. Only threads attached to it find methods.
class JniHost : public JavaHost {
public:
    static constexpr jint kVersion = JNI_VERSION_1_6;

    explicit JniHost(JavaVM* machine) : machine_(machine) {}

    StaticMethod findStatic(const std::string& className, const std::string& method,
                            const std::string& signature) override;

    /// Empty for null.
    static std::string toNative(JNIEnv* env, jstring text);

private:
    JavaVM* machine_;
};

}  // namespace engine
