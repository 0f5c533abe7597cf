/*
 * Turns a claimed mail into credited items and into a text for the player. Both paths go through
 * gainsOf, which drops the entries that describe leaves empty, so the credit and the summary cover
 * the same entries.
 */
#include "social/mail/MailRewards.h"

#include "kit/Screen.h"
#include "message/ServerMessageUtils.h"

namespace tarno {
namespace {

/// In the order of `RewardId`.
constexpr Text kAmountTexts[] = {Text::GoldAmount, Text::YuanbaoAmount, Text::PrestigeAmount,
                                 Text::StaminaAmount};

/// Empty for an entry that brings nothing.
std::string describe(const Item& entry) {
    const int count = ServerMessageUtils::amountOf(&entry);
    if (!RewardId::isCurrency(entry.getId())) return describeItem(entry.getId(), count);
    // Gold gives index 0, so the currency ids must run on from it without gaps, in the order of
    // the table. A count of zero or less gives an empty text, which makes gainsOf drop the entry.
    return count > 0 ? formatText(kAmountTexts[entry.getId() - RewardId::Gold], std::to_string(count)) : "";
}

RefVector<Item> gainsOf(const mailGetRewardItem& claim) {
    RefVector<Item> gains = claim.getItemArr();
    // Null is tested first because describe takes a reference.
    std::erase_if(gains, [](const Item* entry) { return !entry || describe(*entry).empty(); });
    return gains;
}

}  // namespace

void creditMail(const mailGetRewardItem& claim) {
    creditItems(gainsOf(claim));
}

std::string summaryOf(const mailGetRewardItem& claim) {
    std::string summary;
    for (const Item* entry : gainsOf(claim)) summary += describe(*entry) + " \n";
    return summary;
}

std::string describeItem(int itemId, int count) {
    const ItemConfig* config =
        RewardId::isCurrency(itemId) ? nullptr : ConfigUtils::getItemConfigById(itemId);
    if (!config) return {};
    std::string text = config->getName();
    UIUtils::getMultiplyStr(count, text);
    return text;
}

}  // namespace tarno
