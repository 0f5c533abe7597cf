#include "server/account/AccountFile.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Parse.h"

namespace server {
namespace {

// Each record lists its members once, for reading and for writing.
#define MEMBER(name) visit(#name, record.name)

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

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

void members(Is<Journal> auto& record, auto visit) {
    MEMBER(accounts), MEMBER(removed), MEMBER(shared);
}

#undef MEMBER

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires {
    typename T::value_type;
};

template <class T>
void store(rapidjson::PrettyWriter<rapidjson::StringBuffer>& json, const T& value) {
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

/// Thrown at a value of the wrong type.
struct Damaged {};

void expect(bool condition) {
    if (!condition) throw Damaged{};
}

template <class Key>
Key keyOf(const rapidjson::Value& name) {
    if constexpr (Is<Key, int>) {
        const auto number = engine::parseNumber<int>(name.GetString());
        expect(number.has_value());
        return *number;
    } else {
        return {name.GetString(), name.GetStringLength()};
    }
}

template <class T>
void load(const rapidjson::Value& json, T& value) {
    if constexpr (std::integral<T>) {
        expect(json.Is<T>());
        value = json.Get<T>();
    } else if constexpr (Is<T, std::string>) {
        expect(json.IsString());
        value.assign(json.GetString(), json.GetStringLength());
    } else if constexpr (Map<T>) {
        expect(json.IsObject());
        for (const auto& entry : json.GetObject())
            load(entry.value, value[keyOf<typename T::key_type>(entry.name)]);
    } else if constexpr (List<T>) {
        expect(json.IsArray());
        for (const auto& element : json.GetArray()) {
            typename T::value_type entry{};
            load(element, entry);
            value.insert(value.end(), std::move(entry));
        }
    } else {
        expect(json.IsObject());
        members(value, [&json](const char* name, auto& member) {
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

template <class Record>
Record read(const std::string& file) {
    rapidjson::Document json;
    json.Parse(engine::files::read(file).value_or("").c_str());
    Record record;
    try {
        expect(!json.HasParseError());
        load(json, record);
    } catch (const Damaged&) {
        throw std::runtime_error(file + " is missing or damaged");
    }
    return record;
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

Account readAccount(const std::string& file) {
    return read<Account>(file);
}

SharedState readSharedState(const std::string& file) {
    return read<SharedState>(file);
}

Journal readJournal(const std::string& file) {
    return read<Journal>(file);
}

}  // namespace server
