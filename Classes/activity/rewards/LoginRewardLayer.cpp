/*
 * Lists the configured sign-in days as rows and lets the player claim the one that is due.
 * initView builds the rows with waiting buttons, so nothing can be claimed until the reply to
 * onEnter's request reaches updateView. That method picks one of three button pictures for each
 * row, and the picture also decides whether the button takes taps. A successful claim is credited
 * and then changes only its own row, without asking for the state again.
 */
#include "activity/rewards/LoginRewardLayer.h"

#include "MainLogic.h"
#include "analytics/DataEyeHelper.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"

namespace tarno {
namespace {

constexpr Size kRowSize{600, 85};
constexpr size_t kRewardsInRow = 3;
constexpr const char* kClaimedPicture = "loginreward/img_yilingqu.png";
constexpr const char* kClaimablePicture = "common/common_btn_lingqu_nomal.png";
constexpr const char* kWaitingPicture = "loginreward/img_lingqu_gray.png";

// The place counts from 1, to match the widget names in the layout. Gold and yuanbao get a caption
// with the amount in it, while for other rewards the multiplied count replaces the name from
// lookOfReward.
void showEntry(Widget& row, size_t place, const PropUser& entry) {
    RewardLook look = lookOfReward(entry.getItemId());
    const std::string count = std::to_string(entry.getNum());
    if (entry.getItemId() == RewardId::Gold) {
        look = {formatText(Text::GoldAmount, count), "common/common_duijinbi.png"};
    } else if (entry.getItemId() == RewardId::Yuanbao) {
        look = {formatText(Text::YuanbaoAmount, count), "common/main_yuanbao_icon.png"};
    } else {
        UIUtils::getMultiplyStr(entry.getNum(), look.name);
    }
    showImage(row, formatText("item_img_%d", place), look.icon);
    showText(row, formatText("label_%d", place), look.name, colors::kWhite);
}

// The test compares pointers, not text, so callers must pass one of the picture constants above
// for the button to become touchable.
void showButton(Widget& row, const char* picture) {
    showImage(row, "btn_get", picture);
    widgetIn(row, "btn_get").setTouchable(picture == kClaimablePicture);
}

// The reward entries are credited whatever getIsGet says; that flag only decides whether MainLogic
// is told to remove its login reward.
void credit(LoginRewardItem& reward) {
    if (reward.getIsGet()) MainLogic::GetInstance()->RemoveLoginReward();
    for (const auto& entry : reward.getItemArr()) {
        creditReward(entry->getItemFlag(), entry->getItemNum(), entry->getItemKey(),
                     DataEyeConstant::REASON_LOGINREWARD);
    }
}

}  // namespace

void LoginRewardLayer::initView() {
    loadLayout("loginReward.csb");
    onTap("btn_close", [this] { removeMe(); });
    const auto days = tables().getLoginRewardDictionary().values();
    const int count = static_cast<int>(days.size());
    auto& list = widget<ScrollPanel>("reward_panel");
    list.setInnerSize({kRowSize.width, kRowSize.height * count});
    Widget& pattern = widget("day_panel");
    // Days count from 1 for names, pictures and positions, but days, rows_ and claim count from 0.
    // With seven days the inner height is 595, so day 1 stands at 510 and day 7 at 0.
    for (int day = 1; day <= count; ++day) {
        Widget* row = rows_.emplace_back(
            list.add(pattern.clone(), {0, list.getInnerSize().height - day * kRowSize.height}));
        row->setName(formatText("item_panel_%d", day));
        showImage(*row, "pic_day_num", formatText("loginreward/pic_%d.png", day));
        const auto entries = ConfigUtils::splitItemUseListForStr(days[day - 1]->getReward());
        // Entries past the third are not shown, as a row is filled only up to kRewardsInRow.
        for (size_t i = 0; i < std::min(entries.size(), kRewardsInRow); ++i)
            showEntry(*row, i + 1, *entries[i]);
        whenTapped(widgetIn(*row, "btn_get"), [this, day] { claim(day - 1); });
        showButton(*row, kWaitingPicture);
    }
    pattern.setVisible(false);
}

void LoginRewardLayer::onEnter() {
    BaseLayer::onEnter();
    request(ServerMessageSender::sendLoginRewardInfo).then<LoginRewardInfo>([this](auto& state) {
        DataEyeHelper::getInstance()->onEventOfDCEvent(DataEyeConstant::EVENT_LOGINREWARD,
                                                       std::to_string(state.getLoginDay()));
        updateView(state.getLoginDay(), state.getisGet() != 0);
    });
}

// The number of days claimed is also the index of the next row. With 2 claimed and none today,
// rows 0 and 1 are claimed, row 2 is claimable and the rest wait. Once today's is claimed the
// count is 3, and row 3 waits too. When the count reaches the number of rows, none is claimable.
void LoginRewardLayer::updateView(int daysClaimed, bool claimedToday) {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const bool claimable = i == daysClaimed && !claimedToday;
        showButton(*rows_[i], i < daysClaimed ? kClaimedPicture
                              : claimable     ? kClaimablePicture
                                              : kWaitingPicture);
        // Late in the week the row to claim would lie below the list's edge.
        if (claimable)
            widget<ScrollPanel>("reward_panel").scrollTo({0, kRowSize.height - rows_[i]->getPositionY()});
    }
}

// The server is sent the row's index from 0, not the day's number. The claimed picture also turns
// off the button's touch, so the row cannot be tapped again.
void LoginRewardLayer::claim(int row) {
    requestQuietly(ServerMessageSender::sendLoginReward, row)
        .apply<LoginRewardItem>(credit)
        .then([this, row] {
            showButton(*rows_[row], kClaimedPicture);
            toast(Text::RewardClaimed);
        });
}

}  // namespace tarno
