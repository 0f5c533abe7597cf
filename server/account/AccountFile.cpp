/*
 * Turns accounts, the shared state and the journal into JSON text and back, and refuses damaged
 * text. One `members` list for each record serves both ways: `store` walks it to write and `load`
 * to read, and both choose the JSON form by the value's type. On the way in, `readFile` fetches
 * the text, `parsed` makes a document of limited depth, `fromJson` lays it over a record's
 * defaults, and the checks come last. A fault in the text travels as `Damage` until `readFile`
 * adds the file's name and throws a `DamagedFile`.
 */
#include "server/account/AccountFile.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Parse.h"
#include "server/account/Population.h"

namespace server {
namespace {

// Each record lists its members once, for reading and for writing.
#define MEMBER(name) visit(#name, record.name)

// Ignores const, so that one `members` overload takes both the const record that `store` writes
// and the mutable one that `load` fills.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// A member's name in the code is also its name in the file. One that is missing from its list is
// neither written nor read, and a renamed one no longer finds its value in older files and keeps
// its default.
void members(Is<Store> auto& record, auto visit) {
    MEMBER(numbers), MEMBER(lists);
}

void members(Is<OwnedItem> auto& record, auto visit) {
    MEMBER(key), MEMBER(id), MEMBER(amount), MEMBER(unsealed);
}

void members(Is<Hero> auto& record, auto visit) {
    MEMBER(id), MEMBER(level), MEMBER(exp), MEMBER(skillId), MEMBER(worn);
}

void members(Is<Reward> auto& record, auto visit) {
    MEMBER(id), MEMBER(count);
}

void members(Is<Mail> auto& record, auto visit) {
    MEMBER(key), MEMBER(kind), MEMBER(senderId), MEMBER(senderName), MEMBER(sentAt), MEMBER(details);
    MEMBER(rewards);
}

void members(Is<Account> auto& record, auto visit) {
    MEMBER(id), MEMBER(login), MEMBER(passwordHash), MEMBER(nickname), MEMBER(roleKind);
    MEMBER(heroes), MEMBER(formation), MEMBER(bag), MEMBER(bagSize), MEMBER(lastKey);
    MEMBER(gold), MEMBER(yuanbao), MEMBER(prestige), MEMBER(prestigeCoins), MEMBER(stamina);
    MEMBER(vipLevel), MEMBER(paid), MEMBER(stars), MEMBER(tasks), MEMBER(guides), MEMBER(mails);
    MEMBER(friends), MEMBER(applicants), MEMBER(store);
    MEMBER(triesToday), MEMBER(staminaBoughtToday), MEMBER(waitsForSignIn), MEMBER(daily);
}

void members(Is<SharedState> auto& record, auto visit) {
    MEMBER(day), MEMBER(store), MEMBER(daily);
}

// The accounts and the shared state are texts here, so a journal holds JSON within JSON strings.
// Loading the journal does not look inside them; `readJournal` does that afterwards.
void members(Is<Journal> auto& record, auto visit) {
    MEMBER(accounts), MEMBER(removed), MEMBER(shared);
}

#undef MEMBER

// Told by `mapped_type`, which a set lacks, so a set counts as a `List`.
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires {
    typename T::value_type;
};

// Writes a value by its type and calls itself for what the value contains. The order of the
// branches matters: a bool is also integral, and both a string and a map have a `value_type` and
// would pass for a `List`.
template <class T>
void store(rapidjson::PrettyWriter<rapidjson::StringBuffer>& json, const T& value) {
    // Writes a name and then its value. The names in a JSON object are strings, so the hero id 42
    // becomes "42", which `keyOf` turns back into a number.
    const auto storeMember = [&json](const auto& name, const auto& member) {
        if constexpr (Is<std::remove_cvref_t<decltype(name)>, int>) {
            store(json, std::to_string(name));
        } else {
            store(json, std::string(name));
        }
        store(json, member);
    };
    if constexpr (Is<T, bool>) {
        json.Bool(value);
    } else if constexpr (std::integral<T>) {
        json.Int64(value);
    } else if constexpr (Is<T, std::string>) {
        json.String(value.data(), value.size());
    } else if constexpr (Map<T>) {
        json.StartObject();
        for (const auto& entry : value) storeMember(entry.first, entry.second);
        json.EndObject();
    } else if constexpr (List<T>) {
        json.StartArray();
        for (const auto& entry : value) store(json, entry);
        json.EndArray();
    } else {
        json.StartObject();
        members(value, storeMember);
        json.EndObject();
    }
}

/// What is wrong with a text that ought to hold a record, said as the rest of a sentence: "lacks a login".
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws `Damage` unless the condition holds. The default fault suits the type checks in `load`.
void expect(bool condition, const char* fault = "has a value of the wrong type") {
    if (!condition) throw Damage(fault);
}

template <class Key>
Key keyOf(const rapidjson::Value& name) {
    if constexpr (Is<Key, int>) {
        const auto number = engine::parseNumber<int>(name.GetString());
        expect(number.has_value(), "has a name that is not a number");
        return *number;
    } else {
        return {name.GetString(), name.GetStringLength()};
    }
}

// The reverse of `store`, with the same order of branches. It lays the JSON over what `value`
// already holds.
template <class T>
void load(const rapidjson::Value& json, T& value) {
    if constexpr (std::integral<T>) {
        // The check is for the exact type: an `int` member refuses 1.5, "7" and 3000000000, though
        // an `int64_t` takes the last, and a bool refuses 0 and 1.
        expect(json.Is<T>());
        value = json.Get<T>();
    } else if constexpr (Is<T, std::string>) {
        expect(json.IsString());
        value.assign(json.GetString(), json.GetStringLength());
    } else if constexpr (Map<T>) {
        expect(json.IsObject());
        // An entry that already exists is filled further, not replaced. A new `Account` starts
        // with the role among its heroes, so the role is there even when the file does not list
        // it.
        for (const auto& entry : json.GetObject())
            load(entry.value, value[keyOf<typename T::key_type>(entry.name)]);
    } else if constexpr (List<T>) {
        expect(json.IsArray());
        for (const auto& element : json.GetArray()) {
            typename T::value_type entry{};
            load(element, entry);
            // Inserting at the end suits both kinds of list: a vector keeps the order and any
            // duplicates, while a set takes the position as a mere hint and drops duplicates.
            value.insert(value.end(), std::move(entry));
        }
    } else {
        expect(json.IsObject());
        members(value, [&json](const char* name, auto& member) {
            // Goes by the record's members and not by the file's, so a name that the record does
            // not know is ignored.
            if (json.HasMember(name)) load(json[name], member);
        });
    }
}

template <class Record>
std::string written(const Record& record) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> json(buffer);
    json.SetIndent(' ', 1);
    store(json, record);
    return std::string(buffer.GetString()) + '\n';
}

/// Far deeper than any record nests. The parser would recurse once for each level, and even without that
/// the document would take memory.
constexpr int kMostNesting = 32;

/// Hands what it parses on to a document, and ends the parse where the text nests too deep.
class Shallow {
public:
    // Keeps only a reference, so the document must outlive the handler.
    explicit Shallow(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool Int(int value) { return document_.Int(value); }
    bool Uint(unsigned value) { return document_.Uint(value); }
    bool Int64(int64_t value) { return document_.Int64(value); }
    bool Uint64(uint64_t value) { return document_.Uint64(value); }
    bool Double(double value) { return document_.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.Key(text, length, copy);
    }
    // When `enter` refuses, the document does not see the new level, and the false result makes
    // the reader stop.
    bool StartObject() { return enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return --depth_, document_.EndObject(members); }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return --depth_, document_.EndArray(elements); }

    // Still true after the parse has ended, because the level that was refused is counted and
    // never left again.
    bool isTooDeep() const { return depth_ > kMostNesting; }

private:
    // Counts the level before comparing: the 32nd nested object or array still passes, and the
    // 33rd raises `depth_` to 33 and ends the parse.
    bool enter() { return ++depth_ <= kMostNesting; }

    rapidjson::Document& document_;
    int depth_ = 0;
};

/// Parses without recursion, and only so deep.
rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document json;
    rapidjson::ParseResult result;
    bool isTooDeep = false;
    auto parse = [&](rapidjson::Document& document) {
        Shallow handler(document);
        rapidjson::StringStream stream(text.c_str());
        // The iterative flag makes the reader keep its state on a stack of its own instead of the
        // call stack.
        result = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, handler);
        isTooDeep = handler.isTooDeep();
        // `Populate` takes the finished root from the document's stack only on true, so a failed
        // parse must answer false.
        return !result.IsError();
    };
    json.Populate(parse);
    // Comes before the general error, since a parse that the handler ended also counts as a failed
    // one and would be reported only as terminated.
    if (isTooDeep) throw Damage(fmt::format("nests deeper than {}", kMostNesting));
    if (result.IsError()) {
        throw Damage(fmt::format("is not JSON: {} (at byte {})", rapidjson::GetParseError_En(result.Code()),
                                 result.Offset()));
    }
    return json;
}

template <class Record>
Record fromJson(const std::string& text) {
    // The defaults set here are what a member keeps when the text lacks it. `load` copies the
    // strings out, so the record does not depend on the parsed document, which is gone after the
    // next line.
    Record record;
    load(parsed(text), record);
    return record;
}

// Ids from 1 to `kComputerPlayers` belong to computer-run players, and those above to users with a
// login. An id that the file lacks stays 0 and is caught first. The `lastKey` may equal
// `kLastNumber`, the state after `newKey` has given its last key.
void checkIdentity(const Account& account, int userId) {
    if (account.id <= 0) throw Damage("lacks an id");
    if (account.id != userId) throw Damage(fmt::format("holds account {}", account.id));
    const bool isComputer = account.id <= kComputerPlayers;
    if (!isComputer && account.login.empty()) throw Damage("lacks a login");
    if (isComputer && !account.login.empty()) throw Damage("gives a computer-run player a login");
    if (account.id > kLastNumber) throw Damage("has an id beyond any that the server gives");
    if (account.lastKey < 0 || account.lastKey > kLastNumber)
        throw Damage("has a lastKey beyond any that the server gives");
}

/// A removal that only the server could have written, or the journal's damage.
void checkRemovals(const Journal& journal, const std::set<int>& filed,
                   const std::function<bool(int)>& holdsRole) {
    // As a set it answers lookups quickly and drops duplicates, so a size that differs from the
    // list's betrays a repeated removal.
    const std::set<int> removed(journal.removed.begin(), journal.removed.end());
    for (const int userId : journal.removed) {
        const auto damage = [userId](const std::string& what) {
            return Damage(fmt::format("removes account {}, {}", userId, what));
        };
        if (userId <= kComputerPlayers) throw damage("a computer-run player");
        if (journal.accounts.contains(userId)) throw damage("which it writes too");
        if (removed.size() != journal.removed.size()) throw damage("more than once");
        // Finds the next filed account above this one that is not removed as well. With 101, 102
        // and 103 filed, all of them users, removing 102 and 103 passes, but removing 101 and 103
        // fails at 101, because 102 would stay.
        const auto newer = std::find_if(filed.upper_bound(userId), filed.end(),
                                        [&](int other) { return !removed.contains(other); });
        // A user without a file passes this check and the next, so `holdsRole` is asked only about
        // files that exist.
        if (filed.contains(userId) && newer != filed.end())
            throw damage(fmt::format("which is older than account {}", *newer));
        // A sign-up makes the account before its role, so the one it takes back has none yet.
        if (filed.contains(userId) && holdsRole(userId)) throw damage("which has a role");
    }
}

/// What `read` makes of the file's text; damage throws an error that names the file.
template <class Read>
auto readFile(const std::filesystem::path& file, Read read) {
    const auto text = engine::files::read(file.string());
    if (!text) throw std::runtime_error(file.string() + " cannot be read");
    try {
        return read(*text);
    } catch (const Damage& damage) {
        // Only `Damage` is caught; other errors pass through unchanged.
        throw DamagedFile(fmt::format("{} {}", file.string(), damage.what()));
    }
}

/// Says where a text inside a file is damaged.
template <class Check>
void checkPart(const std::string& part, Check check) {
    try {
        check();
    } catch (const Damage& damage) {
        throw Damage(fmt::format("gives {} a text that {}", part, damage.what()));
    }
}

}  // namespace

std::string toJson(const Account& account) {
    return written(account);
}

std::string toJson(const SharedState& state) {
    return written(state);
}

std::string toJson(const Journal& journal) {
    return written(journal);
}

Account readAccount(const std::filesystem::path& file, int userId) {
    return readFile(file, [userId](const std::string& text) {
        Account account = fromJson<Account>(text);
        checkIdentity(account, userId);
        return account;
    });
}

// Makes no identity check, since a template has neither an owner's id nor a login.
Account readTemplate(const std::filesystem::path& file) {
    return readFile(file, fromJson<Account>);
}

SharedState readSharedState(const std::filesystem::path& file) {
    return readFile(file, fromJson<SharedState>);
}

// Skips the identity check, which `readJournal` has already made for the same text.
Account journalledAccount(const std::string& text) {
    return fromJson<Account>(text);
}

// Parses each text that the journal carries just to check it, then drops the result and returns
// the texts as they were. Each of these parses counts its nesting from zero.
Journal readJournal(const std::filesystem::path& file, const std::set<int>& filed,
                    const std::function<bool(int)>& holdsRole) {
    return readFile(file, [&](const std::string& text) {
        Journal journal = fromJson<Journal>(text);
        checkRemovals(journal, filed, holdsRole);
        for (const auto& [userId, account] : journal.accounts) {
            checkPart(fmt::format("account {}", userId),
                      [&] { checkIdentity(fromJson<Account>(account), userId); });
        }
        // An empty text means that the shared file stays as it is; parsed, it would count as
        // damage.
        if (!journal.shared.empty())
            checkPart("the shared file", [&] { fromJson<SharedState>(journal.shared); });
        return journal;
    });
}

}  // namespace server
