// Friend requests, the friend list, gifts of stamina and duels.

#include "server/account/Battle.h"
#include "server/features/OtherPlayers.h"

namespace server {
namespace {

// Befriending takes a request and an answer: `ask` leaves the sender's id among the other player's
// applicants, and `decide` takes it out again and lets `answer` settle the matter. A friendship is
// kept twice, once in each account's friend set, so adding and parting change both. The asker
// hears the answer by mail, and a gift of stamina travels the same way. The two lists are built
// from the world's players by `playersOf`.
constexpr size_t kMostFriends = 50;
constexpr int kGiftStamina = 5;
/// A computer-run player declines someone who is further below than this.
constexpr int kWidestLevelGap = 20;
constexpr const char* kGivenTo = "friends.givenTo";

void addFriend(int userId, int friendId) {
    Account& account = world().edit(userId);
    account.applicants.erase(friendId);
    account.friends.insert(friendId);
    // Checked after the insert, so an id that was already in the set does not count twice: the
    // 50th friend passes and a 51st is refused.
    require(account.friends.size() <= kMostFriends, SocialError::TooManyFriends);
}

void mailTo(int userId, MailKind kind, const Account& about, Rewards rewards = {}) {
    sendMail(world().edit(userId), kind, about.nickname, std::move(rewards), &about);
}

// Runs `addFriend` for both accounts, so a full list on either side refuses the friendship.
void answer(const Account& asked, const Account& asker, bool accepted) {
    if (accepted) {
        addFriend(asked.id, asker.id);
        addFriend(asker.id, asked.id);
    }
    mailTo(asker.id, accepted ? MailKind::FriendAccepted : MailKind::FriendDeclined, asked);
}

void ask(Request& request) {
    const Account& other = readOtherPlayer(request);
    const Account& account = request.account();
    require(!account.friends.contains(other.id), SocialError::AlreadyFriends);
    require(account.friends.size() < kMostFriends, SocialError::TooManyFriends);
    // Both players have now asked each other, so this counts as the other's acceptance, and
    // `addFriend` clears the waiting request.
    if (account.applicants.contains(other.id)) {
        answer(other, account, true);
    } else if (other.isComputer()) {
        // For an account at level 40, a computer-run player of level 60 accepts (60 - 40 = 20) and
        // one of level 61 declines; one of a lower level gives a negative difference and does not
        // decline.
        answer(other, account, other.level() - account.level() <= kWidestLevelGap);
    } else {
        // `insert` reports false for an id that is already waiting, which turns a repeated request
        // away.
        require(world().edit(other.id).applicants.insert(account.id).second, SocialError::AlreadyAsked);
    }
    request.reply(other.id);
}

void decide(Request& request, bool accepted) {
    const Account& asker = readOtherPlayer(request);
    // `erase` returns how many ids it removed, so only someone who did ask can be answered, and
    // only once per request.
    require(request.account().applicants.erase(asker.id) > 0, Error::NotFound);
    answer(request.account(), asker, accepted);
    request.reply(asker.id);
}

const Account& readFriend(Request& request) {
    const Account& other = readOtherPlayer(request);
    require(request.account().friends.contains(other.id), SocialError::NotFriends);
    return other;
}

void part(Request& request) {
    const Account& other = readFriend(request);
    request.account().friends.erase(other.id);
    world().edit(other.id).friends.erase(request.account().id);
    request.reply(other.id);
}

void giveStamina(Request& request) {
    const Account& other = readFriend(request);
    Account& account = request.account();
    // One gift a day for each friend; the giver's own stamina is not touched.
    require(!account.daily.listHas(kGivenTo, other.id), SocialError::AlreadyGiven);
    account.daily.list(kGivenTo).push_back(other.id);
    mailTo(other.id, MailKind::FriendStamina, account, {{RewardId::Stamina, kGiftStamina}});
    announce(account, Event::StaminaGiven);
    request.reply(other.id);
}

/// Those that still exist, the highest level first.
std::vector<const Account*> playersOf(const std::set<int>& userIds) {
    std::vector<const Account*> players = world().players();
    std::erase_if(players, [&](const Account* player) { return !userIds.contains(player->id); });
    // Equal levels keep the order of `world().players()`.
    std::stable_sort(players.begin(), players.end(),
                     [](const Account* a, const Account* b) { return a->level() > b->level(); });
    return players;
}

void listFriends(Request& request) {
    const Account& account = request.account();
    const auto friends = playersOf(account.friends);
    // The filtered count, not `account.friends.size()`, since it has to match the number of
    // entries that follow.
    request.reply(friends.size());
    for (const Account* other : friends) {
        replyWithPlayer(request, *other)
            .add(teamPower(*other), other->isComputer() || world().isOnline(other->id),
                 int{account.daily.listHas(kGivenTo, other->id)});
    }
}

void listApplicants(Request& request) {
    const auto applicants = playersOf(request.account().applicants);
    request.reply(applicants.size());
    for (const Account* other : applicants) replyWithPlayer(request, *other).add(teamPower(*other));
}

/// Open to strangers too, and fought for nothing.
void duel(Request& request) {
    const Account& other = readOtherPlayer(request);
    pushReport(request, fight(sideOf(request.account()), sideOf(other)));
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::AddFriend, ask);
    routes.on(Msg::AcceptFriend, [](Request& request) { decide(request, true); });
    routes.on(Msg::RefuseFriend, [](Request& request) { decide(request, false); });
    routes.on(Msg::DeleteFriend, part);
    routes.on(Msg::FriendList, listFriends);
    routes.on(Msg::FriendRequests, listApplicants);
    routes.on(Msg::Duel, duel);
    routes.on(Msg::GiveStamina, giveStamina);
});

}  // namespace
}  // namespace server
