/*
 * Pairs two names with callables that build the version check and update scenes, without any
 * numbers.
 */
#include "tools/autoplay/Openable.h"
#include "update/UpdateScene.h"
#include "update/VersionCheckScene.h"

namespace autoplay {
using namespace tarno;
namespace {

const Openable kUpdate[] = {
    {"VersionCheckScene", [] { return VersionCheckScene::createScene(); }},
    {"UpdateScene", [] { return UpdateScene::createScene(); }},
};

}  // namespace
}  // namespace autoplay
