#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The Java side of the application. This base class stands for a host without one: it finds no method.
class JavaHost {
public:
    using Arguments = std::vector<std::variant<int, std::string>>;
    using StaticMethod = std::function<void(const Arguments&)>;

    static JavaHost& current();
    /// Null restores the host that finds nothing.
    static void install(std::unique_ptr<JavaHost> host);

    virtual ~JavaHost() = default;
    /// Looks up a static void method, to be called at once; empty when there is none.
    virtual StaticMethod findStatic(const std::string& /*className*/, const std::string& /*method*/,
                                    const std::string& /*signature*/) {
        return {};
    }
};

}  // namespace engine
