#pragma once

#include <memory>
#include <string>

namespace engine {

/// The platform's store for secrets. This base class stands for a platform without one: it keeps nothing.
class ProtectedStorage {
public:
    static ProtectedStorage& current();
    /// Null restores the store that keeps nothing.
    static void install(std::unique_ptr<ProtectedStorage> storage);

    virtual ~ProtectedStorage() = default;
    /// Empty when nothing is stored under the key.
    virtual std::string load(const std::string& /*key*/) { return {}; }
    virtual void store(const std::string& /*key*/, const std::string& /*secret*/) {}
};

}  // namespace engine
