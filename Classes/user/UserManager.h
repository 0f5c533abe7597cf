#pragma once

#include "net/ResponseResult.h"
#include "user/UserInfo.h"

namespace tarno {

/// Hears of changes to the player's state.
class OnUserListener {
public:
    /// A currency, a counter or the nickname changed, or items were gained or sold.
    virtual void onUserInfoChange(UserInfo*) {}
    /// The count of a stack was set.
    virtual void onItemNumChange(UserInfo*) {}
    /// A message has been parsed and the screens have seen it; the user is null before sign-in.
    virtual void onFunctionComplete(UserInfo*, ResponseResult*) {}

protected:
    ~OnUserListener() = default;
};

/// Owns the signed-in player's state; every change goes through it.
class UserManager {
public:
    /// Takes a gain for the analytics: its reason, the coin, the amount and the new total.
    using GainReporter =
        std::function<void(const std::string& reason, const std::string& coin, int gain, int total)>;

    static UserManager* getInstance();

    /// Null before sign-in.
    UserInfo* getUserInfo() const { return userInfo_; }
    /// When another player signs in, the chat history is dropped.
    void setUserInfo(UserInfo* userInfo);
    /// The signed-in player, or a blank one before sign-in; it always has a role.
    UserInfo& player() const;
    void setGainReporter(GainReporter reporter) { reportGain_ = std::move(reporter); }

    /// The listener is called for as long as the result is held.
    Subscription addUserListener(OnUserListener* listener) { return listeners_.subscribe(listener); }
    void removeUserListener(OnUserListener* listener) { listeners_.remove(listener); }
    bool isContain(const OnUserListener* listener) const { return listeners_.contains(listener); }
    void sendUserInfoChangeMessage();
    void sendItemChangeMessage();
    void receiveMsg(ResponseResult* result);

    // Each of these announces itself with `onUserInfoChange`. Only gold and yuanbao stop at 0.
    void goldChange(int delta);
    void yuanbaoChange(int delta);
    void tiliChange(int delta);
    void shengWangChange(int delta);
    void shengWangBiChange(int delta);
    void daliyTaskCanLinQuNumChange(int delta);
    void changeUserNick(const std::string& nick);

    /// Merges a stack into the bag's stack of the same id, and appends anything else; no notice.
    void addItemToBackpack(Item* item);
    /// Adds one item and announces it.
    void RongHeItem(Item* item);
    /// Adds the items up to the first null and announces them once.
    void addItems(const RefVector<Item>& items);
    /// Changes the first stack of an id, which leaves the bag when used up; false when there is none. No
    /// notice.
    bool itemNumChange(int itemId, int delta);
    void setNormalItemNum(int itemId, int num);
    /// Finds the stack by key, and adds this one when the bag has none.
    void setNormalItemNum(NormalItem* stack, int num);
    int getNormalItemNum(int itemId) const;
    int getEquipItemNum(int itemId) const;
    bool removeItemByKey(const std::string& key);
    bool removeItem(const Item* item) { return item && removeItemByKey(item->getKey()); }
    void sellItem(const std::string& key);
    /// Looks in the bag, then at what the heroes and the role wear.
    Item* getItemByKey(const std::string& key) const;

    /// Moves a piece from the bag to its slot, and the slot's former piece to the bag.
    void addWeaponForHero(HeroInfo* hero, Item* item);
    /// Moves a piece from its slot to the bag; nothing changes when the hero does not wear it.
    void removeWeaponForHero(HeroInfo* hero, Item* item);
    /// Appends a piece that was taken off and sorts the bag by creation order.
    void addXieZhaiItemTobackpack(Item* item);

    void addHero(HeroInfo* hero);
    void removeHero(int heroId);
    void LianHuaHeroById(int heroId) { removeHero(heroId); }
    void addTeamMember(int heroId, int station) { player().getUserPos().set(station, heroId); }
    void changeTeamMember(Formation formation) { player().setUserPos(std::move(formation)); }
    Formation copyUserPos() const { return player().getUserPos(); }

    void refreshTaskList(RefVector<TaskInfoBean> tasks) { player().setTaskList(std::move(tasks)); }
    /// Takes the first claimable task out of the list; null when there is none.
    TaskInfoBean* findFirstCompleteTask();
    void taskAwardLinQu(const TaskAwardBean* award);
    void addNewMail(mailInfo* mail) { player().getUserMails().emplace_back(mail); }
    /// Raises the hero's skill by one level and takes the item that this costs.
    void skillUpgrade(HeroInfo* hero);

    // These have no effect: formations are replaced whole, and pieces are moved by record.
    void exchangeTeamMember(int, int) {}
    void exchangeHeroToTeam(int, int) {}
    void removeTeamMember(int) {}
    void addWeaponForHero(int, const char*) {}
    void removeWeaponForHero(int, const char*) {}

private:
    void change(int (UserInfo::*get)() const, void (UserInfo::*set)(int), int delta, int floor = INT_MIN);
    NormalItem* findStack(int itemId) const;
    void removeFromBag(const Item* item);
    void reportTaskGain(const std::string& coin, int gain, int total) const;

    ListenerList<OnUserListener> listeners_;
    RefPtr<UserInfo> userInfo_;
    mutable RefPtr<UserInfo> blank_;
    GainReporter reportGain_;
};

}  // namespace tarno
