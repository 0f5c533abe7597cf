#include "server/core/World.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <regex>
#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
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

World::Folder::Folder(const fs::path& path)
    : handle_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ < 0) throw std::runtime_error("cannot open " + path.string());
}

World::Folder::~Folder() {
    ::close(handle_);
}

bool World::Folder::sync() const {
    return ::fsync(handle_) == 0;
}

/// The drafts of one write, all made before the first file is replaced. Those not put in place go with it.
class World::Drafts {
public:
    explicit Drafts(World& world) : world_(world) {}
    ~Drafts() {
        for (const auto& [file, draft] : drafts_) ::unlink(draft.c_str());
    }
    Drafts(const Drafts&) = delete;
    Drafts& operator=(const Drafts&) = delete;

    /// Throws when the draft cannot be made.
    void add(const fs::path& file, const std::string& text) {
        const int64_t number = ++world_.draftsMade_;
        std::optional<fs::path> draft;
        if (number >= world_.firstFailing_ && number <= world_.lastFailing_) {
            errno = EMFILE;
        } else {
            draft = engine::files::writeDraft(file, text, kDraftMark);
        }
        if (!draft) {
            const int fault = errno;
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(fault)));
        }
        drafts_[file] = *draft;
    }
    void addAll(const Journal& journal) {
        for (const auto& [userId, text] : journal.accounts) add(world_.fileOf(userId), text);
        if (!journal.shared.empty()) add(world_.folder_ / kSharedFile, journal.shared);
    }
    /// Renames the file's draft over it; gives whether it could.
    bool place(const fs::path& file) {
        world_.countWrite();
        const auto draft = drafts_.find(file);
        if (::rename(draft->second.c_str(), file.c_str()) != 0) return false;
        drafts_.erase(draft);
        return true;
    }

private:
    World& world_;
    std::map<fs::path, fs::path> drafts_;
};

World::World(fs::path folder, uint32_t seed)
    : folder_(fs::absolute(folder).lexically_normal()), random_(seed) {
    // A computer-run player has a file only once something has happened to it.
    for (Account& account : computerPlayers()) accounts_[account.id] = std::move(account);
    fs::create_directories(folder_ / kAccountsFolder);
    folders_[0] = std::make_unique<Folder>(folder_ / kAccountsFolder);
    folders_[1] = std::make_unique<Folder>(folder_);
    const fs::path journalFile = folder_ / kJournalFile;
    std::optional<Journal> journal;
    if (fs::exists(journalFile)) {
        journal = readJournal(journalFile, filedUsers(),
                              [this](int userId) { return readAccount(fileOf(userId), userId).hasRole(); });
    }
    // The accounts are read as the journal leaves them, so that a journal which would give two accounts one
    // login or nickname is refused before it writes anything.
    const auto isJournalled = [&journal](int userId) {
        return journal && (journal->accounts.contains(userId) ||
                           std::find(journal->removed.begin(), journal->removed.end(), userId) !=
                               journal->removed.end());
    };
    std::map<int, std::string> sources;
    for (const auto& file : fs::directory_iterator(folder_ / kAccountsFolder)) {
        if (file.path().extension() != ".json" || isJournalled(userOfFile(file.path()))) continue;
        Account account = readAccount(file.path(), userOfFile(file.path()));
        sources[account.id] = file.path().string();
        accounts_[account.id] = std::move(account);
    }
    if (journal) {
        for (const auto& [userId, text] : journal->accounts) {
            accounts_[userId] = journalledAccount(text);
            sources[userId] = fmt::format("account {} in {}", userId, journalFile.string());
        }
    }
    checkUnique(sources, &Account::login, "login");
    checkUnique(sources, &Account::nickname, "nickname");
    renameComputerPlayers(sources);
    if (journal) {
        // Every text has been checked before the first is written, and the journal stays until all are on
        // the disk.
        Drafts drafts(*this);
        drafts.addAll(*journal);
        if (const auto unwritten = apply(*journal, drafts))
            throw std::runtime_error("cannot write " + *unwritten);
        if (!syncFolders()) throw std::runtime_error("cannot save " + folder_.string());
        fs::remove(journalFile);
    }
    removeDrafts();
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
    // The start refuses a file whose id is beyond the last.
    const int newest = accounts_.empty() ? 0 : accounts_.rbegin()->first;
    require(newest < kLastNumber, Error::NotAllowed);
    const int userId = std::max(kFirstUserId, newest + 1);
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

void World::checkUnique(const std::map<int, std::string>& sources, std::string Account::*field,
                        const char* what) const {
    std::map<std::string_view, int> owners;
    for (const auto& [userId, source] : sources) {
        const std::string& text = accounts_.at(userId).*field;
        if (text.empty()) continue;
        const auto [owner, isFirst] = owners.try_emplace(text, userId);
        if (!isFirst) {
            throw DamagedFile(
                fmt::format("{} and {} hold the same {}", sources.at(owner->second), source, what), 2);
        }
    }
}

void World::renameComputerPlayers(const std::map<int, std::string>& sources) {
    std::set<std::string> taken;
    for (const auto& [userId, source] : sources) taken.insert(accounts_.at(userId).nickname);
    for (int userId = 1; userId <= kComputerPlayers; ++userId) {
        if (sources.contains(userId)) continue;
        Account& player = accounts_.at(userId);
        const std::string drawn = player.nickname;
        for (int number = userId; taken.contains(player.nickname); number += kComputerPlayers)
            player.nickname = drawn + std::to_string(number);
        taken.insert(player.nickname);
    }
}

std::set<int> World::filedUsers() const {
    std::set<int> users;
    for (const auto& file : fs::directory_iterator(folder_ / kAccountsFolder)) {
        if (const int userId = userOfFile(file.path())) users.insert(userId);
    }
    return users;
}

bool World::syncFolders() const {
    return folders_[0]->sync() && folders_[1]->sync();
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
}

void World::write(const Journal& changes) {
    if (changes.size() == 0) return;
    // A journal whose files are not all in place yet is part of this one, or the next start would lose it.
    Journal whole = pending_;
    for (const auto& [userId, text] : changes.accounts) whole.accounts[userId] = text;
    if (!changes.shared.empty()) whole.shared = changes.shared;
    const bool isJournalled = whole.size() > 1 || pending_.size() > 0;
    const fs::path journalFile = folder_ / kJournalFile;
    // Every draft is made before the first file is replaced, so that what follows needs no new descriptor and
    // a refusal leaves every file as it was.
    Drafts drafts(*this);
    if (isJournalled) drafts.add(journalFile, toJson(whole));
    drafts.addAll(whole);
    if (!isJournalled) {
        if (const auto unwritten = apply(whole, drafts))
            throw std::runtime_error("cannot write " + *unwritten);
        killCountdown_.reset();
        return;
    }
    if (!drafts.place(journalFile)) throw std::runtime_error("cannot write " + journalFile.string());
    // The change stands from here on: what cannot be put in place now, the next write or start puts there.
    pending_ = std::move(whole);
    const auto unwritten = syncFolders() ? apply(pending_, drafts) : journalFile.string();
    if (!unwritten && syncFolders()) {
        countWrite();
        std::error_code error;
        if (fs::remove(journalFile, error)) pending_ = {};
    }
    if (pending_.size() > 0)
        engine::logging::error(
            fmt::format("the journal stays: cannot write {}", unwritten.value_or(journalFile.string())));
    killCountdown_.reset();
}

std::optional<std::string> World::apply(const Journal& journal, Drafts& drafts) {
    for (const auto& [userId, text] : journal.accounts) {
        if (!drafts.place(fileOf(userId))) return fileOf(userId).string();
    }
    for (const int userId : journal.removed) {
        countWrite();
        std::error_code error;
        fs::remove(fileOf(userId), error);
        if (error) return fileOf(userId).string();
    }
    if (!journal.shared.empty() && !drafts.place(folder_ / kSharedFile))
        return (folder_ / kSharedFile).string();
    return std::nullopt;
}

void World::countWrite() {
    if (killCountdown_ && (*killCountdown_)-- == 0) std::raise(SIGKILL);
}

void World::failDrafts(int first, int count) {
    firstFailing_ = draftsMade_ + first;
    lastFailing_ = firstFailing_ + count - 1;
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
