// Registering, signing in and creating the role.

#include "server/Feature.h"
#include "server/account/Enrolment.h"
#include "server/features/OnlineReward.h"

namespace server {
namespace {

/// Arena fights bought today, which the VIP allowance counts: the game sells none.
constexpr int kArenaFightsBought = 0;

/// The item entry of the sign-in reply, in which an artifact also says whether it is unsealed.
void addItem(Message& reply, const OwnedItem& item) {
    // Only an artifact among the equipment gets the additional field, so entries differ in length
    // and a reader has to know the item's kind before it can find the next entry.
    const ItemConfig& kind = itemRow(item.id);
    reply.add(item.key, item.id);
    if (kind.getType() == ItemType::Equipment && kind.getSubType() == EquipSlot::Artifact)
        reply.add(int{item.unsealed});
    reply.add(item.amount);
}

// The number of pieces goes first, since nothing marks the end of the entries. The slot itself is
// not written.
void addWorn(Message& reply, const Hero& hero) {
    reply.add(hero.worn.size());
    for (const auto& [slot, piece] : hero.worn) addItem(reply, piece);
}

// The role comes first with its own set of fields, and the other heroes follow in a shorter form.
// The count of those is the size of the map less one, which holds only while the role is in it
// under kRole: three entries give a count of 2.
void addHeroes(Message& reply, const Account& account) {
    const Hero& role = account.role();
    reply.add(account.nickname, role.exp, role.level, account.bagSize, account.roleKind, role.skillId);
    addWorn(reply, role);
    reply.add(account.heroes.size() - 1);
    for (const auto& [heroId, hero] : account.heroes) {
        if (heroId != kRole) addWorn(reply.add(heroId, hero.exp, hero.level, hero.skillId), hero);
    }
    reply.add(account.formation);
}

void addMissions(Message& reply, const Account& account) {
    const auto missions = openMissions(account);
    reply.add(missions.size());
    // A mission without an entry in triesToday is written with 0 tries. The account is const here,
    // so the lookup must not insert one.
    for (const auto& [missionId, stars] : missions)
        reply.add(missionId, stars,
                  account.triesToday.contains(missionId) ? account.triesToday.at(missionId) : 0);
}

// Both ways of signing in end here. An account that is still online is signed out first, so that
// SignedOut and SignedIn alternate: without that, the stamina feature would count the time since
// the last sign-in as rest and pay for it.
void admit(Request& request, Account& account) {
    if (world().isOnline(account.id)) announce(account, Event::SignedOut);
    // Comes before the reply, which carries the day's counts of stamina purchases and mission
    // tries.
    account.catchUpWithDay();
    announce(account, Event::SignedIn);
    request.signIn(account);

    // Written after SignedIn has been announced, because handlers of that event may change what is
    // sent, such as the stamina credited for resting.
    Message& reply = request.reply(account.id, account.vipLevel, account.staminaBoughtToday,
                                   kArenaFightsBought, channelUserId(account));
    addHeroes(reply, account);
    reply.add(account.bag.size());
    for (const OwnedItem& item : account.bag) addItem(reply, item);
    addMissions(reply, account);
    reply.add(account.tasks, account.guides);
    reply.add(account.gold, account.yuanbao, account.stamina, account.prestige, account.prestigeCoins);
    const OnlineRewardState online = onlineRewardState(account);
    reply.add(online.step, Millis{online.wait});
}

void registerAccount(Request& request) {
    const std::string name = request.readString();
    const std::string password = request.readString();
    require(request.readString() == password, Error::WrongPassword);
    registerUser(name, password);
}

void signInByPassword(Request& request) {
    const std::string name = request.readString();
    // The name is read in a statement of its own because C++ leaves the order of evaluating
    // arguments open, and the strings must be taken in the order they were sent.
    admit(request, authenticate(name, request.readString()));
}

void signInByCode(Request& request) {
    request.readInt();  // The login type: the practice server has one channel.
    admit(request, accountOfCode(request.readString()));
}

void nameRole(Request& request) {
    Account& account = request.account();
    const std::string nickname = request.readString();
    createRole(account, nickname, request.readInt());
    request.reply(account.nickname, account.roleKind, account.tasks);
}

// Handlers that take the account from the request need a signed-in player and are registered with
// on; the first three find or make the account themselves.
const Feature kFeature([](Routes& routes) {
    routes.beforeSignIn(Msg::Register, registerAccount);
    routes.beforeSignIn(Msg::PasswordLogin, signInByPassword);
    routes.beforeSignIn(Msg::ChannelLogin, signInByCode);
    routes.on(Msg::CreateRole, nameRole);
});

}  // namespace
}  // namespace server
