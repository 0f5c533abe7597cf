// The bag: wearing, selling, unsealing and composing what is in it, and buying more slots.

#include "data/HeroCosts.h"
#include "server/Feature.h"

namespace server {
namespace {

/// The slot's former piece takes the new one's place in the bag.
void wear(Account& account, Hero& hero, const std::string& key) {
    // The new piece leaves the bag before the old one is put in, so a swap needs no free slot and
    // there is no check for room. Filling an empty slot leaves the bag one piece shorter.
    const OwnedItem piece = account.takeFromBag(key);
    const ItemConfig& kind = itemRow(piece.id);
    require(kind.getType() == ItemType::Equipment, Error::BadRequest);
    require(hero.level >= kind.getWearNeedGrade(), Error::LevelTooLow);
    // On a map, operator[] would create a blank piece for an empty slot, so contains must be asked
    // first, or that blank would land in the bag.
    if (hero.worn.contains(kind.getSubType())) account.bag.push_back(hero.worn[kind.getSubType()]);
    hero.worn[kind.getSubType()] = piece;
}

void equip(Request& request) {
    Account& account = request.account();
    Hero& hero = account.hero(request.readInt());
    const std::string key = request.readString();
    wear(account, hero, key);
    request.reply(hero.id, key);
}

void unequip(Request& request) {
    Account& account = request.account();
    Hero& hero = account.hero(request.readInt());
    const std::string key = request.readString();
    // The client names the piece, not the slot, so the slot is searched by the piece's key.
    const auto slot = std::find_if(hero.worn.begin(), hero.worn.end(),
                                   [&](const auto& worn) { return worn.second.key == key; });
    require(slot != hero.worn.end(), Error::NotFound);
    // Unlike a swap in wear, nothing leaves the bag here, so room has to be checked before the
    // push.
    require(!account.isBagFull(), Error::BagFull);
    // The piece is copied into the bag before the erase, which ends the iterator's life.
    account.bag.push_back(slot->second);
    hero.worn.erase(slot);
    request.reply(hero.id, key);
}

// The hero comes by value: the piece is tried on a copy, replacing whatever that slot held, and
// the real hero stays as it was.
int powerWith(const Account& owner, Hero hero, const OwnedItem& piece) {
    hero.worn[itemRow(piece.id).getSubType()] = piece;
    return bigFightPower(attributesOf(owner, hero));
}

/// The key of the bag's piece that adds most to the hero's power in a slot; empty when none adds any.
std::string bestFor(const Account& account, const Hero& hero, int slot) {
    std::string best;
    // The bar starts at the power with the present gear on, so a piece that merely equals the worn
    // one is not chosen.
    int bestPower = bigFightPower(attributesOf(account, hero));
    for (const OwnedItem& item : account.bag) {
        const ItemConfig& kind = itemRow(item.id);
        const bool fits = kind.getType() == ItemType::Equipment && kind.getSubType() == slot &&
                          kind.getWearNeedGrade() <= hero.level;
        // Pieces that don't fit count as 0. With a bar of 500 and fitting pieces that give 480,
        // 520 and 520, the first 520 wins, since a tie doesn't replace it.
        if (const int power = fits ? powerWith(account, hero, item) : 0; power > bestPower) {
            best = item.key;
            bestPower = power;
        }
    }
    return best;
}

void equipBest(Request& request) {
    using namespace EquipSlot;
    Account& account = request.account();
    Hero& hero = account.hero(request.readInt());
    std::vector<std::string> keys;
    // Each slot is judged with the earlier choices already worn, because wear changes the hero
    // between rounds. Slots with nothing better add no key to the reply.
    for (const int slot : {Weapon, Helmet, Armour, Shoes, Artifact}) {
        if (std::string key = bestFor(account, hero, slot); !key.empty())
            wear(account, hero, keys.emplace_back(std::move(key)));
    }
    request.reply(hero.id, keys);
}

/// A stack is sold whole.
void sell(Request& request) {
    Account& account = request.account();
    const OwnedItem item = account.takeFromBag(request.readString());
    const ItemConfig& kind = itemRow(item.id);
    const int before = account.gold;
    // Only a stack's amount is a count: 30 pieces at 50 bring 1500. For an artifact, unseal
    // compares the same field with a level, so multiplying by it would be wrong. The 64-bit factor
    // keeps the product from overflowing an int.
    credit(account.gold,
           int64_t{kind.getSellMoney()} * (kind.getType() == ItemType::Stack ? item.amount : 1));
    // The measured rise in gold is reported, not the computed price, so the client sees what was
    // really added.
    request.reply(item.key, account.gold - before);
}

void buySlots(Request& request) {
    Account& account = request.account();
    // The number read is the bag's whole new size, not the slots to add: from 40, a request for 45
    // buys five.
    const int total = request.readInt();
    require(total > account.bagSize, Error::AlreadyOwned);
    require(total <= ConfigUtils::getConfigConstantValue(Constant::BagCapacity), Error::BadRequest);
    // The price depends on the old size, so it must be worked out before bagSize changes.
    const HeroCosts::BagPrice price = HeroCosts::ofBagSlots(account.bagSize, total);
    spend(account, RewardId::Gold, price.gold);
    spend(account, RewardId::Yuanbao, price.yuanbao);
    account.bagSize = total;
    request.reply(total, price.gold, price.yuanbao);
}

void unseal(Request& request) {
    Account& account = request.account();
    const std::string key = request.readString();
    OwnedItem& artifact = account.item(key);
    require(itemRow(artifact.id).getSubType() == EquipSlot::Artifact && !artifact.unsealed,
            Error::NotAllowed);
    require(artifact.amount >= HeroCosts::kUnsealLevel, Error::LevelTooLow);
    artifact.unsealed = true;
    spend(account, RewardId::Gold, HeroCosts::kUnsealGold);
    request.reply(spend(account, Item::SpiritStone, HeroCosts::kUnsealStones), HeroCosts::kUnsealGold, key);
}

/// A fusion makes one artifact of any kind; any other recipe is applied as often as the bag allows.
void compose(Request& request) {
    Account& account = request.account();
    const ExchangeConfig& recipe = row(tables().getAllExchangeAttrDictionary(), request.readInt());
    const bool isFusion = recipe.getId() == HeroCosts::kFusionRecipe;
    const Rewards inputs = parseRewards(recipe.getConsume());
    const Reward output = parseRewards(recipe.getOutput()).at(0);
    // Equipment is made one at a time. Anything else starts without a limit and is narrowed by
    // each input: 17 and 9 pieces at 5 and 2 per round allow 3 and 4 rounds, so 3 are made.
    int times = ConfigUtils::isEquipItem(output.id) ? 1 : std::numeric_limits<int>::max();
    for (const Reward& input : inputs) times = std::min(times, account.countOf(input.id) / input.count);
    // One input that is short by a single piece brings the count to 0.
    require(times > 0, Error::NotEnoughItems);

    Gains used;
    // Inputs go before the output is granted, so slots they free are there for it.
    for (const Reward& input : inputs) used.push_back(spend(account, input.id, int64_t{input.count} * times));
    const int madeId = isFusion ? world().random().pick(equipmentOf(Quality::Artifact)) : output.id;
    request.reply(used, grantItem(account, madeId, output.count * times, IfBagFull::Refuse));
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::Equip, equip);
    routes.on(Msg::Unequip, unequip);
    routes.on(Msg::EquipBest, equipBest);
    routes.on(Msg::SellItem, sell);
    routes.on(Msg::BuyBagSlots, buySlots);
    routes.on(Msg::UnsealArtifact, unseal);
    routes.on(Msg::Compose, compose);
});

}  // namespace
}  // namespace server
