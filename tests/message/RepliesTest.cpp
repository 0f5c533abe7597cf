/*
 * Feeds hand-written reply bodies to the message parser and compares the records it builds with a
 * one-line text of their fields. Two tables pair a reply id and body with the expected text, and
 * the tests walk them whole, as bare refusals and cut short at every byte. A fixture swaps in
 * small game tables, because the expected texts depend on their rows, and keeps the latest message
 * so that a test can ask what was left unread. The other tests cover single cases, a fight read
 * from strings and the saved fuzz inputs.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "message/FightMessages.h"
#include "tests/fuzz/ChatTarget.h"
#include "tests/fuzz/Targets.h"
#include "tests/message/Notation.h"
#include "tests/message/SmallTables.h"
#include "tests/support/Support.h"
#include "user/UserManager.h"

namespace tarno {
namespace {

// The body is in the notation of support::bodyOf, where an apostrophe starts a text; fields is
// what support::showFields must print. For 201, the status 1 and the task count in "1 '悟空 2 1 901
// 1" are left out of "'悟空 2 [(901 1)]".
struct Reply {
    int id;
    std::string body;
    std::string fields;
};

// Items: 50 and 51 are stacks, 60 and 61 weapons, 70 an artifact, 80 of no known type; 99 has no row.
const std::string kSignIn =
    "1 42 2 5 4 'channel 'Wukong 80 6 24 3 101 2 'w 60 4 'm 70 1 9  1 201 30 5 102 1 'x 61 2  2 3 201 1 0  "
    "3 's 50 7 'u 99 1 'f 70 0 3  1 11 3 2  3 901 1 902 3 903 2  1 4 8  1000 31 90 500 600 -1 1999L";
// Several values differ from the body. The VIP limits are 3 and 10 from the level 2 row less the 5
// and 4 sent, so -2 and 6. Weapon 60 goes under slot 1 and artifact 70 under slot 10, while item
// 99 and task 902, whose state is 3, are dropped. The 200 is not in the body at all, and 1999L
// becomes 1 because thousandths are cut off, not rounded.
const std::string kSignedIn =
    "42 (2 -2 6) 24 (0 2 'channel 'Wukong 80 6 6 3 101 [1:(piece 60 4 'w) 10:(70 9 'm true)]) "
    "[201:(201 1 30 5 5 102 [1:(piece 61 2 'x)])] [3:201 1:0] [(50 7 's) (70 3 'f false)] [11:3] [11:2] "
    "[(901 1) (903 2)] [4:8] 1000 31 90 200 500 600 -1 1";
// Two fighters, five turns and a star count of 3; the tests append the ending. A turn opens with
// the attacker, a blood offset, a counted buffer list and a skill. Skill 0 ends it, as in "11 -9 1
// 33 0". Otherwise a flag follows, then a hurt type if the flag is false, then a counted list of
// targets.
const std::string kBattle =
    "900 800 2  11 1 3 70 true 2 'Me 6 500  21 2 4 0 false 201 5 400  5  "
    "11 -9 1 33 0  21 0 0 8 false 1 2 11 0 false 12 1 34 true true false 77  "
    "11 0 0 9 true 1 21 false true 15  11 0 0 7 false 2 1 11 0 25  11 0 0 6 false 0 1 21 1 35  3 ";
// In a target's map, key 2 holds buffers, key 1 a hit and key 4 added blood. A hit's first flag
// means a miss, the reverse of the body's: "11 0 false" gives (true false false 0), while "12 1 34
// true true false 77" gives (false true false 77). When a turn's flag is true, its targets get
// type 3 and have no buffers to read.
const std::string kBattleRead =
    "900 800 2 [(11 1 3 70 true 2 'Me 0 6 500) (21 2 4 0 false 0 ' 201 5 400)] 5 ["
    "(11 -9 (1 [33]) 0 false false 0 0 []) "
    "(21 0 (0 []) 8 true false 1 2 [(11 1 [2:(0 []) 1:(true false false 0)]) "
    "(12 1 [2:(1 [34]) 1:(false true false 77)])]) "
    "(11 0 (0 []) 9 true true 0 1 [(21 3 [1:(false false true 15)])]) "
    "(11 0 (0 []) 7 true false 2 1 [(11 2 [2:(0 []) 4:(25)])]) "
    "(11 0 (0 []) 6 true false 0 1 [(21 0 [2:(1 [35])])])] 3 ";

// These bodies start with a status, 1 for success. An id has several rows where its layout forks:
// 302 reads a hero for kind 1, an item for kind 2 and neither for 5. In the reward list of 112,
// code 1 comes twice and the later 500 replaces the 5. Item 99 is kept there but dropped in 311. A
// 0 flag in 118 means that no reward values follow.
const std::vector<Reply> kWithStatus{
    {101, "1", "done"},
    {102, kSignIn, kSignedIn},
    {102, "1 42 9 5 4 ' ' 0 1 24 0 0 0 0 0 0 0 0 0 1 2 3 4 5 6 7000L",
     "42 (9 0 0) 24 (0 2 ' ' 0 1 1 0 0 []) [] [] [] [] [] [] [] 1 2 3 200 4 5 6 7"},
    {105, "1 1 'k 2 3 'Ann 'noon 'a,b 2 1 500 60 4", "1 [('k 2 3 'Ann 'noon 'a,b 0 [(1 500 ') (60 4 ')])]"},
    {106, "1 'k 4 4 9 -1 0 50 2 's 70 3 'f", "'k 4 [(4 9 ') (-1 0 ') (50 2 's) (70 3 'f false)]"},
    {107, "1", "done"},
    {108, "1 2 3 4", "2 3 4"},
    {109, "1 2 3", "2 3"},
    {110, "1 2 3", "2 3"},
    {111, "1 1 5 3 4 9 -1 0 'e 50 2 's", "true 5 3 [(4 9 ') (-1 0 'e) (50 2 's)]"},
    {111, "1 2 5 0", "false 5 0 []"},
    {112, "1 2 90500L 8 1 5 1 500 2 6 3 7 4 8 -1 0 60 3 'w 99 2 'u",
     "2 90 500 6 7 8 [(piece 60 3 'w) (99 2 'u)]"},
    {113, "1 90500L", "90500"},
    {114, "1 2", "2"},
    {115, "1 2 3 4", "2 3 4"},
    {116, "1 2 3", "2 3"},
    {117, "1 0", "0"},
    {118, "1 2 3 4 5 6 7 8 1 9 59999L 10 11 'Ann", "2 3 4 true 6 7 8 1 [(9 59 10 11 'Ann)]"},
    {118, "1 2 3 4 0 0", "2 3 4 false 0 0 0 0 []"},
    {119, "1 2 3 4", "2 3 4"},
    {120, "1 2 3", "2 3"},
    {121, "1 2 3 4", "2 3 4"},
    {122, "1 2", "2"},
    {123, "1", "done"},
    {124, "1 2 3 'Ann 4 5 6 7", "2 3 'Ann 4 5 6 7"},
    {128, "1 2 'a 'b", "['a 'b]"},
    {192, kSignIn, kSignedIn},
    {201, "1 '悟空 2 1 901 1", "'悟空 2 [(901 1)]"},
    {202, "1 8", "8"},
    {203, "1 8", "8"},
    {204, "1 8", "8"},
    {205, "1 8", "8"},
    {208, "1", "done"},
    {209, "1 8", "8"},
    {301, "1 2 5 201 1 0", "2 [5:201 1:0]"},
    {302, "1 3 280 1 0 201 4 5 102", "3 280 1 0 (201 1 4 5 5 102 []) [] ()"},
    {302, "1 3 280 1 40 201 4 5 102 1 's 50 6", "3 280 1 40 (201 1 4 5 5 102 []) [(50 6 's)] ()"},
    {302, "1 3 280 2 'w 60 4", "3 280 2 0 () [] (piece 60 4 'w)"},
    {302, "1 3 280 5", "3 280 5 0 () [] ()"},
    {303, "1 2 3999L 4000L 5000L", "2 3 4 5"},
    {304, "1 'k 2 3 4 5", "'k 2 3 4 5"},
    {305, "1 'k 2 3 4 'f", "'k 2 3 4 'f"},
    {306, "1 2 1 3 4 5", "2 [(3 4)] 5"},
    {307, "1 2 'k 3 4 5 6", "2 'k 3 4 5 6"},
    {308, "1 1 2 3 4", "1 [(2 3 4)]"},
    {309, "1 20 2 3 9 60 2 'w", "20 2 [(3 9 ') (piece 60 2 'w)]"},
    {311, "1 8 1 5 2 6 3 7 4 8 -1 0 99 1 'u 80 1 'o 70 2 'f", "5 6 7 8 [(70 2 'f false)]"},
    {401, "1 2 3 'k 4 5 6", "2 3 'k 4 5 6"},
    {501, "1 2 'k", "2 'k"},
    {502, "1 2 '%s", "2 '%s"},
    {503, "1 'k 2", "'k 2"},
    {504, "1 2 3 4", "2 3 4"},
    {505, "1 'k 2 's 3 4 5 6 7 8", "'k 2 's 3 4 5 6 7 8"},
    {506, "1 2 'o 80 1 's 50 3", "[(50 3 's)]"},
    {507, "1 'k 2 's 3 4 5 6 7 8", "'k 2 's 3 4 5 6 7 8"},
    {509, "1 5 2 'a 'b", "5 2 ['a 'b]"},
    {510, "1 2", "2"},
    {602, "1", "done"},
    {603, "1 2 3 4 5 6 7 1 8 'Ann 9 10 11 1 12 13", "2 3 4 5 6 7 1 [(8 'Ann 9 10 11)] [(12 13)]"},
    {604, "1", "done"},
    {605, "1 5 6 2 'u 99 1 'f 70 4", "(5 6 2 [(70 4 'f false)])"},
    {606, "1 1 1 7 2 'Ann 30 900", "1 [(7 2 'Ann 30 1 1 900)]"},
    {606, "1 2 1 7 2 'Ann 30 900", "1 [(7 2 'Ann 30 1 1 900)]"},
    {606, "1 3 2 7 2 'Ann 30 5 6 8 3 'Bo 20 4 9", "2 [(7 2 'Ann 30 1 1 5 6) (8 3 'Bo 20 1 2 4 9)]"},
    {606, "1 4 1 7 2 'Ann 30 900", "1 [(7 2 'Ann 30 1 1 900)]"},
    {607, "1 7 'Ann 30 2 101 3 60 4 99 1 61 5 1 201 6 102 1 70 8",
     "(7 (0 2 ' 'Ann 0 30 30 2 101 [1:(piece 61 5 ')]) [201:(201 1 0 6 6 102 [10:(70 8 ' false)])])"},
    {609, "1 10", "10"},
    {610, "1 2 3", "2 3"},
    {611, "1 2 3 4 5 6", "2 3 4 5 6"},
    {611, "1 2 3 4 0", "2 3 4 0 0"},
    {612, "1", "done"},
    {613, "1 2 3", "2 3"},
    {614, "1 2 3 3 3 9 -1 0 70 4 'f", "2 3 0 0 9 0 [(70 4 'f false)]"},
    {615, "1 2 3000L 4 5999L 6 7 8", "2 3 4 5 6 7 8"},
    {616, "1", "done"},
    {617, "1 2 3", "2 3"},
    {618, "1 2 3 1 4 'Ann 5", "2 3 [(4 'Ann 5)]"},
    {619, "1 2", "2"},
    {703, "1", "done"},
    {704, "1 5 6 1 's 50 4", "(5 6 1 [(50 4 's)])"},
    {801, "1 1 201 4 5 102 's 50 30", "1 (201 1 4 5 5 102 []) (50 30 's) 0"},
    {801, "1 2 'f 70 3 400", "2 () (70 3 'f false) 400"},
    {801, "1 9", "0 () () 0"},
    {802, "1 1 's 50 3 'n 70 2", "1 [(50 3 's)] 'n 70 2"},
    {903, "1 2 3 4 5 1 's 50 6", "(2 3 4 5 [(50 6 's)])"},
    {904, "1", "done"},
    {10002, "1 201", "201"},
};

// Here the first word is already data, so the refusal test leaves these rows out. In 601, missions
// 11 and 12 share big map 10, hence the single [10:10]; mission 77 has no row and adds no big map,
// yet stays in the second list. In 901 the task with state 3 is dropped and the count falls from 3
// to 2.
const std::vector<Reply> kWithoutStatus{
    {104, "0", "0"},
    {125, "2 'Ann,60", "2 'Ann,60"},
    {130, "3 600", "3 600"},
    {206, "1 7 2 'Ann 30 900 true 5", "1 [(7 2 'Ann 30 1 900 true 5)]"},
    {206, "-3", "0 []"},
    {207, "1 7 2 'Ann 30 900", "1 [(7 2 'Ann 30 1 900)]"},
    {310, "2 10000 3", "[10000 3]"},
    {508, "7", "7"},
    {601, "3 11 3 12 -1 77 2", "[10:10] [11:3 12:-1 77:2]"},
    {701, kBattle + "true 5 6 1 's 50 4 1 11 320", kBattleRead + "true (5 6 1 [(50 4 's)]) 1 [11:320] 0 0"},
    {701, kBattle + "false 1 11 0", kBattleRead + "false () 1 [11:0] 0 0"},
    {702, "4 7 'Ann 'hi", "4 7 'Ann 'hi"},
    {705,
     "900 800 2 11 1 2 70 71 72 true 3 'Me 4 5 6 7 8 9 10 12 13 14 21 2 1 0 0 0 false 201 1 2 3 4 5 6 7 8 9 "
     "10",
     "900 800 2 [(11 1 2 70 71 72 true 3 'Me 0 4 5 6 7 8 9 10 12 13 14) (21 2 1 0 0 0 false 0 ' 201 1 2 3 4 "
     "5 6 7 8 9 10)]"},
    {706, kBattle + "9000 8000", kBattleRead + "false () 0 [] 9000 8000"},
    {901, "3 5 1 6 3 7 2", "2 [(5 1) (7 2)]"},
    {902, "1 5 2", "1 [(5 2)]"},
    {10001, "'f 70 3", "70 3 'f false"},
    {10001, "'s 50 3", "50 3 's"},
};

class Replies : public testing::Test {
protected:
    static std::vector<Reply> all() {
        std::vector<Reply> replies = kWithStatus;
        replies.insert(replies.end(), kWithoutStatus.begin(), kWithoutStatus.end());
        return replies;
    }

    // The message is held in message_ until the next call, so bytesLeft() refers to the latest
    // parse.
    ResponseResult* parse(int id, const Bytes& body) {
        message_ = makeRef<SmartMessageData>(static_cast<Msg>(id), body);
        ResponseResult* result = ServerMessageParser::getInstance()->execute(message_);
        EXPECT_EQ(toNumber(result->getAction()), id);
        return result;
    }

    // A failed read must leave no record, not a half-filled one. The byte count is printed because
    // one id is tried with many cuts.
    void expectParserError(int id, const Bytes& body) {
        const ResponseResult* result = parse(id, body);
        EXPECT_EQ(result->getResult(), nullptr) << id << ", " << body.size() << " bytes";
        EXPECT_EQ(result->getErrorMsg(), "parser error\uFF1A" + std::to_string(id));
    }

    // Declared first, so the tables are in place before the log capture starts and go back after
    // it ends.
    support::SmallTables tables_;
    support::CapturedLog log_;
    RefPtr<SmartMessageData> message_;
};

TEST_F(Replies, EveryLayoutIsReadToItsEnd) {
    // A successful 103 gives no record to print, so it is counted here and checked in the refusal
    // test.
    std::set<int> ids{103};
    for (const Reply& reply : all()) {
        SCOPED_TRACE(reply.id);
        const ResponseResult* result = parse(reply.id, support::bodyOf(reply.body));
        EXPECT_EQ(support::showFields(result->getResult()), reply.fields);
        EXPECT_EQ(result->getErrorMsg(), "");
        // The fields can match while bytes are left over, so the end of the body is checked
        // separately.
        EXPECT_EQ(message_->bytesLeft(), 0u);
        ids.insert(reply.id);
    }
    // The tables hold 90 different ids, and 103 makes 91. Repeats such as the four rows of 606
    // count once.
    EXPECT_EQ(ids.size(), 91u);
}

TEST_F(Replies, ARefusalGivesItsTextAndNoRecord) {
    for (const Reply& reply : kWithStatus) {
        SCOPED_TRACE(reply.id);
        const ResponseResult* result = parse(reply.id, support::bodyOf("7"));
        EXPECT_EQ(result->getResult(), nullptr);
        EXPECT_EQ(result->getErrorMsg(), "refused");
        // The sign-in replies and 101 pass the status on; for the other ids in this table it stays
        // 0 after a refusal.
        EXPECT_EQ(result->getStatusCode(), reply.id == 101 || reply.id == 102 || reply.id == 192 ? 7 : 0);
    }
    EXPECT_EQ(parse(103, support::bodyOf("7"))->getErrorMsg(), "refused");
    EXPECT_EQ(parse(103, support::bodyOf("1"))->getResult(), nullptr);
    EXPECT_EQ(parse(192, support::bodyOf(kSignIn))->getStatusCode(), 1);
}

TEST_F(Replies, ABodyCutAtAnyByteIsAParserError) {
    for (const Reply& reply : all()) {
        const Bytes body = support::bodyOf(reply.body);
        // Length 0 is the empty body, and the full size is left out because it must parse. Cuts by
        // byte also fall inside numbers and texts.
        for (size_t length = 0; length < body.size(); ++length)
            expectParserError(reply.id, body.substr(0, length));
    }
}

TEST_F(Replies, WhatCannotBeReadIsAParserError) {
    expectParserError(608, support::bodyOf("1"));
    // Ranking kinds 1 to 4 have rows in the table; 5 is no kind.
    expectParserError(606, support::bodyOf("1 5 0"));
    // The count promises 2147483647 friends but the bytes run out after one.
    expectParserError(206, support::bodyOf("2147483647 7 2 'Ann 30 900 true 5"));
    // Hurt type 3 is what the parser itself gives the targets of a turn whose flag is true, so it
    // is refused when the body sends it.
    expectParserError(706, support::bodyOf("1 1 0 1 11 0 0 8 false 3 1 21 0 3 9000 8000"));
    EXPECT_EQ(parse(10001, support::bodyOf("'u 99 1"))->getResult(), nullptr);
    // Extra bytes after a complete reply are accepted, unlike a cut.
    EXPECT_NE(parse(114, support::bodyOf("1 2 'trailing"))->getResult(), nullptr);
}

TEST_F(Replies, AnExchangeLeavesThePlayersCoinsToTheScreen) {
    const int coins = UserManager::getInstance()->player().getshengwanBi();
    parse(801, support::bodyOf("1 2 'f 70 3 400"));
    // The price of 400 is in the record; taking it off during parsing too would charge the player
    // twice once a screen applies it.
    EXPECT_EQ(UserManager::getInstance()->player().getshengwanBi(), coins);
}

TEST_F(Replies, AScriptedFightReadsLikeAReport) {
    std::vector<std::string> values;
    std::istringstream words(kBattle + "false 0");
    // The script takes bare strings, so the apostrophe comes off its one text.
    for (std::string word; words >> word;) values.push_back(word == "'Me" ? "Me" : word);
    StrMessageData script(values);
    EXPECT_EQ(support::showFields(ServerMessageParser::fight(script)->getResult()),
              kBattleRead + "false () 0 [] 0 0");

    // The last word is the count of surviving heroes' blood entries; without it the fight gives no
    // record.
    values.pop_back();
    StrMessageData cut(values);
    EXPECT_EQ(ServerMessageParser::fight(cut)->getResult(), nullptr);
}

TEST_F(Replies, TheFuzzersCorporaReplay) {
    const auto replay = [](const std::string& folder, bool (*target)(std::string_view)) {
        int parsed = 0;
        // The path is relative, so the tests must run from the directory that contains tests.
        for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/corpus/" + folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            // The target's bool adds 1 or 0. The temporary string lives until the call returns, so
            // the view stays valid.
            parsed += target(std::string(std::istreambuf_iterator<char>(in), {}));
        }
        return parsed;
    };
    // These are lower bounds, so adding inputs to a folder does not break the test.
    EXPECT_GE(replay("message", fuzz::parseMessage), 90);
    EXPECT_GE(replay("http", fuzz::parseHttpReply), 3);
    EXPECT_GE(replay("chat", fuzz::splitChat), 5);
}

}  // namespace
}  // namespace tarno
