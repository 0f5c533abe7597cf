/*
 * Holds the readers that several message files share, and the wrapping of records into results.
 * Each reader consumes exactly its own values from the body and leaves it at the next field, so
 * readers can be chained in a layout. Where a value decides what follows, such as a reward's id,
 * it is read first and the rest depends on it. The item parsers at the end differ in which values
 * their message carries.
 */
#include "message/Layout.h"

#include "data/ConfigUtils.h"
#include "message/ServerMessageUtils.h"
#include "message/TaskMessages.h"

namespace tarno {
namespace layout {

// `reply` passes a temporary reference, so the record outlives that call only if the result holds
// it.
ResponseResult* success(Ref* record) {
    ResponseResult* result = ResponseResult::create();
    result->setResult(record);
    return result;
}

ResponseResult* failure(int status) {
    ResponseResult* result = ResponseResult::create();
    result->setErrorMsg(ConfigUtils::getErrorInfo(status));
    return result;
}

ResponseResult* numberReply(IMessageData& body) {
    return statusReply<KavInteger>(body, &KavInteger::setValue);
}

RefPtr<NormalItem> makeStack(int id, int count, const std::string& key) {
    auto stack = makeRef<NormalItem>();
    stack->setId(id);
    stack->setNum(count);
    stack->setKey(key);
    return stack;
}

// Key and id are read into locals first because C++ does not fix the order in which arguments are
// evaluated; only one read may stay inside the call.
RefPtr<NormalItem> readStack(IMessageData& body) {
    const std::string key = body.getString();
    const int id = body.getInt();
    return makeStack(id, body.getInt(), key);
}

RefPtr<Item> readClaimedReward(IMessageData& body) {
    const int id = body.getInt();
    const int amount = body.getInt();
    // Only ids above `Stamina` have a key on the wire. Reading one for a currency would eat into
    // the next field.
    return ServerMessageUtils::makeReward(id, amount, id > RewardId::Stamina ? body.getString() : "");
}

// Currencies go into their own totals and anything else becomes an item. A currency listed twice
// keeps the later amount, not the sum.
void readRewardList(IMessageData& body, RewardList& rewards) {
    constexpr int kEmptyEntry = -1;
    RefVector<Item> items;
    repeat(body, [&] {
        const int flag = body.getInt();
        const int amount = body.getInt();
        switch (flag) {
            // An empty entry still has an amount, which is read above, but no key.
            case kEmptyEntry: break;
            case RewardId::Gold: rewards.setGold(amount); break;
            case RewardId::Yuanbao: rewards.setYuanBao(amount); break;
            case RewardId::Prestige: rewards.setShengWang(amount); break;
            case RewardId::Stamina: rewards.setTiLi(amount); break;
            default: items.push_back(ServerMessageUtils::makeReward(flag, amount, body.getString()));
        }
    });
    rewards.setDropItemArr(std::move(items));
}

RefPtr<DropInfo> readDrop(IMessageData& body) {
    using R = DropInfo;
    return read<R>(body, &R::setExp, &R::setGold,
                   list(&R::setDropItemNum, &R::setDropItemArr, ServerMessageParser::parserItem));
}

// Sets both the current and the old level, so a hero just read shows no level gain.
void readLevel(IMessageData& body, HeroInfo& hero) {
    hero.level = body.getInt();
    hero.setOldHeroGrade(hero.level);
}

RefPtr<HeroInfo> readHero(IMessageData& body) {
    using R = HeroInfo;
    return read<R>(body, &R::setHeroId, &R::setExp, readLevel, &R::setSkillId);
}

IdDictionary<EquipItem> readEquipment(IMessageData& body, ItemReader readItem) {
    IdDictionary<EquipItem> worn;
    for (Item* item : readList(body, readItem)) {
        // Items that are not equipment are dropped here, since only a piece of equipment has a
        // slot.
        if (auto* piece = dynamic_cast<EquipItem*>(item)) worn.set(HeroInfo::slotOf(piece), piece);
    }
    return worn;
}

void readPlayer(IMessageData& body, PlayerBean& player) {
    using R = PlayerBean;
    readInto(body, player, &R::setUserId, &R::setRoleType, &R::setName, &R::setGrade);
    // The level is not on the wire; every player read this way gets 1.
    player.setVipLevel(1);
}

}  // namespace layout

using namespace layout;

RefPtr<Item> ServerMessageParser::parserItem(IMessageData& body) {
    const std::string key = body.getString();
    const int id = body.getInt();
    // The table row serves the log only; without one, the number below is still read, which keeps
    // the body in step.
    if (const ItemConfig* row = ConfigUtils::getItemConfigById(id)) MyLog::d("getType: %d", row->getType());
    return Item::createById(id, body.getInt(), key);
}

RefPtr<Item> ServerMessageParser::loginParserItem(IMessageData& body) {
    RefPtr<Item> item = parserItem(body);
    // Here an artifact has two numbers, and the one just read was its unsealed flag.
    if (auto* artifact = dynamic_cast<FaBaoItem*>(item.get())) {
        // For an artifact, the numbers 1 and 7 give unsealed and a value of 7; other items have
        // only the first number.
        artifact->setIsJieFeng(artifact->getValue() != 0);
        artifact->setValue(body.getInt());
    }
    return item;
}

RefPtr<Item> ServerMessageParser::parserLookPlayerItem(IMessageData& body) {
    const int id = body.getInt();
    // This layout has no key, just an id and a number.
    return Item::createById(id, body.getInt());
}

RefVector<TaskInfoBean> ServerMessageParser::parseTaskList(IMessageData& body) {
    using R = TaskInfoBean;
    RefVector<R> tasks = readList(body, record<R>(&R::setTaskId, &R::setTaskState));
    // Claimed tasks are removed after the whole list has been read, so that the body stays in
    // step.
    std::erase_if(tasks, [](const R* task) { return task->getTaskState() == R::kClaimed; });
    return tasks;
}

}  // namespace tarno
