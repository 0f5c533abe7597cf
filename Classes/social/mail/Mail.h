#pragma once

#include "kit/BaseLayer.h"
#include "message/MailMessages.h"

namespace tarno {

/// The mailbox, with a tab of rewards to claim and one of messages. The session observer credits the claims.
class Mail : public BaseLayer {
    CREATABLE(Mail);

public:
    static Scene* scene() { return Scene::with(create()); }
    void onEnter() override;

private:
    using Mails = RefVector<mailRewardItem>;

    void initView() override;
    void sortMail(const mailInfo& box);
    void ChangeState(std::string_view tab, const std::string& picture);
    void ShowReward();
    void ShowMsg();
    void ShowTips(const std::string& summary);
    /// Shows one tab's list alone, with a row named `prefix` and key for each mail, and gives the rows.
    std::vector<Widget*> layOut(std::string_view list, std::string_view model, const std::string& prefix,
                                const Mails& mails);

    void claimAll();
    void showClaimed(const mailGetRewardItem& claim);

    Mails messages_;
    Mails rewards_;
    /// Unanswered requests to claim everything, whose single claims get no summary.
    int claimsOfAll_ = 0;
};

}  // namespace tarno
