/*
 * Moves currencies and items into and out of accounts and writes the results to messages. Payments
 * pass through `debit`, which checks before it takes, and gains through `credit`, which caps the
 * balance. `grant` merges the rewards, credits currencies directly and hands items to `grantItem`,
 * which picks a stack, a new bag slot or the mail.
 */
#include "server/account/Rewards.h"

#include "server/account/Mail.h"
#include "server/core/Tables.h"

namespace server {
namespace {

/// Leaves room below the 32 bits that the client counts in.
constexpr int64_t kLargestBalance = 2'000'000'000;

struct Currency {
    int Account::*balance;
    int shortage;
};

// `at` throws for other ids, so callers check `isCurrency` first. Prestige coins are not listed,
// hence `spendPrestigeCoins`.
const Currency& currencyOf(int id) {
    static const std::map<int, Currency> currencies{
        {RewardId::Gold, {&Account::gold, Error::NotEnoughGold}},
        {RewardId::Yuanbao, {&Account::yuanbao, Error::NotEnoughYuanbao}},
        {RewardId::Prestige, {&Account::prestige, Error::NotEnoughPrestige}},
        {RewardId::Stamina, {&Account::stamina, Error::NotEnoughStamina}},
    };
    return currencies.at(id);
}

void debit(int& balance, int64_t amount, int shortage) {
    // Without this check a negative amount would raise the balance.
    require(amount >= 0, Error::BadRequest);
    // Compared in 64 bits before the cast, so a huge amount is refused rather than cut down to a
    // small one.
    require(amount <= balance, shortage);
    balance -= static_cast<int>(amount);
}

bool isEquipment(int id) {
    return !RewardId::isCurrency(id) && itemRow(id).getType() == ItemType::Equipment;
}

// Keeps the order of first appearance and drops counts of 0 or less: 100 gold, a sword and 50 gold
// become 150 gold and a sword.
Rewards merged(const Rewards& rewards) {
    Rewards result;
    for (const Reward& reward : rewards) {
        if (reward.count <= 0) continue;
        const auto same = std::find_if(result.begin(), result.end(),
                                       [&](const Reward& other) { return other.id == reward.id; });
        if (same == result.end()) {
            result.push_back(reward);
        } else {
            credit(same->count, reward.count);
        }
    }
    return result;
}

}  // namespace

Rewards parseRewards(std::string_view text) {
    Rewards rewards;
    for (const auto& entry : ConfigUtils::splitItemUseListForStr(text))
        rewards.push_back({entry->getItemId(), entry->getNum()});
    return rewards;
}

void credit(int& balance, int64_t amount) {
    // The sum is formed in 64 bits and then capped: 1,999,999,900 plus 500 gives 2,000,000,000.
    balance = static_cast<int>(std::min(kLargestBalance, balance + amount));
}

OwnedItem spend(Account& account, int id, int64_t count) {
    if (RewardId::isCurrency(id)) {
        debit(account.*currencyOf(id).balance, count, currencyOf(id).shortage);
        return {{}, id, static_cast<int>(count)};
    }
    const std::string key = stackKey(id);
    // A count of 0 costs nothing and does not even require that the stack exists.
    if (count != 0) {
        require(account.countOf(id) > 0, Error::NotEnoughItems);
        debit(account.item(key).amount, count, Error::NotEnoughItems);
        // A used-up stack leaves the bag and frees its slot.
        if (account.countOf(id) == 0) account.takeFromBag(key);
    }
    return {key, id, static_cast<int>(count)};
}

void spendPrestigeCoins(Account& account, int count) {
    debit(account.prestigeCoins, count, Error::NotEnoughPrestigeCoins);
}

OwnedItem grantItem(Account& account, int itemId, int count, IfBagFull ifFull) {
    const bool isStack = !isEquipment(itemId);
    // A stack's amount is its count, but a piece of equipment's is its level, which starts at 1.
    OwnedItem gain{isStack ? stackKey(itemId) : account.newKey(), itemId, isStack ? count : 1};
    // A stack that is already there grows even when the bag is full, since it needs no new slot.
    if (isStack && account.countOf(itemId) > 0) {
        credit(account.item(gain.key).amount, count);
    } else if (!account.isBagFull()) {
        account.bag.push_back(gain);
    } else {
        // Under `Refuse` this stops before the bag or the mail is touched.
        require(ifFull == IfBagFull::Mail, Error::BagFull);
        sendMail(account, MailKind::BagFull, {}, {{itemId, gain.amount}});
        gain.key = ConfigConstant::ITEM_KEY_MAIL;
    }
    return gain;
}

Gains grant(Account& account, const Rewards& rewards, IfBagFull ifFull) {
    Gains gains;
    for (const Reward& reward : merged(rewards)) {
        if (RewardId::isCurrency(reward.id)) {
            credit(account.*currencyOf(reward.id).balance, reward.count);
            gains.push_back({{}, reward.id, reward.count});
            continue;
        }
        // Three swords take three calls, each with its own key and slot; a stack takes one call
        // with the whole count.
        for (int entries = isEquipment(reward.id) ? reward.count : 1; entries > 0; --entries)
            gains.push_back(grantItem(account, reward.id, reward.count, ifFull));
    }
    return gains;
}

// The first match is enough for currencies and stacks because `grant` has merged them.
int amountOf(const Gains& gains, int id) {
    const auto gain =
        std::find_if(gains.begin(), gains.end(), [id](const auto& item) { return item.id == id; });
    return gain == gains.end() ? 0 : gain->amount;
}

Drop grantDrop(Account& account, int exp, int gold, const Rewards& items) {
    credit(account.gold, gold);
    // The experience is only passed on, for the caller to apply.
    return {exp, gold, grant(account, items)};
}

void write(Message& message, const OwnedItem& item) {
    message.add(item.key, item.id, item.amount);
}

void write(Message& message, const Reward& reward) {
    message.add(reward.id, reward.count);
}

void write(Message& message, const Drop& drop) {
    message.add(drop.exp, drop.gold, drop.items);
}

// A currency is written without a key, unlike in the plain item entry, so the reader must tell by
// the id whether a key follows.
void write(Message& message, const RewardEntries& list) {
    message.add(list.gains.size());
    for (const OwnedItem& gain : list.gains) {
        message.add(gain.id, gain.amount);
        if (!RewardId::isCurrency(gain.id)) message.add(gain.key);
    }
}

}  // namespace server
