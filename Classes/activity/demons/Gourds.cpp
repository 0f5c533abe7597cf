// The nine gourds that demon souls fill.

#include "activity/demons/ZhuoYao.h"
#include "data/ActivityRules.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

using namespace DemonRules;

/// Shows how full a gourd, counted from 0, is and what it pays.
void showGourd(Widget& root, int index, int souls, std::string_view bar, std::string_view counter) {
    const Gourd& gourd = kGourds[index];
    const int held = soulsInGourd(index, souls);
    // Multiplied before dividing, because whole numbers would otherwise lose the fraction: 30
    // souls of 40 give 75, whereas 30 / 40 * 100 would give 0.
    widgetIn<LoadingBar>(root, bar).setPercent(held * 100 / gourd.step);
    showText(root, counter, formatText("%d/%d", held, gourd.step));
    showImage(root, "jiangli_icon", FileUtils::generateHunPoImgPath(gourd.soulQuality));
    showText(root, "jiangli_shuliang", formatText("+%d", gourd.soulCount));
}

/// In this one reply, prestige means prestige coins.
void creditGourd(zhuoyaoRewardInfo& reward) {
    const std::string reason = DataEyeConstant::REASON_ZHUOYAO;
    gain(Coin::Yuanbao, reward.getYuanBao(), reason);
    gain(Coin::Gold, reward.getGold(), reason);
    userManager().tiliChange(reward.getTiLi());
    gain(Coin::PrestigeCoins, reward.getShengWang(), reason);
    creditItems(reward.getDropItemArr());
}

}  // namespace

// Redraws everything from mStartInfo and keeps no state of its own, so claimGourd can simply call
// it again after changing the soul count.
void ZhuoYao::initHuLu() {
    const int souls = mStartInfo->getyaopoNum();
    setText("Label_yaopoNum_scene_1", formatText(Text::DemonSoulsHeld, souls));
    for (int index = 0; index < kGourdCount; ++index) {
        // Cells are named from 1 while the gourds count from 0.
        Widget& cell = widget(formatText("ScrollView_hulu/Panel_huluItem_%d", index + 1));
        showGourd(cell, index, souls, "LoadingBar_1", "Label_hunpoNum");
        const bool isFull = isGourdFull(index, souls);
        for (const char* mark : {"Label_lingqujiangli", "hulu_guang"})
            widgetIn(cell, mark).setVisible(isFull);
        Widget& button = widgetIn(cell, "hulu_btn");
        // The number sent to the server is the cell's tag, captured by value, and not the loop's
        // index.
        whenTapped(button, [this, number = cell.getTag()] { claimGourd(number); });
        // A gourd that is not yet full takes no taps, so a claim can start only from a full one.
        button.setTouchable(isFull);
    }
    refreshHuluJiangli();
    setText("Label_xunyaocishu", formatText(Text::SearchesLeft, mStartInfo->getXunyaoNum()));
}

void ZhuoYao::refreshHuluJiangli() {
    const int souls = mStartInfo->getyaopoNum();
    // The last gourd stays on show when all are full.
    int next = 0;
    while (next < kGourdCount - 1 && isGourdFull(next, souls)) ++next;
    Widget& panel = widget("Panel_hulujiangli");
    showText(panel, "Label_zhuoyaocishu", mStartInfo->getZhuoyaoNum());
    // The titles are found by adding the gourd's index to the first text id, so their ids must
    // follow one another in gourd order.
    showText(panel, "Label_title", ConfigUtils::getLanguagebyId(static_cast<int>(Text::FirstGourd) + next));
    showGourd(panel, next, souls, "LoadingBar_2", "slider_num");
}

void ZhuoYao::claimGourd(int number) {
    requestQuietly(ServerMessageSender::sendZhuoYaoGetReward, number)
        .apply<zhuoyaoRewardInfo>(creditGourd)
        .then<zhuoyaoRewardInfo>([this](auto& reward) {
            // The price comes from the reply. It has to be taken off before initHuLu, which works
            // out from the remaining souls which gourds are still full.
            mStartInfo->setyaopoNum(mStartInfo->getyaopoNum() - reward.getCostYaoPo());
            initHuLu();
            toastPicture("common/tag_lingquchenggong.png");
        });
}

}  // namespace tarno
