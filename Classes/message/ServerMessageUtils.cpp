/*
 * Classifies message ids and reward ids by fixed rules, and converts between a reward's id with
 * amount and the `Item` that stands for it.
 */
#include "message/ServerMessageUtils.h"

#include "message/Layout.h"

namespace tarno {

bool ServerMessageUtils::isActionLegal(Msg id) {
    switch (id) {
        case Msg::Register:
        case Msg::PasswordLogin:
        case Msg::CreateRole:
        case Msg::EditFormation:
        case Msg::UpgradeSkill:
        case Msg::Equip:
        case Msg::Unequip:
        case Msg::SellItem:
        case Msg::BuyBagSlots:
        case Msg::CampaignStars:
        case Msg::CampaignBattle:
        case Msg::FightReport:
        case Msg::Exchange:
        case Msg::ItemAdded: return true;
        default: return false;
    }
}

RefPtr<Item> ServerMessageUtils::makeReward(int id, int amount, const std::string& key) {
    if (itemFlagIsMapItem(id)) {
        // A null from the item table falls through to the plain stack below, so an id without a
        // row still keeps its amount.
        if (Item* item = Item::createById(id, amount, key)) return item;
    }
    return layout::makeStack(id, amount, key);
}

// Null, or an item of neither class, fails both casts and gives 0.
int ServerMessageUtils::amountOf(const Item* item) {
    if (const auto* stack = dynamic_cast<const NormalItem*>(item)) return stack->getNum();
    const auto* piece = dynamic_cast<const EquipItem*>(item);
    return piece ? piece->getValue() : 0;
}

}  // namespace tarno
