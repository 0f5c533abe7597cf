/*
 * Times the parsing of a sign-in reply at two bag sizes. The body is written as words and encoded
 * once before the loop, so a round covers only making the message, parsing it, checking the item
 * count and draining the pool.
 */
#include <benchmark/benchmark.h>

#include "message/AccountMessages.h"
#include "message/ServerMessageParser.h"
#include "tests/message/Notation.h"
#include "tests/message/SmallTables.h"

namespace {

using namespace tarno;

/// Parses the reply to signing in, for a player with this many items in the bag.
void SignIn(benchmark::State& state) {
    const support::SmallTables tables;
    const auto items = static_cast<size_t>(state.range(0));
    std::string words = "1 42 2 0 0 'channel 'Wukong 80 6 24 3 101 0 0 1 1 0 " + std::to_string(items);
    for (size_t i = 0; i < items; ++i) {
        // Kinds alternate; two items give `2 'item-0`, the stone's id, 3, `'item-1`, the sword's
        // id, 3.
        const int id = i % 2 == 0 ? support::SmallTables::kStone : support::SmallTables::kSword;
        words += " 'item-" + std::to_string(i) + " " + std::to_string(id) + " 3";
    }
    const Bytes body = support::bodyOf(words + " 0 0 0 1000 30 90 500 600 0 0L");

    for (auto _ : state) {
        SmartMessageData message(Msg::ChannelLogin, body);
        const auto* user = ServerMessageParser::getInstance()->execute(&message)->as<LoginReceiveInfo>();
        if (!user || user->getUserItem().size() != items) state.SkipWithError("the reply was not parsed");
        // Drained every round, so that autoreleased objects do not pile up across rounds.
        drainAutoreleasePool();
    }
}
BENCHMARK(SignIn)->Arg(100)->Arg(1000);

}  // namespace
