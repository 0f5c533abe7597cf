#pragma once

#include "res/LoadCount.h"

namespace tarno {

class AutoFightReceiveInfo;
class FightReceiveInfo;

/// What the loading scene loads for the screens that follow it.
namespace LoadingLists {

RefVector<IRes> forFight(const FightReceiveInfo& report);
RefVector<IRes> forFight(const AutoFightReceiveInfo& setup);
/// A batch that has not been started.
RefPtr<LoadCount> forHub();

}  // namespace LoadingLists
}  // namespace tarno
