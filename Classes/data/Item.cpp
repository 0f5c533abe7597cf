/*
 * Turns an item id into an object: the type and subtype in the table row pick the class, and the
 * id and key are set only once an object exists.
 */
#include "data/Item.h"

#include "data/ConfigUtils.h"

namespace tarno {
namespace {

Item* createOfKind(const ItemConfig& config, int amount) {
    if (config.getType() == ItemType::Stack) {
        NormalItem* stack = NormalItem::create();
        stack->setNum(amount);
        return stack;
    }
    // Any type but 1 and 2 ends as null.
    if (config.getType() != ItemType::Equipment) return nullptr;
    EquipItem* piece = config.getSubType() == EquipSlot::Artifact ? FaBaoItem::create() : EquipItem::create();
    piece->setValue(amount);
    return piece;
}

}  // namespace

Item* Item::createById(int id, int amount, std::string key) {
    const ItemConfig* config = ConfigUtils::getItemConfigById(id);
    Item* item = config ? createOfKind(*config, amount) : nullptr;
    if (!item) return nullptr;
    item->setId(id);
    item->setKey(std::move(key));
    return item;
}

}  // namespace tarno
