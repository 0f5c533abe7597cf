/*
 * Shows what the first-recharge gift holds and lets the player claim it. The claim button starts
 * disabled, and only the server's list of claimed gifts, together with the local VIP level, can
 * enable it. That list is requested on entering and again when the recharge dialog opened from
 * here closes, since a payment may have raised the level in the meantime.
 */
#include "vip/shouchongDlg.h"

#include "kit/Screen.h"
#include "message/ShopMessages.h"
#include "vip/VipKit.h"
#include "vip/chongZhiDlg.h"

namespace tarno {

void shouchongDlg::initView() {
    loadLayout("shouchong.csb");
    for (const char* button : {"back_btn", "chongzhi_btn", "lingqu_btn"})
        onTap(button, [this, button] { onButtonClick(button); });
    setUsable(widget("lingqu_btn"), false);
    const vipgiftConfig* gift = tables().getVipgiftConfigDictionary().get(kFirstRechargeGiftId);
    // The conditional yields a temporary list, which the const reference keeps alive until the
    // function ends. Without a config row the list is empty and no slot is filled.
    const auto& items = gift ? gift->getRewardItems() : RefVector<NormalItem>{};
    for (int place = 0; place < std::ssize(items); ++place) {
        Widget* slot = findWidget(*getSceneLayout(), formatText("item_%d", place));
        // The layout limits how many rewards are shown: with slots item_0 to item_2, a fourth
        // reward is left out.
        if (!slot) break;
        const NormalItem& item = *items[place];
        slot->setVisible(true);
        showReward(*slot, {.frame = "itemKuangImageView", .icon = "itemImageView"}, item.getId());
        showText(*slot, "itemNameLabel", stackText(item.getId(), item.getNum()));
        widgetIn(*slot, "itemNameLabel").setVisible(true);
    }
    playPanelSounds();
    popIn();
}

void shouchongDlg::onEnter() {
    BaseLayer::onEnter();
    send(ServerMessageSender::sendGetHasPayMoneyMsg);
    askClaimed();
}

bool shouchongDlg::getIfHasGotAt(int giftId) const {
    return hasClaimed(hasLingquArr, giftId);
}

void shouchongDlg::onButtonClick(std::string_view button) {
    if (button == "back_btn") {
        close();
    } else if (button == "chongzhi_btn") {
        chongZhiDlg* recharge = chongZhiDlg::create();
        recharge->setCloseCallback(this, &shouchongDlg::chognzhiCloseCallback);
        addChild(recharge);
    } else if (button == "lingqu_btn") {
        claim();
    }
}

void shouchongDlg::askClaimed() {
    request(ServerMessageSender::sendVipGiftInitMsg).then<VipGiftInitReceiveInfo>([this](auto& state) {
        setHasLingquArr(state.getClaimedIds());
        // Both conditions must hold. Claimed ids {1, 2} at level 1 enable the button; an id of
        // 10000 in the list, or level 0, keeps it disabled.
        setUsable(widget("lingqu_btn"), !getIfHasGotAt(kFirstRechargeGiftId) && playerVipLevel() != 0);
    });
}

void shouchongDlg::chognzhiCloseCallback(chongZhiDlg*) {
    askClaimed();
}

void shouchongDlg::claim() {
    // The contents are credited before the steps in then(). The id is added to the local list, so
    // getIfHasGotAt() gives the new answer without another request.
    requestQuietly(ServerMessageSender::sendGetVipGiftMsg, kFirstRechargeGiftId)
        .apply<getVipGiftInfo>(creditVipGift)
        .then([this] {
            hasLingquArr.push_back(kFirstRechargeGiftId);
            toastPicture("common/tag_lingquchenggong.png");
            setUsable(widget("lingqu_btn"), false);
        });
}

}  // namespace tarno
