/*
 * Delivers mail to an account's box, keeps the number of notices bounded and signals the owner.
 * The mail table's type for a kind decides whether a mail is a reward or a notice.
 */
#include "server/account/Mail.h"

#include "server/core/Tables.h"
#include "server/core/World.h"

namespace server {
namespace {

constexpr int kRewardType = 2;
/// Players cannot delete notices, so the oldest give way.
constexpr int kMostNotices = 20;
constexpr const char* kSystemSender = "Heavenly Court";

}  // namespace

// A kind without a table row counts as a notice, so it can be trimmed.
bool isRewardMail(const Mail& mail) {
    const MailConfig* kind = tables().getMailDictionary().get(mail.kind);
    return kind && kind->getType() == kRewardType;
}

void sendMail(Account& receiver, MailKind kind, std::string details, Rewards rewards, const Account* sender) {
    if (receiver.isComputer()) return;
    auto& mails = receiver.mails;
    mails.push_back({.key = receiver.newKey(),
                     .kind = static_cast<int>(kind),
                     .senderId = sender ? sender->id : 0,
                     .senderName = sender ? sender->nickname : kSystemSender,
                     .sentAt = localTime(),
                     .details = std::move(details),
                     .rewards = std::move(rewards)});
    // New mails go to the back, so the first notice is the oldest. One call adds one mail, so
    // erasing one is enough; reward mails are neither counted nor erased.
    if (std::count_if(mails.begin(), mails.end(), std::not_fn(isRewardMail)) > kMostNotices)
        mails.erase(std::find_if_not(mails.begin(), mails.end(), isRewardMail));
    // One waiting signal covers several mails.
    if (world().isOnline(receiver.id) && !world().isQueued(receiver.id, Msg::NewMail))
        world().push(receiver.id, Msg::NewMail);
}

}  // namespace server
