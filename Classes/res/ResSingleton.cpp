/*
 * Holds long-lived resource sets and gives back a set's resources before the functions here let go
 * of it. Feature sets go through `replace`, the simple ones through `recycle`, because dropping a
 * simple set recycles nothing by itself.
 */
#include "res/ResSingleton.h"

namespace tarno {
namespace {

template <class Set>
void replace(RefPtr<Set>& held, std::type_identity_t<Set*> set) {
    // Setting the set that is already held must not release it, as it stays in use.
    if (held && held != set) held->releaseRes();
    held = set;
}

void recycle(RefPtr<SimpleGameResManager>& held) {
    if (held) held->recycleAll();
    held = nullptr;
}

}  // namespace

ResSingleton* ResSingleton::getInstance() {
    static auto* const sInstance = new ResSingleton;
    return sInstance;
}

void ResSingleton::setMysteryRes(MysteryRes* set) {
    replace(mysteryRes_, set);
}

void ResSingleton::setRaidSceneRes(RaidSceneRes* set) {
    replace(raidSceneRes_, set);
}

void ResSingleton::recycleRaidPopUpRes() {
    replace(mRaidPopUpRes, nullptr);
}

void ResSingleton::recycleActivityRes() {
    replace(mActivityRes, nullptr);
}

void ResSingleton::recycleMainSimpleResManager() {
    recycle(mMainSimpleResManager);
}

void ResSingleton::recycleMapSimpleResManager() {
    recycle(mMapSimpleResManager);
}

UISingleton* UISingleton::getInstance() {
    static auto* const sInstance = new UISingleton;
    return sInstance;
}

}  // namespace tarno
