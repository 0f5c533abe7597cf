/*
 * Shows the privileges of each VIP level on pages that can be turned, and lets the player claim
 * the gift of the level on show. shownLevel_ ties the parts together: the arrows scroll the page
 * view, its turn event leads to showPage, and that updates the level, the arrows, the gift's title
 * and the claim button. The dialog opens with a single page, and the full set is built once the
 * transition has finished. The claimed ids and the standing arrive separately from the server, and
 * each refreshes its own part.
 */
#include "vip/vipIntroduce.h"

#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/ShopMessages.h"
#include "vip/VipKit.h"
#include "vip/vipBaoxiangDlg.h"

namespace tarno {
namespace {

constexpr int kPrivilegeLines = 9;

}  // namespace

void vipIntroduce::initData() {
    standing_.level = playerVipLevel();
    // There is no page for level 0, so such a player starts at page 1.
    shownLevel_ = std::clamp(standing_.level, 1, kTopVipLevel);
}

void vipIntroduce::initView() {
    loadLayout("vipIntroduce.csb");
    for (const char* button :
         {"close_btn", "chongzhi_btn", "lingqu_btn", "baoxiang_btn", "jiantou_left", "jiantou_right"})
        onTap(button, [this, button] { onButtonClick(button); });
    auto& pages = widget<PageView>("PageView");
    pages.setClipping(true);
    pages.setOnTurned([this](int page) { pageEventCallback(page); });
    fillPage(widget("pagePanel"), shownLevel_);
    showPage(shownLevel_);
    refreshShowPanel();
    playPanelSounds();
    popIn();
}

void vipIntroduce::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    auto& pages = widget<PageView>("PageView");
    // The pages are built once; if the dialog enters again, the full count shows that nothing is
    // left to do.
    if (pages.getPageCount() == kTopVipLevel) return;
    // The reference keeps the page alive while removeAllPages() drops it, because it is both the
    // template for the clones and one of the final pages.
    const RefPtr<Widget> model = pages.getPage(0);
    pages.removeAllPages();
    for (int level = 1; level <= kTopVipLevel; ++level) {
        // The page already filled goes back in at its own level. With shownLevel_ at 3, levels 1,
        // 2, 4, 5 and 6 get clones. Adding them in ascending order makes a page's index its level
        // minus 1, on which the scrolling and pageEventCallback rely.
        Widget* page = level == shownLevel_ ? model.get() : model->clone();
        if (level != shownLevel_) fillPage(*page, level);
        pages.addPage(page);
    }
    pages.scrollToPage(shownLevel_ - 1, false);
}

void vipIntroduce::onEnter() {
    BaseLayer::onEnter();
    askStanding(*this, standing_, [this] { refreshShowPanel(); });
    askClaimed();
}

bool vipIntroduce::getIfHasGotAt(int giftId) const {
    return hasClaimed(hasLingquArr, giftId);
}

void vipIntroduce::fillPage(Widget& page, int level) {
    const vipIntroduceConfig* row = tables().getVipIntroduceConfigDictionary().get(level);
    // Writes every label, also the empty ones, since a cloned page still carries the texts of the
    // level it was copied from.
    for (int number = 1; number <= kPrivilegeLines; ++number) {
        std::string line;
        if (row) {
            const auto found = row->getFontDic().find(number);
            if (found != row->getFontDic().end()) line = found->second;
        }
        const std::string name = formatText("Label_%d", number);
        showText(page, name, line);
        widgetIn(page, name).setVisible(!line.empty());
    }
    showText(page, "vipLevel", level);
}

void vipIntroduce::pageEventCallback(int page) {
    showPage(page + 1);
}

void vipIntroduce::showPage(int level) {
    shownLevel_ = level;
    setUsable(widget("jiantou_left"), level > 1);
    setShown("frontvipLevel", level > 1);
    setText("frontvipLevel", level - 1);
    // At level 1 the left side is switched off and at level 6 the right. Their labels are still
    // given 0 or 7, but are hidden then.
    setUsable(widget("jiantou_right"), level <= kTopVipLevel - 1);
    setShown("nextvipLevel", level <= kTopVipLevel - 1);
    setText("nextvipLevel", level + 1);
    setText("libaoLabel", formatText(Text::VipGiftTitle, level));
    refreshClaimButton();
}

void vipIntroduce::refreshClaimButton() {
    // The player's level plays no part here; claim() checks it and explains what is lacking.
    setUsable(widget("lingqu_btn"), knowsClaimed_ && !getIfHasGotAt(shownLevel_));
}

void vipIntroduce::refreshShowPanel() {
    showVipProgress(*getSceneLayout(), ProgressStyle::Pages, standing_);
}

void vipIntroduce::onButtonClick(std::string_view button) {
    auto& pages = widget<PageView>("PageView");
    if (button == "close_btn" || button == "chongzhi_btn") {
        close();
    } else if (button == "jiantou_right") {
        // Only scrolls; shownLevel_ follows when the page view reports the turn. At level 6 the
        // target is min(7, 6) - 1 = 5, the last page again.
        pages.scrollToPage(std::min(shownLevel_ + 1, kTopVipLevel) - 1);
    } else if (button == "jiantou_left") {
        pages.scrollToPage(std::max(shownLevel_ - 1, 1) - 1);
    } else if (button == "baoxiang_btn") {
        addChild(vipBaoxiangDlg::create(shownLevel_));
    } else if (button == "lingqu_btn") {
        claim();
    }
}

void vipIntroduce::askClaimed() {
    request(ServerMessageSender::sendVipGiftInitMsg).then<VipGiftInitReceiveInfo>([this](auto& state) {
        setHasLingquArr(state.getClaimedIds());
        // Set before the refresh, which would otherwise keep the button disabled.
        knowsClaimed_ = true;
        refreshClaimButton();
    });
}

void vipIntroduce::claim() {
    // A level that is too low sends no request; the player gets a notice instead, whose callback
    // closes these pages.
    if (playerVipLevel() < shownLevel_) {
        OperaHintDialog* notice =
            showNotice(*this, formatText(Text::VipLevelTooLow, shownLevel_), [this] { operaCallback(); });
        notice->setDlgOKbtn("vipIntroduce/chongzhi_btn.png");
        return;
    }
    requestQuietly(ServerMessageSender::sendGetVipGiftMsg, shownLevel_)
        .apply<getVipGiftInfo>(creditVipGift)
        .then([this] {
            toastPicture("common/tag_lingquchenggong.png");
            // The claimed list is fetched again instead of being extended here, and the answer
            // then updates the button.
            askClaimed();
        });
}

void vipIntroduce::operaCallback() {
    close();
}

}  // namespace tarno
