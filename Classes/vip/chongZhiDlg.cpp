/*
 * Lists the recharge packages, starts the platform's payment for the one tapped and shows the
 * progress to the next VIP level. A row's tag plus 1 is the id of its package, both when the rows
 * are filled and when one is bought. The standing starts from the level known locally, and is
 * replaced by the server's answer on entering and by each recharge receipt; the panel is redrawn
 * after each change.
 */
#include "vip/chongZhiDlg.h"

#include "MainLogic.h"
#include "analytics/DataEyeHelper.h"
#include "analytics/TalkingDataHelper.h"
#include "bridge/MyJni.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/ShopMessages.h"
#include "vip/VipKit.h"
#include "vip/vipIntroduce.h"

namespace tarno {

void chongZhiDlg::initData() {
    // The money paid stays 0 until the server answers, so the first drawing of the panel counts
    // nothing as paid.
    standing_.level = playerVipLevel();
}

void chongZhiDlg::initView() {
    loadLayout("chognzhi.csb");
    for (const char* button : {"close_btn", "vipTeQuan_btn"})
        onTap(button, [this, button] { onButtonClick(button); });
    // Children that are not widgets are passed over, and a row without a package is hidden. The
    // row with tag 0 shows package 1.
    for (Node* child : widget<ScrollPanel>("scrollView").getChildren()) {
        auto* row = dynamic_cast<Widget*>(child);
        if (!row) continue;
        const chongZhiConfig* package = tables().getChogZhiDictionary().get(row->getTag() + 1);
        row->setVisible(package != nullptr);
        if (!package) continue;
        showText(*row, "yuanbaoLabel",
                 formatText(Text::YuanbaoAmount, std::to_string(package->getYuanBao())));
        showText(
            *row, "extraLabel",
            package->getExtraYUanbao() > 0 ? formatText("+%d", package->getExtraYUanbao()) : std::string());
        showText(*row, "buy_btn", formatText("¥%d", package->getRmb()));
        // The handlers keep the tag and not the package pointer; buy() looks the package up again.
        // The row and its button both lead to the same purchase.
        const int tag = row->getTag();
        whenTapped(*row, [this, tag] { buy(tag); });
        whenTapped(widgetIn(*row, "buy_btn"), [this, tag] { buy(tag); });
    }
    // ServerMessageObserver credits the payment even when the dialog has closed; here it is only shown.
    onReply<chongzhiBean>(Msg::Recharge, [this](auto& receipt) {
        toastPicture("chongzhi/tag_buySussess.png");
        standing_ = {receipt.getMyVipLevel(), receipt.getMyPayMoney()};
        refreshShowPanel();
    });
    refreshShowPanel();
    playPanelSounds();
    popIn();
}

void chongZhiDlg::onEnter() {
    BaseLayer::onEnter();
    askStanding(*this, standing_, [this] { refreshShowPanel(); });
}

void chongZhiDlg::onButtonClick(std::string_view button) {
    if (button == "close_btn") {
        removeMe();
    } else if (button == "vipTeQuan_btn") {
        addChild(vipIntroduce::create());
    }
}

void chongZhiDlg::buy(int rowTag) {
    const chongZhiConfig* package = tables().getChogZhiDictionary().get(rowTag + 1);
    if (!package) return;
    // Without a selected server, the payment is given server id 0. It receives the package's
    // price, not its id.
    const Serverlist* server = MainLogic::GetInstance()->getSelectedServer();
    MyJni::getInstance()->feskCharge(server ? server->getServerId() : 0, package->getRmb(),
                                     player().getUserId());
}

void chongZhiDlg::operaCallback(int packageId) {
    TalkingDataHelper::getInstance()->onPurchase("buyTiLi", 1, 25);
    send(ServerMessageSender::sendBuyYuanBaoMessage, packageId);
    DataEyeHelper::getInstance()->onEventOfDCEvent(DataEyeConstant::EVENT_MAIN_GET_YUANBAO);
}

void chongZhiDlg::refreshShowPanel() {
    showVipProgress(*getSceneLayout(), ProgressStyle::Recharge, standing_);
}

void chongZhiDlg::removeMe() {
    // The callback or the base class may release the last other reference to this dialog, so it
    // holds itself until the function ends.
    const RefPtr<chongZhiDlg> keep = this;
    // The callback is taken out of its member before it runs. A second removeMe(), even from
    // inside the callback, then finds it empty and does not call it again.
    if (const auto callback = std::exchange(closeCallback_, {})) callback(this);
    BaseLayer::removeMe();
}

}  // namespace tarno
