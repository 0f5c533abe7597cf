/*
 * Owns the one installed host, and lends out a static base object while there is none.
 */
#include "engine/platform/JavaHost.h"

namespace engine {
namespace {

std::unique_ptr<JavaHost> installed;

}  // namespace

JavaHost& JavaHost::current() {
    static JavaHost absent;
    return installed ? *installed : absent;
}

void JavaHost::install(std::unique_ptr<JavaHost> host) {
    installed = std::move(host);
}

}  // namespace engine
