/*
 * Looks up and changes what one player owns, and starts the player's day anew. Lookups differ when
 * the thing is missing: a const `Store` reads as 0 or an empty list, while heroes and items refuse
 * with `NotFound`. `startNewDay` empties `daily` at once but leaves the other counts to
 * `catchUpWithDay`, which clears them only while `waitsForSignIn` is set.
 */
#include "server/account/Account.h"

#include <algorithm>
#include <utility>

namespace server {

int64_t Store::operator[](const std::string& name) const {
    const auto entry = numbers.find(name);
    return entry == numbers.end() ? 0 : entry->second;
}

const std::vector<int64_t>& Store::list(const std::string& name) const {
    // Static, so that the reference returned for an unknown name outlives the call.
    static const std::vector<int64_t> none;
    const auto entry = lists.find(name);
    return entry == lists.end() ? none : entry->second;
}

bool Store::listHas(const std::string& name, int64_t value) const {
    const auto& values = list(name);
    return std::find(values.begin(), values.end(), value) != values.end();
}

const Hero& Account::hero(int heroId) const {
    require(heroes.contains(heroId), Error::NotFound);
    return heroes.at(heroId);
}

Hero& Account::hero(int heroId) {
    return const_cast<Hero&>(std::as_const(*this).hero(heroId));
}

bool Account::isInTeam(int heroId) const {
    return std::any_of(formation.begin(), formation.end(),
                       [heroId](const auto& station) { return station.second == heroId; });
}

int Account::countOf(int itemId) const {
    int count = 0;
    for (const OwnedItem& item : bag) {
        // A stack of 5 adds 5; a piece of equipment adds 1, since its `amount` is a strengthen
        // level.
        if (item.id == itemId) count += item.key == stackKey(itemId) ? item.amount : 1;
    }
    return count;
}

OwnedItem& Account::item(const std::string& key) {
    for (OwnedItem& item : bag) {
        if (item.key == key) return item;
    }
    for (auto& [heroId, hero] : heroes) {
        for (auto& [slot, item] : hero.worn) {
            if (item.key == key) return item;
        }
    }
    refuse(Error::NotFound);
}

OwnedItem Account::takeFromBag(const std::string& key) {
    const auto place =
        std::find_if(bag.begin(), bag.end(), [&](const auto& item) { return item.key == key; });
    require(place != bag.end(), Error::NotFound);
    // Copied first, because erasing destroys the element.
    OwnedItem item = *place;
    bag.erase(place);
    return item;
}

void Account::startNewDay(bool signedIn) {
    daily = {};
    waitsForSignIn = true;
    if (!signedIn) catchUpWithDay();
}

void Account::catchUpWithDay() {
    // Reads and lowers the flag in one step, so a second sign-in on the same day clears nothing.
    if (!std::exchange(waitsForSignIn, false)) return;
    triesToday.clear();
    staminaBoughtToday = 0;
}

std::string stackKey(int itemId) {
    return "s" + std::to_string(itemId);
}

}  // namespace server
