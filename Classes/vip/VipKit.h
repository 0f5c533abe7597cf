#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class chongzhiBean;
class getVipGiftInfo;

/// The highest VIP level.
inline constexpr int kTopVipLevel = 6;
/// The id of the first-recharge gift among the VIP gifts.
inline constexpr int kFirstRechargeGiftId = 10000;

/// A VIP level and the money paid towards the next.
struct VipStanding {
    int level = 0;
    int paid = 0;
};

/// Asks for the player's standing, which then goes to `standing` and is shown, while `dialog` is on stage.
void askStanding(BaseLayer& dialog, VipStanding& standing, std::function<void()> show);

/// The player's VIP level; 0 before sign-in.
int playerVipLevel();

/// Credits a payment that the server has confirmed: its yuanbao and, for a higher VIP level, the allowances
/// that the level adds.
void creditRecharge(const chongzhiBean& receipt);
/// Credits the contents of a VIP gift.
void creditVipGift(const getVipGiftInfo& gift);

/// Whether the claimed ids hold a gift.
bool hasClaimed(const std::vector<int>& claimed, int giftId);

/// Which widgets of a progress panel are there.
enum class ProgressStyle {
    /// A full row "Label_0" to "Label_6" and the next level's atlas.
    Recharge,
    /// "Label_3" to "Label_6", and no next level's atlas.
    Pages,
};

/// Shows the way from a VIP level to the next in "showPanel", and the level in "nowLevelLabel", under `root`.
void showVipProgress(Node& root, ProgressStyle style, const VipStanding& standing);

/// "Name X count" of a stack.
std::string stackText(int itemId, int count);

}  // namespace tarno
