#pragma once

#include <concepts>

#include "message/Records.h"
#include "message/ServerMessageParser.h"
#include "message/ServerMessageSender.h"
#include "net/SocketConnect.h"
#include "user/HeroInfo.h"
#include "util/MyLog.h"

/// The vocabulary in which the send and parse functions spell their layouts.
///
/// A layout is a run of fields in wire order. A field is a record's setter, which takes the next
/// value of its parameter's type, or a step `(IMessageData&, Record&)` such as `list` or `seconds`.
namespace tarno::layout {

inline void write(IMessageData& body, bool value) {
    body.writeBool(value);
}

inline void write(IMessageData& body, int value) {
    body.writeInt(value);
}

inline void write(IMessageData& body, const std::string& text) {
    body.writeString(text);
}

/// Sends the values, in order, as one message.
template <class... Values>
void request(SocketConnect* connection, Msg id, const Values&... values) {
    const auto message = makeRef<SmartMessageData>(id);
    (write(*message, values), ...);
    SocketConnect::sendOn(connection, message);
}

template <class Record, class Owner>
void readField(IMessageData& body, Record& record, void (Owner::*set)(int)) {
    (record.*set)(body.getInt());
}

template <class Record, class Owner>
void readField(IMessageData& body, Record& record, void (Owner::*set)(bool)) {
    (record.*set)(body.getBool());
}

template <class Record, class Owner>
void readField(IMessageData& body, Record& record, void (Owner::*set)(std::string)) {
    (record.*set)(body.getString());
}

template <class Record, std::invocable<IMessageData&, Record&> Step>
void readField(IMessageData& body, Record& record, Step step) {
    step(body, record);
}

template <class Record, class... Fields>
void readInto([[maybe_unused]] IMessageData& body, [[maybe_unused]] Record& record, Fields... fields) {
    (readField(body, record, fields), ...);
}

template <class Record, class... Fields>
RefPtr<Record> read(IMessageData& body, Fields... fields) {
    RefPtr<Record> record = makeRef<Record>();
    readInto(body, *record, fields...);
    return record;
}

/// Reads a count and runs `readEntry` that often; gives the count, 0 for a negative one. It stops
/// with the body, so a false count costs neither time nor memory.
template <class ReadEntry>
int repeat(IMessageData& body, ReadEntry&& readEntry) {
    const int count = body.getInt();
    int done = 0;
    for (; done < count && !body.isBroken(); ++done) readEntry();
    return done;
}

/// Reads a counted list; an entry that yields no object is left out, but counts in `count`.
template <class ReadEntry>
auto readList(IMessageData& body, ReadEntry readEntry, int* count = nullptr) {
    using Entry = std::invoke_result_t<ReadEntry, IMessageData&>;
    std::vector<Entry> entries;
    const int read = repeat(body, [&] {
        Entry entry = std::invoke(readEntry, body);
        if constexpr (requires { entry.get(); }) {
            if (!entry) return;
        }
        entries.push_back(std::move(entry));
    });
    if (count) *count = read;
    return entries;
}

/// The reader of a record with the given layout.
template <class Record, class... Fields>
auto record(Fields... fields) {
    return [=](IMessageData& body) { return read<Record>(body, fields...); };
}

/// A field that is whatever `reader` reads.
template <class Setter, class Reader>
auto field(Setter set, Reader reader) {
    return [=](IMessageData& body, auto& record) { (record.*set)(std::invoke(reader, body)); };
}

/// A field that is a counted list.
template <class Setter, class ReadEntry>
auto list(Setter set, ReadEntry readEntry) {
    return [=](IMessageData& body, auto& record) { (record.*set)(readList(body, readEntry)); };
}

/// A counted list whose count is a field too.
template <class CountSetter, class Setter, class ReadEntry>
auto list(CountSetter setCount, Setter set, ReadEntry readEntry) {
    return [=](IMessageData& body, auto& record) {
        int count = 0;
        (record.*set)(readList(body, readEntry, &count));
        (record.*setCount)(count);
    };
}

/// A field that arrives as 64-bit milliseconds and is kept as whole seconds.
template <class Setter>
auto seconds(Setter set) {
    return field(set, [](IMessageData& body) { return static_cast<int>(body.getLong() / 1000); });
}

/// The reader of a counted list as one complete page.
template <class Entry, class ReadEntry>
auto page(ReadEntry readEntry) {
    using Page = ListPageBean<Entry>;
    return record<Page>(list(&Page::setTotalNum, &Page::setListDataArr, readEntry));
}

constexpr int kSuccessStatus = 1;

ResponseResult* success(Ref* record);
/// A result with the error table's text for the status.
ResponseResult* failure(int status);

/// A reply or push without a status.
template <class Record, class... Fields>
ResponseResult* reply(IMessageData& body, Fields... fields) {
    return success(read<Record>(body, fields...));
}

/// A reply that starts with a status; the fields follow only on success.
template <class Record = SuccessReceiveInfo, class... Fields>
ResponseResult* statusReply(IMessageData& body, Fields... fields) {
    const int status = body.getInt();
    return status == kSuccessStatus ? reply<Record>(body, fields...) : failure(status);
}

/// A reply that is a status and one number.
ResponseResult* numberReply(IMessageData& body);

RefPtr<NormalItem> makeStack(int id, int count, const std::string& key = {});
/// Key, id and count.
RefPtr<NormalItem> readStack(IMessageData& body);
/// Id and amount, then a key when the id lies above the currencies.
RefPtr<Item> readClaimedReward(IMessageData& body);
/// A count of (flag, amount) pairs, each followed by a key unless it is a currency or empty.
void readRewardList(IMessageData& body, RewardList& rewards);
RefPtr<DropInfo> readDrop(IMessageData& body);

void readLevel(IMessageData& body, HeroInfo& hero);
/// Hero id, experience, level and skill.
RefPtr<HeroInfo> readHero(IMessageData& body);
using ItemReader = RefPtr<Item> (*)(IMessageData&);
/// A counted list of worn pieces, filed by slot.
IdDictionary<EquipItem> readEquipment(IMessageData& body, ItemReader readItem);
/// The id, role kind, name and level with which every list of players begins an entry.
void readPlayer(IMessageData& body, PlayerBean& player);

}  // namespace tarno::layout
