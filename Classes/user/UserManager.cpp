/*
 * Holds the signed-in player's state in memory and tells listeners when it changes. Changes reach
 * that state through player(), which supplies a blank player before sign-in, so code here need not
 * test for null. Numbers run through change(), which limits and announces them. Bag edits rest on
 * findStack, findInBag and removeFromBag, which are silent, so a public method can make several
 * edits and then send one notice. An id names a kind of item and finds its first entry; a key
 * finds one particular item.
 */
#include "user/UserManager.h"

#include "data/ConfigUtils.h"
#include "data/DataEyeConstant.h"
#include "engine/core/Log.h"
#include "user/AppUtils.h"
#include "user/userChatInfoManager.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

// User ids repeat from server to server, so the channel's id counts too.
bool isSamePlayer(const UserInfo& a, const UserInfo& b) {
    // The role can still be unset on a user that player() has not completed, so it is tested
    // before it is asked for the id.
    const auto channelId = [](const UserInfo& user) {
        return user.getRoleInfo() ? user.getRoleInfo()->getFeskid() : "";
    };
    return a.getUserId() == b.getUserId() && channelId(a) == channelId(b);
}

// Walks the slots because only the key is known. The hero must not be null; the piece returned
// still belongs to its slot.
Item* findWorn(const HeroInfo* hero, const std::string& key) {
    for (const auto& [slot, piece] : hero->getEquipDic()) {
        if (piece->getKey() == key) return piece;
    }
    return nullptr;
}

// Takes the first entry with the key. The pointer is borrowed from the bag, so removal has to go
// through removeFromBag if it is to be used afterwards.
Item* findInBag(const RefVector<Item>& bag, const std::string& key) {
    const auto found =
        std::find_if(bag.begin(), bag.end(), [&](const Item* item) { return item->getKey() == key; });
    return found == bag.end() ? nullptr : found->get();
}

// Null means that the item is no soul, and taskAwardLinQu then reports nothing for it.
const char* soulCoin(int itemId) {
    switch (itemId) {
        case Item::WhiteSoul: return DataEyeConstant::COIN_HUN_BAI;
        case Item::GreenSoul: return DataEyeConstant::COIN_HUN_LV;
        case Item::BlueSoul: return DataEyeConstant::COIN_HUN_LAN;
        case Item::PurpleSoul: return DataEyeConstant::COIN_HUN_ZI;
        default: return nullptr;
    }
}

}  // namespace

UserManager* UserManager::getInstance() {
    // Never destroyed, so that screens can leave it in any order at exit.
    static auto* manager = new UserManager;
    return manager;
}

void UserManager::setUserInfo(UserInfo* userInfo) {
    if (userInfo == userInfo_) return;
    // Signing out (null) drops the chat as well. A fresh object for the same player, with equal
    // user and channel ids, keeps it.
    if (userInfo_ && !(userInfo && isSamePlayer(*userInfo_, *userInfo)))
        userChatInfoManager::deleteInstance();
    // Screens on their way out may still be looking at the former player.
    if (userInfo_) userInfo_->keepForFrame();
    userInfo_ = userInfo;
    // What was changed on the blank player is not carried over to the one who signs in. After a
    // sign-out player() makes a new blank.
    blank_ = nullptr;
}

// Fills gaps on demand, which is why blank_ is mutable. The role is added here too, so callers
// such as changeUserNick can follow getRoleInfo() unchecked. Don't hold the reference across
// setUserInfo, which may replace the object behind it.
UserInfo& UserManager::player() const {
    if (!userInfo_ && !blank_) blank_ = makeRef<UserInfo>();
    UserInfo& user = userInfo_ ? *userInfo_ : *blank_;
    if (!user.getRoleInfo()) user.setRoleInfo(makeRef<RoleInfo>());
    return user;
}

void UserManager::sendUserInfoChangeMessage() {
    listeners_.notify(&OnUserListener::onUserInfoChange, &player());
}

void UserManager::sendItemChangeMessage() {
    listeners_.notify(&OnUserListener::onItemNumChange, &player());
}

// Passes getUserInfo() and not player(), so unlike the two notices above this one can hand
// listeners a null user.
void UserManager::receiveMsg(ResponseResult* result) {
    listeners_.notify(&OnUserListener::onFunctionComplete, getUserInfo(), result);
}

// The sum is made in 64 bits, so a large delta cannot overflow before clampToInt brings it back
// into range; the floor comes last. With 50 held and a delta of -80 the sum is -30: gold, with a
// floor of 0, ends at 0, while tili, with the default floor, ends at -30. A delta of 0 is
// announced too.
void UserManager::change(int (UserInfo::*get)() const, void (UserInfo::*set)(int), int delta, int floor) {
    UserInfo& user = player();
    (user.*set)(std::max(clampToInt(int64_t{(user.*get)()} + delta), floor));
    sendUserInfoChangeMessage();
}

void UserManager::goldChange(int delta) {
    change(&UserInfo::getGold, &UserInfo::setGold, delta, 0);
}

void UserManager::yuanbaoChange(int delta) {
    change(&UserInfo::getYuanbao, &UserInfo::setYuanbao, delta, 0);
}

void UserManager::tiliChange(int delta) {
    change(&UserInfo::getTili, &UserInfo::setTili, delta);
}

void UserManager::shengWangChange(int delta) {
    change(&UserInfo::getShengwanZhi, &UserInfo::setShengwanZhi, delta);
}

void UserManager::shengWangBiChange(int delta) {
    change(&UserInfo::getshengwanBi, &UserInfo::setshengwanBi, delta);
}

void UserManager::daliyTaskCanLinQuNumChange(int delta) {
    change(&UserInfo::getDaliyTaskCanLinQuNum, &UserInfo::setDaliyTaskCanLinQuNum, delta);
}

void UserManager::changeUserNick(const std::string& nick) {
    player().getRoleInfo()->setUserNick(nick);
    sendUserInfoChangeMessage();
}

void UserManager::addItemToBackpack(Item* item) {
    if (!item || item->getKey() == ConfigConstant::ITEM_KEY_MAIL) return;
    RefVector<Item>& bag = player().getUserItem();
    item->setPositionOrder(Item::kDefaultPosition);
    // Numbered one above the bag's last entry: 8 after a 7, and 1 in an empty bag.
    item->setCreateOrder(bag.empty() ? 1 : bag.back()->getCreateOrder() + 1);
    const auto* stack = dynamic_cast<NormalItem*>(item);
    // Equipment is ruled out first, so two pieces of one id stay separate entries. For the rest
    // itemNumChange both looks for a stack and adds to it: 3 held and 5 gained make 8, and the
    // passed object is not stored. When it returns false there was no stack, and this object
    // becomes the stack below.
    if (stack && !ConfigUtils::isEquipItem(item->getId()) && itemNumChange(item->getId(), stack->getNum()))
        return;
    bag.emplace_back(item);
}

void UserManager::RongHeItem(Item* item) {
    addItemToBackpack(item);
    // Goes out even when addItemToBackpack turned the item away.
    sendUserInfoChangeMessage();
}

void UserManager::addItems(const RefVector<Item>& items) {
    for (Item* item : items) {
        if (!item) break;
        addItemToBackpack(item);
    }
    sendUserInfoChangeMessage();
}

// The first entry with the id decides. If that is not a NormalItem the result is null, and later
// entries are not tried.
NormalItem* UserManager::findStack(int itemId) const {
    for (Item* item : player().getUserItem()) {
        if (item->getId() == itemId) return dynamic_cast<NormalItem*>(item);
    }
    return nullptr;
}

void UserManager::removeFromBag(const Item* item) {
    // Callers and their popups go on using an item that they have just removed.
    item->keepForFrame();
    // Compares addresses, so another entry with the same id or key stays. The item has to be kept
    // before this line, as the bag may hold the last reference to it.
    std::erase_if(player().getUserItem(), [&](const Item* other) { return other == item; });
}

// True means that a stack was found, even if it is now gone: 3 with a delta of -5 gives -2, and
// the stack leaves the bag.
bool UserManager::itemNumChange(int itemId, int delta) {
    NormalItem* stack = findStack(itemId);
    if (!stack) return false;
    stack->setNum(clampToInt(int64_t{stack->getNum()} + delta));
    if (stack->getNum() <= 0) removeFromBag(stack);
    return true;
}

void UserManager::setNormalItemNum(int itemId, int num) {
    NormalItem* stack = findStack(itemId);
    // Without a stack there is nothing to set and no notice; the overload below adds one instead.
    if (!stack) return logging::info("not find the NormalItem");
    if (num > 0) {
        stack->setNum(num);
    } else {
        removeFromBag(stack);
    }
    sendItemChangeMessage();
}

// The bag's entry may be a different object with the same key. In that case the entry gets the
// number and the passed stack stays unchanged. The stack may be null only when num is 0 or less.
// The notice is sent in all three cases.
void UserManager::setNormalItemNum(NormalItem* stack, int num) {
    if (num <= 0) {
        removeItem(stack);
    } else if (auto* held = dynamic_cast<NormalItem*>(findInBag(player().getUserItem(), stack->getKey()))) {
        held->setNum(num);
    } else {
        stack->setNum(num);
        player().getUserItem().emplace_back(stack);
    }
    sendItemChangeMessage();
}

int UserManager::getNormalItemNum(int itemId) const {
    const NormalItem* stack = findStack(itemId);
    return stack ? stack->getNum() : 0;
}

// Counts entries, not amounts: three pieces of one id give 3. Worn pieces are not in the bag and
// don't count.
int UserManager::getEquipItemNum(int itemId) const {
    const RefVector<Item>& bag = player().getUserItem();
    return static_cast<int>(
        std::count_if(bag.begin(), bag.end(), [&](const Item* item) { return item->getId() == itemId; }));
}

// Takes out the whole entry, whatever its number, and sends no notice.
bool UserManager::removeItemByKey(const std::string& key) {
    const Item* item = findInBag(player().getUserItem(), key);
    if (item) removeFromBag(item);
    return item != nullptr;
}

// Takes the item out and announces it; the price is not credited here.
void UserManager::sellItem(const std::string& key) {
    if (removeItemByKey(key)) {
        sendUserInfoChangeMessage();
    } else {
        MyLog::d("sell item error not item %s", key);
    }
}

Item* UserManager::getItemByKey(const std::string& key) const {
    if (Item* item = findInBag(player().getUserItem(), key)) return item;
    for (const auto& [id, hero] : player().getUserHeros()) {
        if (Item* piece = findWorn(hero, key)) return piece;
    }
    return findWorn(player().getRoleInfo(), key);
}

// Each piece is put in its new place before it leaves the old one, so neither is ever without a
// holder. No notice is sent.
void UserManager::addWeaponForHero(HeroInfo* hero, Item* item) {
    auto* piece = dynamic_cast<EquipItem*>(item);
    if (!hero || !piece) return;
    const int slot = HeroInfo::slotOf(piece);
    EquipItem* former = hero->getEquipDic().get(slot);
    if (former == piece) return;
    if (former) {
        // Has to run before the new piece's position is reset: if that piece stood at 4, the
        // former one now takes 4.
        former->setPositionOrder(piece->getPositionOrder());
        addXieZhaiItemTobackpack(former);
    }
    piece->setPositionOrder(Item::kDefaultPosition);
    hero->getEquipDic().set(slot, piece);
    removeItem(piece);
}

void UserManager::removeWeaponForHero(HeroInfo* hero, Item* item) {
    if (!hero || !item) return;
    const int slot = HeroInfo::slotOf(item);
    EquipItem* worn = hero->getEquipDic().get(slot);
    // Matched by key, so another object for the same piece will do. What moves to the bag is the
    // worn object.
    if (!worn || worn->getKey() != item->getKey()) return logging::error("the remove weapon  doesn't exist");
    // Goes into the bag before the slot is erased, because `worn` is only borrowed from the slot.
    player().getUserItem().emplace_back(worn);
    hero->getEquipDic().erase(slot);
}

void UserManager::addXieZhaiItemTobackpack(Item* item) {
    RefVector<Item>& bag = player().getUserItem();
    bag.emplace_back(item);
    // Stable, so entries with equal creation order keep their places, with the new one last among
    // them.
    std::stable_sort(bag.begin(), bag.end(), AppUtils::sortItemByCreateOrder);
}

void UserManager::addHero(HeroInfo* hero) {
    if (hero) player().getUserHeros().set(hero->getHeroId(), hero);
}

// What the hero wears is not put in the bag; take it off first if it is to stay. An unknown id is
// passed over.
void UserManager::removeHero(int heroId) {
    if (const HeroInfo* hero = player().getUserHeros().get(heroId)) hero->keepForFrame();
    player().getUserHeros().erase(heroId);
}

TaskInfoBean* UserManager::findFirstCompleteTask() {
    RefVector<TaskInfoBean>& tasks = player().getTaskList();
    const auto found = std::find_if(tasks.begin(), tasks.end(), [](const TaskInfoBean* task) {
        return task->getTaskState() == TaskInfoBean::kClaimable;
    });
    if (found == tasks.end()) return nullptr;
    TaskInfoBean* task = *found;
    // The list may hold the last reference, so the task is kept before it is erased and the caller
    // can still read it. Repeated calls hand out the claimable tasks in list order.
    task->keepForFrame();
    tasks.erase(found);
    return task;
}

void UserManager::reportTaskGain(const std::string& coin, int gain, int total) const {
    // The reporter is optional, and calling an empty std::function would throw.
    if (reportGain_) reportGain_(DataEyeConstant::REASON_TASK_REWARD, coin, gain, total);
}

// Applies the award first and reports afterwards, because a report carries the new total: 100 gold
// and an award of 30 report a gain of 30 and a total of 130. Listeners are notified five times,
// the first time with only the gold added, so they must cope with a partly applied award.
void UserManager::taskAwardLinQu(const TaskAwardBean* award) {
    goldChange(award->getMoney());
    shengWangBiChange(award->getShengWangBi());
    shengWangChange(award->getShengWang());
    reportTaskGain(DataEyeConstant::COIN_USER_GOLD, award->getMoney(), player().getGold());
    reportTaskGain(DataEyeConstant::COIN_USER_SHENGWANGBI, award->getShengWangBi(), player().getshengwanBi());
    player().getRoleInfo()->upgradeHero(award->getExp());
    addItems(award->getItemArray());
    for (const Item* item : award->getItemArray()) {
        const auto* souls = dynamic_cast<const NormalItem*>(item);
        if (const char* coin = souls ? soulCoin(souls->getId()) : nullptr) {
            // Read after addItems has merged the stacks: 4 souls held and 2 gained report 2 and 6.
            reportTaskGain(coin, souls->getNum(), getNormalItemNum(souls->getId()));
        }
    }
    sendUserInfoChangeMessage();
}

void UserManager::skillUpgrade(HeroInfo* hero) {
    const SkillConfig* skill = ConfigUtils::getSkillConfigById(hero->getSkillId());
    // A level-up id of 0 marks the last level. Nothing changes then, and no notice is sent.
    if (!skill || skill->getLevUpId() == 0) return;
    hero->setSkillId(skill->getLevUpId());
    // The cost is looked up by the level being left; `skill` still points to that record although
    // the hero already has the next id.
    if (const PropUser* cost = ConfigUtils::getPropUserForSkillLevelUp(skill))
        itemNumChange(cost->getItemId(), -cost->getNum());
    sendItemChangeMessage();
}

}  // namespace tarno
