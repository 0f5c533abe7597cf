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

/// Takes a reward mail out of the box, and credits what it holds.
Gains claim(Account& account, const std::string& key) {
    const auto mail = std::find_if(account.mails.begin(), account.mails.end(),
                                   [&](const Mail& held) { return held.key == key; });
    require(mail != account.mails.end() && isRewardMail(*mail), Error::AlreadyClaimed);
    const Rewards rewards = mail->rewards;
    account.mails.erase(mail);
    return grant(account, rewards, IfBagFull::Refuse);
}

void claimOne(Request& request) {
    const std::string key = request.readString();
    request.reply(key, RewardEntries{claim(request.account(), key)});
}

/// The client credits nothing on this reply, so it first hears the claim of each mail.
void claimAll(Request& request) {
    Account& account = request.account();
    require(std::any_of(account.mails.begin(), account.mails.end(), isRewardMail), Error::AlreadyClaimed);
    for (const Mail& mail : std::vector(account.mails)) {
        if (isRewardMail(mail))
            request.pushAhead(Msg::ClaimMail, mail.key, RewardEntries{claim(account, mail.key)});
    }
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::MailList, list);
    routes.on(Msg::ClaimMail, claimOne);
    routes.on(Msg::ClaimAllMail, claimAll);
});

}  // namespace
}  // namespace server
