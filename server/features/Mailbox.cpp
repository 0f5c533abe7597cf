// Listing and claiming mail.

#include <fmt/chrono.h>

#include "server/Feature.h"

namespace server {
namespace {

void list(Request& request) {
    const auto& mails = request.account().mails;
    request.reply(mails.size());
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        const std::string date = fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(mail->sentAt / kSecond));
        request.reply(mail->key, mail->kind, mail->senderId, mail->senderName, date, mail->details,
                      mail->rewards);
    }
}

/// Takes the reward mails that pass a test out of the box, and credits what they hold.
Gains claimWhere(Account& account, const std::function<bool(const Mail&)>& wanted) {
    Rewards rewards;
    const size_t claimed = std::erase_if(account.mails, [&](const Mail& mail) {
        if (!isRewardMail(mail) || !wanted(mail)) return false;
        rewards.insert(rewards.end(), mail.rewards.begin(), mail.rewards.end());
        return true;
    });
    require(claimed > 0, Error::AlreadyClaimed);
    return grant(account, rewards, IfBagFull::Refuse);
}

void claimOne(Request& request) {
    const std::string key = request.readString();
    request.reply(
        key, RewardEntries{claimWhere(request.account(), [&](const Mail& mail) { return mail.key == key; })});
}

/// The client credits nothing on this reply and forgets its reward mails. So it first hears of all the gains
/// as the claim of the oldest mail, which its list is sure to hold.
void claimAll(Request& request) {
    Account& account = request.account();
    const auto oldest = std::find_if(account.mails.begin(), account.mails.end(), isRewardMail);
    require(oldest != account.mails.end(), Error::AlreadyClaimed);
    const std::string key = oldest->key;
    request.pushAhead(Msg::ClaimMail, key, RewardEntries{claimWhere(account, isRewardMail)});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::MailList, list);
    routes.on(Msg::ClaimMail, claimOne);
    routes.on(Msg::ClaimAllMail, claimAll);
});

}  // namespace
}  // namespace server
