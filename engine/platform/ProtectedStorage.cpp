/*
 * Owns the one installed store; install() destroys the one before, so no reference to that may be
 * used afterwards.
 */
#include "engine/platform/ProtectedStorage.h"

namespace engine {
namespace {
std::unique_ptr<ProtectedStorage> installed;
}

ProtectedStorage& ProtectedStorage::current() {
    static ProtectedStorage none;
    return installed ? *installed : none;
}

void ProtectedStorage::install(std::unique_ptr<ProtectedStorage> storage) {
    installed = std::move(storage);
}

}  // namespace engine
