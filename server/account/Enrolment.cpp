/*
 * Turns login codes and name-password pairs into accounts and later gives an account its role.
 * Both kinds of login share one index in `world()`, where a prefix keeps them apart. A new account
 * starts as a newcomer or a copy of the veteran's template, is added to the world, and only then
 * receives its login. `createRole` is a separate, later step that fixes the nickname and the kind
 * of role.
 */
#include "server/account/Enrolment.h"

#include <crypt.h>
#include <fmt/format.h>

#include "server/account/AccountFile.h"
#include "server/account/Heroes.h"
#include "server/account/Progress.h"
#include "server/core/Tables.h"
#include "server/core/Text.h"
#include "server/core/World.h"

namespace server {
namespace {

constexpr std::string_view kVeteranCode = "veteran";
constexpr const char* kVeteranFile = "accounts/veteran.json";
constexpr size_t kLongestCode = 256;
constexpr int kStartingGold = 5000, kStartingYuanbao = 100, kStartingBagSize = 40;
constexpr int kRoleStation = 1;

// Code "anna" becomes "code:anna" and user "anna" becomes "user:anna", so neither can open the
// other's account.
std::string codeLogin(const std::string& code) {
    return "code:" + code;
}

std::string userLogin(const std::string& name) {
    return "user:" + name;
}

int limit(int constant) {
    return ConfigUtils::getConfigConstantValue(constant);
}

/// `setting` is a fresh salt, or the hash to compare with.
std::string hashed(const std::string& password, const char* setting) {
    // `crypt_data` is tens of kilobytes, hence the heap. The hash points into it, so the return
    // value is copied out before it is freed.
    const auto scratch = std::make_unique<crypt_data>();
    const char* hash =
        setting ? crypt_rn(password.c_str(), setting, scratch.get(), sizeof *scratch) : nullptr;
    // `crypt_rn` reads up to the first NUL, so "abc" and "abc" with a NUL and more behind it would
    // hash alike. A null setting, as from a failed `crypt_gensalt`, ends here too.
    require(hash && password.find('\0') == std::string::npos, Error::WrongPassword);
    return hash;
}

Account& addNewcomer() {
    Account account;
    // The skill follows from the default kind of role; `createRole` sets it again once the kind is
    // chosen.
    account.role().skillId = heroRow(account, account.role()).getSkillId();
    account.gold = kStartingGold;
    account.yuanbao = kStartingYuanbao;
    account.stamina = allowances(account).getTiliTop();
    account.bagSize = kStartingBagSize;
    return world().add(std::move(account));
}

/// Fills in what the template leaves out so that it stays easy to edit: ids that repeat a key, keys, dates.
void completeTemplate(Account& account) {
    for (auto& [heroId, hero] : account.heroes) {
        hero.id = heroId;
        for (auto& [slot, piece] : hero.worn) piece.key = account.newKey();
    }
    // Each piece of equipment needs a key of its own, while a stack's key derives from its item
    // id, which is how `spend` and `grantItem` find it.
    for (OwnedItem& item : account.bag)
        item.key = ConfigUtils::isEquipItem(item.id) ? account.newKey() : stackKey(item.id);
    for (Mail& mail : account.mails) {
        mail.key = account.newKey();
        mail.sentAt = localTime();
    }
}

Account& addVeteran() {
    Account veteran = readTemplate(kVeteranFile);
    completeTemplate(veteran);
    finishTutorial(veteran);
    // The suffix goes onto the saved original, so a taken name "X" yields "X2" and then "X3", not
    // "X23".
    const std::string nickname = veteran.nickname;
    for (int number = 2; world().findByNickname(veteran.nickname); ++number)
        veteran.nickname = nickname + std::to_string(number);
    Account& account = world().add(std::move(veteran));
    // Makes the friendships mutual: the template lists the friends, and here each friend gets the
    // id of the added account.
    for (const int friendId : account.friends) world().edit(friendId).friends.insert(account.id);
    return account;
}

}  // namespace

const Account* findByCode(const std::string& code) {
    return world().findByLogin(codeLogin(code));
}

Account& accountOfCode(const std::string& code) {
    // Older servers took codes that are not text, and their accounts are still theirs.
    if (const Account* known = findByCode(code)) return world().edit(known->id);
    // These limits bind new codes only, since a known one has returned above.
    require(code.size() <= kLongestCode && isText(code, 1, kLongestCode), Error::NameInvalid);
    // The login is the whole code, so "veteran" and "veteran-b" get separate accounts from the
    // same template.
    Account& account = code.starts_with(kVeteranCode) ? addVeteran() : addNewcomer();
    account.login = codeLogin(code);
    return account;
}

Account& registerUser(const std::string& name, const std::string& password) {
    require(isText(name, limit(Constant::AccountMinLength), limit(Constant::AccountMaxLength)),
            Error::NameInvalid);
    require(isText(password, limit(Constant::PasswordMinLength), limit(Constant::PasswordMaxLength)),
            Error::WrongPassword);
    require(!world().findByLogin(userLogin(name)), Error::NameTaken);
    Account& account = addNewcomer();
    account.login = userLogin(name);
    // The null prefix and zero cost select the library's default method and effort, and the null
    // bytes make it draw a random salt.
    account.passwordHash = hashed(password, crypt_gensalt(nullptr, 0, nullptr, 0));
    return account;
}

Account& authenticate(const std::string& name, const std::string& password) {
    const Account& account = found(world().findByLogin(userLogin(name)), Error::WrongPassword);
    // A stored hash begins with its method and salt, so it serves as the setting, and the same
    // password gives the same text again.
    require(hashed(password, account.passwordHash.c_str()) == account.passwordHash, Error::WrongPassword);
    return world().edit(account.id);
}

void createRole(Account& account, const std::string& nickname, int roleKind) {
    require(!account.hasRole(), Error::AlreadyOwned);
    // Mail and broadcasts separate their parts with commas.
    require(isText(nickname, 1, limit(Constant::NicknameMaxLength)) &&
                nickname.find(',') == std::string::npos &&
                nickname.find_first_not_of(' ') != std::string::npos,
            Error::NameInvalid);
    require(!world().findByNickname(nickname), Error::NameTaken);
    account.nickname = nickname;
    account.roleKind = roleKind;
    // Must follow the assignment of `roleKind`, by which `heroRow` picks the row.
    account.role().skillId = heroRow(account, account.role()).getSkillId();
    account.formation[kRoleStation] = kRole;
    // Only the first task starts here. `updateTasks` then makes it claimable at once if it asks
    // for no mission.
    if (const auto& tasks = tables().getTaskDictionary(); !tasks.empty())
        account.tasks[tasks.begin()->first] = TaskState::InProgress;
    updateTasks(account);
}

std::string channelUserId(const Account& account) {
    return fmt::format("practice-{}", account.id);
}

}  // namespace server
