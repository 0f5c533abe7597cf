#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// Offers, over a screen, to buy stamina for yuanbao; `onBought` runs if that screen is then still on stage.
void clickBuyTiLi(BaseLayer& screen, std::function<void()> onBought = {});

}  // namespace tarno
