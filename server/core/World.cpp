#include "server/core/World.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <regex>
#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Parse.h"
#include "server/account/Population.h"
#include "server/core/Routes.h"

namespace server {
namespace fs = std::filesystem;
namespace {

constexpr const char* kAccountsFolder = "accounts";
constexpr const char* kSharedFile = "shared.json";
constexpr const char* kJournalFile = "journal.json";
/// The ids below belong to the computer-run players.
constexpr int kFirstUserId = 1001;

World* current = nullptr;

/// Marks the drafts of our files, so that a start removes no one else's. Drafts of older servers, which bore
/// only six letters or digits more than their file's name, are left, as an operator's copy may be named that
/// way.
constexpr const char* kDraftMark = "tarno-server-draft";

/// A file that a kill kept from replacing one of ours.
bool isDraft(const fs::directory_entry& file) {
    static const std::regex kDraft(
        fmt::format(R"((\d+|shared|journal)\.json\.{}-[0-9A-Za-z]{{6}})", kDraftMark));
    return file.is_regular_file() && std::regex_match(file.path().filename().string(), kDraft);
}

/// Waits until what has been renamed and removed in the folder is on the disk.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    if (handle >= 0) ::close(handle);
    if (!synced) throw std::runtime_error("cannot save " + folder.string());
}

const Account* findBy(const std::map<int, Account>& accounts, std::string Account::*field,
                      std::string_view text) {
    for (const auto& [id, account] : accounts) {
        if (!text.empty() && account.*field == text) return &account;
    }
    return nullptr;
}

}  // namespace

int64_t now() {
    return engine::wallclock::milliseconds();
}

int64_t localTime() {
    const int64_t moment = now();
    const std::time_t seconds = moment / kSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return moment + local.tm_gmtoff * kSecond;
}

int64_t timeUntil(int64_t moment) {
    const int64_t present = now();
    return moment > present ? moment - present : 0;
}

World& world() {
    return *current;
}

World::World(fs::path folder, uint32_t seed)
    : folder_(fs::absolute(folder).lexically_normal()), random_(seed) {
    // A computer-run player has a file only once something has happened to it.
    for (Account& account : computerPlayers()) accounts_[account.id] = std::move(account);
    fs::create_directories(folder_ / kAccountsFolder);
    if (fs::exists(folder_ / kJournalFile)) {
        // Every text is checked before the first is written, and the journal stays until all are on the disk.
        apply(readJournal(folder_ / kJournalFile));
        syncFolders();
        fs::remove(folder_ / kJournalFile);
    }
    removeDrafts();
    for (const auto& file : fs::directory_iterator(folder_ / kAccountsFolder)) {
        if (file.path().extension() != ".json") continue;
        Account account = readAccount(file.path(), userOfFile(file.path()));
        accounts_[account.id] = std::move(account);
    }
    if (fs::exists(folder_ / kSharedFile)) shared_ = readSharedState(folder_ / kSharedFile);
    current = this;
}

World::~World() {
    current = nullptr;
}

const Account* World::find(int userId) const {
    const auto entry = accounts_.find(userId);
    return entry == accounts_.end() ? nullptr : &entry->second;
}

const Account* World::findByLogin(std::string_view login) const {
    return findBy(accounts_, &Account::login, login);
}

const Account* World::findByNickname(std::string_view nickname) const {
    return findBy(accounts_, &Account::nickname, nickname);
}

std::vector<const Account*> World::players() const {
    std::vector<const Account*> players;
    for (const auto& [id, account] : accounts_) {
        if (account.hasRole()) players.push_back(&account);
    }
    return players;
}

Account& World::edit(int userId) {
    before_.try_emplace(userId, found(find(userId), Error::NoSuchPlayer));
    return accounts_.at(userId);
}

Account& World::add(Account account) {
    const int userId = std::max(kFirstUserId, accounts_.empty() ? 0 : accounts_.rbegin()->first + 1);
    account.id = userId;
    before_[userId] = std::nullopt;
    return accounts_[userId] = std::move(account);
}

void World::setOnline(int userId, bool online) {
    if (online) {
        online_.insert(userId);
    } else {
        online_.erase(userId);
    }
}

bool World::isQueued(int userId, Msg id) const {
    return std::any_of(outbox_.begin(), outbox_.end(),
                       [&](const Push& push) { return push.userId == userId && push.message.id() == id; });
}

std::deque<World::Push> World::transact(const std::function<void()>& change) {
    before_.clear();
    saved_.clear();
    sharedSaved_ = false;
    outbox_.clear();
    sharedBefore_ = shared_;
    try {
        change();
        saveChanges();
    } catch (...) {
        undoChanges();
        throw;
    }
    return std::exchange(outbox_, {});
}

// Files are named by user id, so nothing that a client sends ever becomes part of a path.
fs::path World::fileOf(int userId) const {
    return folder_ / kAccountsFolder / fmt::format("{}.json", userId);
}

int World::userOfFile(const fs::path& file) const {
    const auto userId = engine::parseNumber<int>(file.stem().string());
    return userId && fileOf(*userId) == file ? *userId : 0;
}

void World::syncFolders() const {
    syncFolder(folder_ / kAccountsFolder);
    syncFolder(folder_);
}

void World::removeDrafts() const {
    for (const fs::path& folder : {folder_, folder_ / kAccountsFolder}) {
        for (const auto& file : fs::directory_iterator(folder)) {
            if (isDraft(file)) fs::remove(file.path());
        }
    }
}

void World::saveChanges() {
    Journal changes;
    for (const auto& [userId, before] : before_) {
        const Account& account = accounts_.at(userId);
        if (before != account) changes.accounts[userId] = toJson(account);
    }
    if (shared_ != sharedBefore_) changes.shared = toJson(shared_);
    write(changes);
}

void World::undoChanges() {
    for (const auto& [userId, before] : before_) {
        if (before) {
            accounts_[userId] = *before;
        } else {
            accounts_.erase(userId);
        }
    }
    shared_ = sharedBefore_;
    // The files that the transaction has replaced go back to what they were, all at once.
    Journal undo;
    for (const int userId : saved_) {
        if (const Account* account = find(userId)) {
            undo.accounts[userId] = toJson(*account);
        } else {
            undo.removed.push_back(userId);
        }
    }
    if (sharedSaved_) undo.shared = toJson(shared_);
    write(undo);
}

void World::write(const Journal& journal) {
    // A journal that an interrupted transaction left must give way to this one's, however short.
    const bool isJournalled = journal.size() > 1 || hasJournal_;
    if (isJournalled) {
        const std::string text = toJson(journal);
        replace(folder_ / kJournalFile, &text);
        syncFolders();
        hasJournal_ = true;
    }
    apply(journal);
    if (isJournalled) {
        syncFolders();
        replace(folder_ / kJournalFile, nullptr);
    }
    hasJournal_ = false;
    if (journal.size() > 0) killCountdown_.reset();
}

void World::apply(const Journal& journal) {
    for (const auto& [userId, text] : journal.accounts) {
        replace(fileOf(userId), &text);
        saved_.push_back(userId);
    }
    for (const int userId : journal.removed) {
        replace(fileOf(userId), nullptr);
        saved_.push_back(userId);
    }
    if (!journal.shared.empty()) {
        replace(folder_ / kSharedFile, &journal.shared);
        sharedSaved_ = true;
    }
}

void World::replace(const fs::path& file, const std::string* text) {
    if (killCountdown_ && (*killCountdown_)-- == 0) std::raise(SIGKILL);
    if (!text) {
        fs::remove(file);
    } else if (!engine::files::writeAtomically(file, *text, kDraftMark)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void World::keepCalendar() {
    const int64_t today = localTime() / kDay;
    if (shared_.day == today) return;
    if (shared_.day != 0) {
        for (const auto& hook : routes().newDayHooks) hook();
    }
    shared_.day = today;
    shared_.daily = {};
    for (const auto& [userId, account] : accounts_) edit(userId).startNewDay(isOnline(userId));
}

void broadcast(Broadcast kind, const std::string& nickname, int goodsId) {
    world().pushToAll(Msg::Broadcast, kind, nickname.empty() ? "" : fmt::format("{},{}", nickname, goodsId));
}

}  // namespace server
