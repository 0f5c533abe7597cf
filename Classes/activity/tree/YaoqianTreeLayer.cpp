/*
 * Runs the money tree: a tap on the button starts a shake request, and the gold won is shown once
 * both the reply and the tree's animation are done. commitShake puts up the start overlay and
 * waits for the reply, while isShake takes the overlay down and plays the tree. Either side can
 * finish first, so both end in showGoldWon, with lastGold as the shared state. usedToday comes
 * from the server and selects the price of the next shake.
 */
#include "activity/tree/YaoqianTreeLayer.h"

#include "data/ActivityRules.h"
#include "engine/anim/Armature.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"

namespace tarno {
namespace {

using namespace TreeRules;

constexpr const char* kFirstShakePicture = "yaoqianshu/btn_yao_nomal.png";
constexpr const char* kBusyPicture = "yaoqianshu/btn_jixuyao_gray.png";
constexpr const char* kAgainPicture = "yaoqianshu/btn_jixuyao_light.png";
constexpr const char* kStartOverlay = "top_panel";
constexpr int kStartOverlayZ = 100, kStartOverlayOpacity = 125;
constexpr Vec2 kTreeFoot{480, 40};
/// The frame event after this many sways ends the shake.
constexpr int kSways = 2;
constexpr std::string_view kSwayEvent = "111";

// The cost is taken from the server's reply, not from the local price table.
void creditShake(YaoQianShuItem& shake) {
    gain(Coin::Gold, shake.getGetGold(), DataEyeConstant::REASON_YAOQIANSHU);
    spend(Coin::Yuanbao, shake.getYuanBaoNums(), DataEyeConstant::REASON_YAOQIANSHU);
}

void leave() {
    MainLogic::GetInstance()->moneyTreeFromActivity ? returnToActivityList() : goTo(MainScene::scene());
}

}  // namespace

// The armature's data is loaded here because initView creates the armature from it.
void YaoqianTreeLayer::initData() {
    resources_.load("yaoqianshu/armature/yaoqianshu3.ExportJson");
    MyJni::getInstance()->init(this);
}

void YaoqianTreeLayer::initView() {
    rootWidget = &loadLayout("yaoqianshu.csb");
    onTap("btn_back", leave);
    onGuidedTap("btn_yao", [this] { askToShake(); });
    // Both buttons stay off until the first reply, since usedToday is not known before then.
    for (const char* button : {"btn_back", "btn_yao"}) widget(button).setTouchable(false);
    followCurrencies(*this, "goldLabel", "yuanbaoLabel");
    treeArmature = rootWidget->add(Armature::create("yaoqianshu3"), kTreeFoot);
    treeArmature->setAnchor({0.5f, 0});
    treeArmature->setOnFrameEvent([this](const std::string& name) { onTreeEvent(name); });
    setGuideWindow(GuideWindow::MoneyTree);
}

void YaoqianTreeLayer::onEnter() {
    TopLayer::onEnter();
    request(ServerMessageSender::sendYaoQianInfo).then<YaoQianShuInfo>([this](auto& tree) {
        // The clamp keeps usedToday between 0 and maxShakes. The upper end means that none are
        // left and is not used as an index into kShakePrices.
        usedToday = std::clamp(tree.getCurrentTimes(), 0, maxShakes);
        updateYuanbao();
    });
}

void YaoqianTreeLayer::updateYuanbao() {
    for (const char* button : {"btn_back", "btn_yao"}) widget(button).setTouchable(true);
    showText(*this, "label_times", formatText(Text::ShakesLeft, maxShakes - usedToday, maxShakes),
             colors::kYellow);
    // With no shakes left the price is also 0, so anyLeft is needed to keep the free label from
    // appearing.
    const bool anyLeft = usedToday < maxShakes;
    const int price = anyLeft ? kShakePrices[usedToday] : 0;
    setShown("label_free", anyLeft && price == 0);
    setShown("label_yuanbao", price > 0);
    setShown("label_yuanbaonum", price > 0);
    setText("label_yuanbaonum", price);
}

void YaoqianTreeLayer::setShakeButton(const char* picture, bool touchable) {
    setImage("btn_yao", picture);
    widget("btn_yao").setTouchable(touchable);
}

// A free shake is sent at once, with both buttons locked. A paid one first passes the daily limit
// and the yuanbao balance, and is sent only after the player confirms the price.
void YaoqianTreeLayer::askToShake() {
    if (isLoading()) return;
    if (usedToday < maxShakes && kShakePrices[usedToday] == 0) {
        setShakeButton(kBusyPicture, false);
        widget("btn_back").setTouchable(false);
        return commitShake(request(ServerMessageSender::sendYaoQianShu));
    }
    setShakeButton(kFirstShakePicture, true);
    setAwaitingShake(false);
    if (usedToday == maxShakes) {
        toast(Text::NoShakesLeft);
    } else if (player().getYuanbao() < kShakePrices[usedToday]) {
        toast(Text::TooLittleYuanbao);
    } else {
        ShowTips(kShakePrices[usedToday]);
    }
}

void YaoqianTreeLayer::ShowTips(int price) {
    auto* confirmPanel = askToConfirm(*this, formatText(Text::ConfirmShake, price),
                                      [this] { commitShake(send(ServerMessageSender::sendYaoQianShu)); });
    confirmPanel->setName("panel_yuanbao");
}

void YaoqianTreeLayer::commitShake(Request& sent) {
    // Zero means that there is no gold to show yet, so an animation that ends before the reply
    // opens no popup.
    lastGold = 0;
    setAwaitingShake(true);
    Panel* overlay = getSceneLayout()->add(Panel::create(kScreenSize), {}, kStartOverlayZ);
    overlay->setName(kStartOverlay);
    overlay->setFill(colors::kBlack.withAlpha(kStartOverlayOpacity));
    overlay->setTouchable(true);
    overlay->add(ImageView::create("yaoqianshu/img_start.png"), kScreenCenter);

    sent.apply<YaoQianShuItem>(creditShake).then<YaoQianShuItem>([this](auto& shake) {
        usedToday = std::clamp(shake.getTimes(), 0, maxShakes);
        lastGold = shake.getGetGold();
        // If the tree is still awaited or playing, the popup is left to onTreeEvent, which finds
        // lastGold already set.
        const bool treeHasSettled = !getAwaitingShake() && !treeArmature->isPlaying();
        if (treeHasSettled) showGoldWon();
    });
}

void YaoqianTreeLayer::removeStartOverlay() {
    if (Node* overlay = findByName(kStartOverlay)) overlay->removeFromParent();
    widget("btn_back").setTouchable(true);
}

void YaoqianTreeLayer::isShake() {
    removeStartOverlay();
    setShakeButton(kBusyPicture, false);
    treeArmature->play("shu");
    MyJni::getInstance()->gotoVibrator();
}

// Until two sways are counted, events with other names are ignored. After that an event of any
// name ends the shake, so two sway events and one more are enough.
void YaoqianTreeLayer::onTreeEvent(const std::string& name) {
    if (shakeFrameCount < kSways) {
        if (name == kSwayEvent) ++shakeFrameCount;
        return;
    }
    endShake();
    showGoldWon();
}

void YaoqianTreeLayer::endShake() {
    shakeFrameCount = 0;
    treeArmature->stop();
    // A button that is still touchable keeps its picture, as after a paid request refused before
    // the tree moved.
    if (!widget("btn_yao").isTouchable()) setShakeButton(kAgainPicture, true);
}

void YaoqianTreeLayer::showGoldWon() {
    if (lastGold <= 0) return;
    Widget* tipsWidget = getSceneLayer()->add(readLayout("yaoqianTips.csb"));
    // The exchange resets lastGold as it is read, so the same win is not shown twice.
    showText(*tipsWidget, "label_text", formatText("+%d", std::exchange(lastGold, 0)));
    for (const char* button : {"cancelButton", "close_btn"}) {
        whenTapped(widgetIn(*tipsWidget, button), [this, tipsWidget] {
            // The labels and the next price are refreshed only when the popup is closed. Removal
            // comes last, as it may destroy the widget whose tap is being handled.
            updateYuanbao();
            tipsWidget->removeFromParent();
        });
    }
}

// A refused shake gets no gold, so the overlay and any running animation are ended here, which
// also frees the back button.
void YaoqianTreeLayer::onRefusal(const ResponseResult& result) {
    TopLayer::onRefusal(result);
    removeStartOverlay();
    endShake();
}

}  // namespace tarno
