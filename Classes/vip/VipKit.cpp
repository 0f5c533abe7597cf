/*
 * Applies rewards that the server has confirmed to the player's data, and draws the VIP progress
 * panel that several dialogs share. askStanding requests the level and the money paid, stores them
 * in the caller's VipStanding and then runs the caller's callback, which can pass the standing on
 * to showVipProgress. The credit functions work on the signed-in player through userManager() and
 * player(), and take names and amounts from the config tables.
 */
#include "vip/VipKit.h"

#include "analytics/DataEyeHelper.h"
#include "kit/Screen.h"
#include "message/ShopMessages.h"

namespace tarno {
namespace {

// Adds the difference between the two levels' rows, so what the player has already used stays
// used. With 2 buys left and rows of 5 and 8, the count becomes 2 + 8 - 5 = 5. If either level has
// no row, both counts stay as they are.
void addAllowances(userVipPrivilateInfo& vip, int from, int to) {
    const auto& allowances = tables().getVipNumConfigDictionary();
    const vipNumConfig* before = allowances.get(from);
    const vipNumConfig* after = allowances.get(to);
    if (!before || !after) return;
    vip.setBuyTiLiNum(vip.getBuyTiLiNum() + after->getTiliBuyNum() - before->getTiliBuyNum());
    vip.setJingjichangNum(vip.getJingjichangNum() + after->getJingjiChangNum() - before->getJingjiChangNum());
}

/// Sets each label of the row at the right end of the one before it.
void lineUp(Node& row, int first, int last) {
    // Ascending order matters: each label is placed from the one just moved. The label first - 1
    // must exist and stays where it is. If it is at x 100 and 40 wide, the next goes to 140.
    for (int number = first; number <= last; ++number) {
        const Widget& before = widgetIn(row, formatText("Label_%d", number - 1));
        widgetIn(row, formatText("Label_%d", number))
            .setPositionX(before.getPositionX() + before.getSize().width);
    }
}

}  // namespace

int playerVipLevel() {
    const userVipPrivilateInfo* vip = player().getVipInfo();
    return vip ? vip->getVipLevel() : 0;
}

void creditRecharge(const chongzhiBean& receipt) {
    if (const chongZhiConfig* package = tables().getChogZhiDictionary().get(receipt.getId())) {
        userManager().yuanbaoChange(package->getYuanBao() + package->getExtraYUanbao());
        DataEyeHelper::getInstance()->lostOfDCCoin(DataEyeConstant::REASON_CHONGZHI,
                                                   DataEyeConstant::COIN_USER_YUANBAO,
                                                   package->getExtraYUanbao(), player().getYuanbao());
    }
    userVipPrivilateInfo* vip = player().getVipInfo();
    // The level can only rise here; a receipt with an equal or lower level leaves the allowances
    // alone. The old level is needed for the difference, so setVipLevel comes after addAllowances.
    if (!vip || vip->getVipLevel() >= receipt.getMyVipLevel()) return;
    addAllowances(*vip, vip->getVipLevel(), receipt.getMyVipLevel());
    vip->setVipLevel(receipt.getMyVipLevel());
}

void creditVipGift(const getVipGiftInfo& gift) {
    if (gift.getGoldNum() > 0) userManager().goldChange(gift.getGoldNum());
    if (gift.getYuanbaoNum() > 0) userManager().yuanbaoChange(gift.getYuanbaoNum());
    if (gift.getShengwangNum() > 0) userManager().shengWangChange(gift.getShengwangNum());
    if (gift.getTiliNum() > 0) userManager().tiliChange(gift.getTiliNum());
    creditItems(gift.getitemArr());
}

bool hasClaimed(const std::vector<int>& claimed, int giftId) {
    return std::find(claimed.begin(), claimed.end(), giftId) != claimed.end();
}

void askStanding(BaseLayer& dialog, VipStanding& standing, std::function<void()> show) {
    // The reply handler keeps a reference to `standing`, so that must live as long as the dialog,
    // for instance as its member. It is filled before show() runs, because show() reads it.
    dialog.send(ServerMessageSender::sendGetHasPayMoneyMsg)
        .then<LookMyVipPay>([&standing, show = std::move(show)](auto& paid) {
            standing = {paid.getMyVipLevel(), paid.getMyPayMoney()};
            show();
        });
}

void showVipProgress(Node& root, ProgressStyle style, const VipStanding& standing) {
    const auto [level, paid] = standing;
    // At the top level `next` stays at 6, so no row beyond the table's last level is looked up.
    const int next = level < kTopVipLevel ? level + 1 : level;
    const vipLevelConfig* step = tables().getVipLevelConfigDictionary().get(next);
    const int needed = step ? step->getNeedRmb() : 0;
    Widget& panel = widgetIn(root, "showPanel");

    showText(root, "nowLevelLabel", level);
    widgetIn(root, "nowLevelLabel").setVisible(level != 0);
    if (style == ProgressStyle::Recharge) {
        showText(panel, "nextLevelLabel", next);
        widgetIn(panel, "nextLevelLabel").setVisible(level != kTopVipLevel);
        showText(panel, "Label_1", formatText("vip%d", level));
    }
    showText(panel, "Label_5", formatText("vip%d", next));
    showText(panel, "Label_3", formatText(Text::PayToNextVip, std::max(0, needed - paid)));
    // Widened to 64 bits before the multiplication, since an int times 100 overflows from about
    // 21.5 million. With 120 paid of 300 the bar shows 40 percent and Label_3 names 180. Without a
    // row for the level, needed is 0 and the bar is full.
    const int64_t percent = needed > 0 ? int64_t{paid} * 100 / needed : 100;
    widgetIn<LoadingBar>(panel, "loadingBar")
        .setPercent(static_cast<int>(std::clamp<int64_t>(percent, 0, 100)));
    // Comes after the texts are set, because lineUp reads the labels' widths. Recharge lines up
    // from Label_0, Pages from Label_3, the first label that each style has.
    lineUp(panel, style == ProgressStyle::Recharge ? 1 : 4, 6);
    panel.setVisible(level != kTopVipLevel);
}

std::string stackText(int itemId, int count) {
    return formatText("%sX%d", lookOfReward(itemId).name, count);
}

}  // namespace tarno
