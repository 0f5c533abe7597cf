/*
 * Serves one tap: feast asks the server for the stamina, adds the amount in the reply to the
 * player's, and puts up a notice whose callback switches the button off.
 */
#include "activity/banquet/panTaoHuiScene.h"

#include "kit/Screen.h"
#include "message/RewardMessages.h"

namespace tarno {
namespace {

constexpr const char* kBackdrop = "scene/mbrek_sc_pve_03.png";
// Stands only in the notice's text; the stamina really added comes from the reply.
constexpr int kAnnouncedStamina = 100;

}  // namespace

void panTaoHuiScene::initData() {
    resources_.load(kBackdrop);
}

void panTaoHuiScene::initView() {
    loadLayout("pantao.csb");
    setImage("iv_bg", kBackdrop);
    onTap("back_btn", returnToActivityList);
    onTap("lingqu_btn", [this] { feast(); });
}

void panTaoHuiScene::feast() {
    requestQuietly(ServerMessageSender::sendPanTaoTanLingTiLi)
        .apply<panTaoYanInfo>([](auto& meal) { userManager().tiliChange(meal.getTiLiNum()); })
        .then([this] {
            showNotice(*this, formatText(Text::BanquetStamina, kAnnouncedStamina),
                       [this] { setUsable(widget("lingqu_btn"), false); });
        });
}

}  // namespace tarno
