/*
 * Sends the account, purchases and events on as reports, and remembers the account because some
 * setters are silent without one.
 */
#include "analytics/TalkingDataHelper.h"

#include "analytics/Forward.h"

namespace tarno {
namespace {

constexpr int kAnonymousAccount = 0;

}  // namespace

TalkingDataHelper* TalkingDataHelper::getInstance() {
    if (!sInstance) sInstance = new TalkingDataHelper;
    return sInstance;
}

void TalkingDataHelper::setAccount(std::string_view accountId) {
    // Keeps a copy, since the view may not outlive the call. Only the presence of a value is
    // tested later, so even an empty ID counts as set.
    account_ = accountId;
    forwardCall("TDCCAccount::setAccount", accountId);
}

void TalkingDataHelper::setAccountType(int /*type*/) {
    if (account_) forwardCall("TDCCAccount::setAccountType", kAnonymousAccount);
}

void TalkingDataHelper::setLevel(int level) {
    if (account_) forwardCall("TDCCAccount::setLevel", level);
}

void TalkingDataHelper::setGameServer(std::string_view name) {
    if (account_) forwardCall("TDCCAccount::setGameServer", name);
}

// Needs no account, unlike the setters above. The price is converted to a double before it is
// formatted.
void TalkingDataHelper::onPurchase(std::string_view item, int count, int price) {
    forwardCall("TDCCItem::onPurchase", item, count, static_cast<double>(price));
}

void TalkingDataHelper::onEvent(std::string_view name, const std::map<std::string, std::string>& details) {
    forwardEvent("TDCCTalkingDataGA::onEvent", name, details);
}

}  // namespace tarno
