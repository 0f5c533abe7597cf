/*
 * Pairs names with callables that build the account scenes; none takes numbers, and LoginScene is
 * given two fixed strings.
 */
#include "account/AccountScene.h"
#include "account/PasswordScenes.h"
#include "tools/autoplay/Openable.h"

namespace autoplay {
using namespace tarno;
namespace {

const Openable kAccount[] = {
    {"AccountScene", [] { return AccountScene::scene(); }},
    {"RegisterScene", [] { return RegisterScene::scene(); }},
    {"LoginScene", [] { return LoginScene::scene("pilgrim", "peaches"); }},
};

}  // namespace
}  // namespace autoplay
