/*
 * Sells stamina through a notice that the player confirms. The tap first checks the purchases
 * left, then the confirmation checks the yuanbao and sends the request. The player's totals change
 * only when the reply arrives.
 */
#include "kit/Stamina.h"

#include "kit/Screen.h"
#include "message/ShopMessages.h"

namespace tarno {
namespace {

constexpr int kPrice = 20;
constexpr int kStaminaBought = 100;

// The reply holds new totals, while the user manager takes differences: a total of 150 against 50
// held gives a change of 100. Widening keeps the subtraction from overflowing.
void applyPurchase(buyTiLiReceiveInfo& totals) {
    userManager().tiliChange(clampToInt(int64_t{totals.getTiLi()} - player().getTili()));
    userManager().yuanbaoChange(clampToInt(int64_t{totals.getYuanbao()} - player().getYuanbao()));
    if (userVipPrivilateInfo* vip = player().getVipInfo()) vip->setBuyTiLiNum(vip->getBuyTiLiNum() - 1);
}

void operaCallback(BaseLayer& screen, const std::function<void()>& onBought) {
    if (player().getYuanbao() <= kPrice) {
        toast(Text::NotEnoughYuanbao);
        return;
    }
    screen.send(ServerMessageSender::sendBuyTiLiMessage)
        .apply<buyTiLiReceiveInfo>(applyPurchase)
        .then([onBought] {
            toastPicture("chongzhi/tag_buySussess.png");
            if (onBought) onBought();
        });
}

}  // namespace

void clickBuyTiLi(BaseLayer& screen, std::function<void()> onBought) {
    // Without VIP info the player counts as having no purchases left.
    const int purchasesLeft = player().getVipInfo() ? player().getVipInfo()->getBuyTiLiNum() : 0;
    if (purchasesLeft <= 0) {
        showNotice(screen, formatText(Text::NoStaminaPurchases, 0));
        return;
    }
    showNotice(screen, formatText(Text::BuyStamina, kPrice, kStaminaBought),
               [&screen, onBought = std::move(onBought)] { operaCallback(screen, onBought); })
        ->showBuyTiLiNum(purchasesLeft);
}

}  // namespace tarno
