#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "server/account/Account.h"
#include "server/account/AccountFile.h"
#include "server/core/Random.h"
#include "server/core/Wire.h"

namespace server {

inline constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
/// How much sooner than the server's a client's countdown may end.
inline constexpr int64_t kClockSlack = 2 * kSecond;

/// Milliseconds since 1970.
int64_t now();
/// The same shifted into the local time zone: `localTime() % kDay` is the time of day.
int64_t localTime();
/// The milliseconds left until a moment; 0 once it has passed.
int64_t timeUntil(int64_t moment);

/// All the game's state. It changes only inside `transact`, on one thread.
class World {
public:
    /// A message waiting for its transaction to succeed.
    struct Push {
        int userId;
        Message message;
    };

    /// Reads the accounts of a data folder, after finishing the transaction that a kill interrupted and
    /// removing the drafts that it left; throws when one of its files is damaged.
    World(std::filesystem::path folder, uint32_t seed);
    ~World();

    const Account* find(int userId) const;
    const Account* findByLogin(std::string_view login) const;
    const Account* findByNickname(std::string_view nickname) const;
    /// Everyone who has a role, computer-run players included, by id.
    std::vector<const Account*> players() const;
    /// An account that is open for changes; refuses an unknown id.
    Account& edit(int userId);
    /// Gives the account its id.
    Account& add(Account account);

    /// State that belongs to no one player, such as a ladder. Both are saved like accounts.
    Store& shared() { return shared_.store; }
    Store& sharedDaily() { return shared_.daily; }
    Random& random() { return random_; }

    bool isOnline(int userId) const { return online_.contains(userId); }
    const std::set<int>& online() const { return online_; }
    void setOnline(int userId, bool online);

    /// Queues a message for a player; one who is offline misses it.
    template <class... Values>
    Message& push(int userId, Msg id, const Values&... values) {
        return outbox_.emplace_back(Push{userId, Message(id)}).message.add(values...);
    }
    template <class... Values>
    void pushToAll(Msg id, const Values&... values) {
        for (const int userId : online_) push(userId, id, values...);
    }
    bool isQueued(int userId, Msg id) const;

    /// Runs a change, saves what it touched and gives the messages that it queued. If the change throws or
    /// cannot be saved, everything is put back and the exception passes on.
    std::deque<Push> transact(const std::function<void()>& change);

    /// Empties the daily stores if the date has changed.
    void keepCalendar();

    /// For tests: the next transaction that saves ends the program, as a kill would, once it has replaced or
    /// removed so many files.
    void killAfterWrites(int count) { killCountdown_ = count; }
    /// For tests: of the drafts made from now on, the `first`th (counting from 1) and the `count - 1` after
    /// it cannot be made, as when the process is out of descriptors.
    void failDrafts(int first, int count);

private:
    /// A folder held open, so that waiting for it to reach the disk takes no new descriptor.
    class Folder {
    public:
        explicit Folder(const std::filesystem::path& path);
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        /// Waits until what has been renamed and removed in it is on the disk; gives whether it is.
        bool sync() const;

    private:
        int handle_;
    };
    class Drafts;

    std::filesystem::path fileOf(int userId) const;
    /// The user whose file has this name; 0 for a name that `fileOf` gives nobody.
    int userOfFile(const std::filesystem::path& file) const;
    /// Stops the start at two accounts of files, `sources` saying where each was read, that share a login or
    /// a nickname, which the server never gives twice.
    void checkUnique(const std::map<int, std::string>& sources, std::string Account::*field,
                     const char* what) const;
    /// The names of computer-run players that have no file are drawn at each start, and the tables may have
    /// changed since a player took one of them: such a computer-run player is given another name.
    void renameComputerPlayers(const std::map<int, std::string>& sources);
    /// The users whose files are in the accounts folder.
    std::set<int> filedUsers() const;
    /// Waits until the files that have been replaced or removed are on the disk; gives whether they are.
    bool syncFolders() const;
    void removeDrafts() const;
    void saveChanges();
    void undoChanges();
    /// Replaces the files for good or not at all: when it names more than one, or a journal is left, the
    /// journal holds them all first. Throws only when no file has changed.
    void write(const Journal& changes);
    /// Replaces the files that a journal names, which all have their drafts; gives the first that could not
    /// be.
    std::optional<std::string> apply(const Journal& journal, Drafts& drafts);
    /// Counts a file that is replaced or removed, for `killAfterWrites`.
    void countWrite();

    std::filesystem::path folder_;
    std::unique_ptr<Folder> folders_[2];
    std::map<int, Account> accounts_;
    SharedState shared_, sharedBefore_;
    /// The accounts that the running transaction has opened, as they were; nothing for a new one.
    std::map<int, std::optional<Account>> before_;
    /// The journal that is on the disk because not all of its files could be replaced; empty when there is
    /// none. The next transaction takes it into its own.
    Journal pending_;
    std::optional<int> killCountdown_;
    /// The drafts made so far, and the numbers of those that are to fail, from the first up to the last.
    int64_t draftsMade_ = 0, firstFailing_ = 0, lastFailing_ = -1;
    std::deque<Push> outbox_;
    std::set<int> online_;
    Random random_;
};

World& world();

/// The rows of the broadcast table.
enum class Broadcast {
    LotteryItem = 1,
    LotteryHero,
    ArenaChampion,
    BossSlain,
    HeroRecruited,
    ItemForged,
    BossRisen,
    BanquetBegun
};

/// Sends a line across everyone's hub; `goodsId` is the item or hero that the kind names.
void broadcast(Broadcast kind, const std::string& nickname = {}, int goodsId = 0);

}  // namespace server
