/*
 * Shows the mailbox as two tabs filled from server replies. onEnter asks for the list, sortMail
 * splits the reply into rewards_ and messages_, and ShowReward and ShowMsg lay out one of them
 * through layOut before wording its rows. Claims go out as requests, and their replies shrink
 * rewards_ and redraw a tab.
 */
#include "social/mail/Mail.h"

#include "MainLogic.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"
#include "social/mail/MailRewards.h"
#include "social/mail/MailRows.h"

namespace tarno {
namespace {

enum MailType : int { kMessage = 1, kReward };

constexpr float kListWidth = 850, kRowHeight = 55;
constexpr int kRowsOnShow = 5;
/// Of a list too short to scroll.
constexpr float kFirstRowY = 240;
constexpr Size kSummarySize{300, 100};

// The result is null for a mail id that the table lacks. sortMail keeps only mails that passed
// this test, which is why ShowReward and ShowMsg may dereference it unchecked.
const MailConfig* kindOf(const mailRewardItem& mail) {
    return tables().getMailDictionary().get(mail.getMailId());
}

}  // namespace

void Mail::initView() {
    loadLayout("mail.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    onTap("img_reward", [this] { ShowReward(); });
    onTap("img_msg", [this] { ShowMsg(); });
    onTap("btn_onekey", [this] { claimAll(); });
    onTap("btn_close", [this] {
        removeMe();
        MainLogic::GetInstance()->RemoveExpanRed();
    });
    onReply<mailInfo>(Msg::MailList, [this](auto& box) { sortMail(box); });
    onReply<mailGetRewardItem>(Msg::ClaimMail, [this](auto& claim) { showClaimed(claim); });
    ShowReward();
    // ShowReward has just turned the panel on because the lists are still empty. It is hidden
    // again so that the box is not called empty before the server has answered.
    setShown("emptyPanel", false);
}

void Mail::onEnter() {
    BaseLayer::onEnter();
    send(ServerMessageSender::sendMailInfo);
}

void Mail::sortMail(const mailInfo& box) {
    MainLogic::GetInstance()->mailNum = box.getMailNum();
    if (box.getMailNum() < 1) {
        setShown("emptyPanel", rewards_.empty() && messages_.empty());
        return MainLogic::GetInstance()->RemoveMailImgred();
    }
    messages_.clear();
    rewards_.clear();
    for (const auto& mail : box.getItemArr()) {
        const MailConfig* kind = kindOf(*mail);
        if (kind && kind->getType() == kMessage) messages_.push_back(mail);
        if (kind && kind->getType() == kReward) rewards_.push_back(mail);
    }
    // A new list brings the reward tab to the front, whichever tab was open before.
    ShowReward();
}

void Mail::ChangeState(std::string_view tab, const std::string& picture) {
    setImage("btn_panel/highlight", picture);
    widget("btn_panel/highlight").setPosition(widget(tab).getPosition());
    // The red mark follows the unclaimed rewards on both tabs, not the tab being opened.
    setShown("img_red", !rewards_.empty());
}

std::vector<Widget*> Mail::layOut(std::string_view list, std::string_view model, const std::string& prefix,
                                  const Mails& mails) {
    for (const char* name : {"reward_panel", "msg_panel"}) setShown(name, name == list);
    setShown("emptyPanel", mails.empty());
    auto& panel = widget<ScrollPanel>(list);
    panel.removeAllChildren();
    const int count = static_cast<int>(mails.size());
    panel.setInnerSize({kListWidth, kRowHeight * std::max(count, kRowsOnShow)});
    // Rows are placed from the top down, 55 apart. Eight mails give an inner height of 440, with
    // the first row at 385 and the last at 0. Three mails keep the minimum height of 275 and stand
    // at 240, 185 and 130.
    const float firstY = count <= kRowsOnShow ? kFirstRowY : kRowHeight * (count - 1);

    const Widget& blank = widget(model);
    std::vector<Widget*> rows;
    for (const auto& mail : mails) {
        Widget* row = panel.add(blank.clone(), {0, firstY - kRowHeight * rows.size()});
        row->setName(prefix + mail->getKey());
        // Set explicitly, so that it does not matter whether the model row is hidden in the
        // layout.
        row->setShown(true);
        rows.push_back(row);
    }
    return rows;
}

void Mail::ShowReward() {
    ChangeState("img_reward", "mail/img_reward_light.png");
    setShown("btn_onekey", !rewards_.empty());
    // layOut makes one row per mail in the same order, so an index means the same mail in rows and
    // in rewards_.
    const std::vector<Widget*> rows = layOut("reward_panel", "panel_reward_item", "reward_", rewards_);
    for (size_t i = 0; i < rows.size(); ++i) {
        fillRewardRow(*rows[i], *rewards_[i], *kindOf(*rewards_[i]));
        // The key is captured by value because rewards_ may have changed by the time of the tap.
        whenTapped(widgetIn(*rows[i], "btn_lingqu"),
                   [this, key = rewards_[i]->getKey()] { send(ServerMessageSender::sendMailReward, key); });
    }
}

void Mail::ShowMsg() {
    ChangeState("img_msg", "mail/img_msg_light.png");
    setShown("btn_onekey", false);
    const std::vector<Widget*> rows = layOut("msg_panel", "panel_msg_item", "msg_", messages_);
    for (size_t i = 0; i < rows.size(); ++i) fillMessageRow(*rows[i], *messages_[i], *kindOf(*messages_[i]));
}

void Mail::claimAll() {
    // A count and not a flag, since a second request may go out before the first is answered. Both
    // outcomes below must lower it, or later single claims would stay without a summary.
    ++claimsOfAll_;
    send(ServerMessageSender::sendMailRewardAll)
        .then([this] {
            --claimsOfAll_;
            rewards_.clear();
            ShowMsg();
            toast(Text::RewardClaimed);
        })
        .otherwise([this] {
            --claimsOfAll_;
            ShowReward();
        });
}

void Mail::showClaimed(const mailGetRewardItem& claim) {
    // The mail is removed before the early return, so the list stays right even while a claim of
    // everything is pending; redrawing is then left to that request's own handlers.
    std::erase_if(rewards_, [&](const mailRewardItem* mail) { return mail->getKey() == claim.getMailKey(); });
    if (claimsOfAll_ > 0) return;
    ShowReward();
    ShowTips(summaryOf(claim));
}

void Mail::ShowTips(const std::string& summary) {
    // Replaced, so that the claims of a dialog closed just before do not pile up.
    if (Node* former = findByName("panel_tips")) former->removeFromParent();
    OperaHintDialog* tip = showNotice(*this, formatText(Text::MailClaimed, summary));
    // The name is what lets the next call find this notice and remove it.
    tip->setName("panel_tips");
    widgetIn(*tip, "contentLabel").setSize(kSummarySize);
}

}  // namespace tarno
