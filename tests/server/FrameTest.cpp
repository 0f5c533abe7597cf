/*
 * Tests the server from outside its process: accounts and passwords, saving across kills,
 * malformed, idle and slow clients, the web services, and the controls that other tests rely on.
 * Each case gets a server, a folder and a client from `ServerTest`, speaks the game's protocol
 * through `TestClient` and mostly uses `get` or `control` for the web side. Where a case ends in
 * `expectAgreement`, the game's copy must have been brought up to date since the last sign-in, by
 * hand or by signing in again. The cases about load measure real time, which goes on although the
 * server's game clock stands still.
 */
#include <fmt/format.h>

#include <csignal>
#include <future>
#include <random>
#include <thread>

#include "data/ConfigFromXml.h"
#include "data/ConfigUtils.h"
#include "engine/core/Files.h"
#include "message/ShopMessages.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using ServerFrame = ServerTest;

TEST_F(ServerFrame, ANewCodeGetsABareAccountAndThenARole) {
    const UserInfo& bare = signIn("newcomer");
    EXPECT_EQ(bare.getRoleInfo()->getUserNick(), "");
    // A mission that is open but not yet won is held as -1.
    EXPECT_EQ(bare.getMissionDic(), (IntMap{{11, -1}}));
    expectAgreement();

    // Signing this account in makes its nickname exist, so that "Veteran" is taken below.
    const auto rival = join("veteran");
    // The `s` suffix keeps what follows an embedded NUL, which a plain literal would lose. The
    // last name is one of 13 letters and fails by its length.
    for (const std::string& name :
         {""s, "  "s, "a,b"s, "a\nb"s, "a\0b"s, "a\x7f"s, "\xff\xfe"s, "thirteenchars"s})
        EXPECT_EQ(client->statusOf(Msg::CreateRole, {name, 2}), ErrorCode::NameInvalid) << name;
    EXPECT_EQ(client->statusOf(Msg::CreateRole, {"Veteran", 2}), ErrorCode::NameTaken);
    EXPECT_EQ(client->statusOf(Msg::CreateRole, {"Mei", 4}), ErrorCode::NotFound);

    // Seven characters but 21 bytes in UTF-8, so the limit that refuses 13 letters cannot be
    // counting bytes.
    const auto created = client->ask<CreateReceiveInfo>(Msg::CreateRole, {"齐天大圣孙悟空", 2});
    EXPECT_EQ(created->getTaskList().at(0)->getTaskId(), 1);
    // The name is free and the role exists, so what is refused is a second role for the same
    // account.
    EXPECT_EQ(client->statusOf(Msg::CreateRole, {"Again", 1}), ErrorCode::AlreadyOwned);

    const UserInfo& named = signIn("newcomer");
    EXPECT_EQ(named.getRoleInfo()->getUserNick(), "齐天大圣孙悟空");
    EXPECT_EQ(named.getRoleInfo()->getSkillId(), ConfigUtils::getRoleInfoConfigById(2)->getSkillId());
    EXPECT_EQ(named.getUserPos(), (Formation{{1, 0}}));
}

TEST_F(ServerFrame, TheVeteranFitsTheTables) {
    const UserInfo& veteran = signIn("veteran");
    expectAgreement();
    EXPECT_EQ(veteran.getUserPos().size(), 5);
    // The veteran stands at the edge of both campaigns: 41 and 1031 are open but not won, and 42
    // is not there at all.
    EXPECT_EQ(veteran.getMissionDic().at(41), -1);
    EXPECT_EQ(veteran.getMissionDic().at(1031), -1);
    EXPECT_FALSE(veteran.getMissionDic().contains(42));
    EXPECT_EQ(veteran.getGuideDic().size(), ConfigManager::getInstance()->getMainGuideDictionary().size());
    for (const auto& [heroId, hero] : veteran.getUserHeros()) {
        // Compares names and not ids, so a hero may hold another skill id than its table entry as
        // long as both skills have the same name.
        EXPECT_EQ(ConfigUtils::getSkillConfigById(hero->getSkillId())->getName(),
                  ConfigUtils::getSkillConfigById(hero->getHeroInfoConfig()->getSkillId())->getName());
    }
    // A different code that begins alike is a separate account with a nickname of its own, so the
    // two do not clash.
    EXPECT_EQ(signIn("veteran-two").getRoleInfo()->getUserNick(), "Veteran2");
}

TEST_F(ServerFrame, PasswordsAreCheckedAndNeverStored) {
    EXPECT_EQ(client->statusOf(Msg::Register, {"monkey", "banana1", "banana2"}), ErrorCode::WrongPassword);
    // Names and passwords of a length that would do, but not text.
    for (const std::string& flaw : {"\0"s, "\n"s, "\x7f"s, "\xff"s}) {
        const std::string name = "monkey" + flaw, password = "banana" + flaw;
        EXPECT_EQ(client->statusOf(Msg::Register, {name, "banana1", "banana1"}), ErrorCode::NameInvalid)
            << testing::PrintToString(name);
        EXPECT_EQ(client->statusOf(Msg::Register, {"monkey", password, password}), ErrorCode::WrongPassword)
            << testing::PrintToString(password);
    }
    // Succeeds only if none of the refusals above has taken the name.
    client->ask(Msg::Register, {"monkey", "banana1", "banana1"});
    // The name was registered through the game and is refused by the web page, so both ways in
    // share one set of names.
    EXPECT_THAT(get("/register?userName=monkey&password=banana3").body, HasSubstr(R"("status":24)"));
    // The comma keeps the status 1 from matching a longer number such as 12.
    EXPECT_THAT(get("/register?userName=piglet&password=melon77").body, HasSubstr(R"("status":1,)"));
    // The last password would pass if the comparison stopped at the NUL.
    for (const std::string& wrong : {"banana3"s, ""s, "banana1\0more"s})
        EXPECT_EQ(client->statusOf(Msg::PasswordLogin, {"monkey", wrong, ""}), ErrorCode::WrongPassword);
    // Failed sign-ins leave the connection as it was, without an account.
    EXPECT_EQ(client->statusOf(Msg::MailList), ErrorCode::NotSignedIn);
    EXPECT_THAT(get("/login?userName=piglet&password=melon78").body, HasSubstr(R"("status":26)"));
    EXPECT_THAT(get("/login?userName=piglet&password=melon77").body, HasSubstr(R"("account":"piglet")"));

    const int monkey = client->ask<UserInfo>(Msg::PasswordLogin, {"monkey", "banana1", ""})->getUserId();
    // "banana" is the part shared by all the passwords tried for this name, so finding it would
    // mean that one was stored as text.
    EXPECT_THAT(files::read((data.path() / fmt::format("accounts/{}.json", monkey)).string()).value(),
                testing::Not(HasSubstr("banana")));
    // Names with passwords and channel codes are separate: a code that spells the name, with or
    // without a prefix, must not open the account that has the password.
    for (const char* code : {"monkey", "user:monkey"}) EXPECT_NE(signIn(code).getUserId(), monkey);
}

TEST_F(ServerFrame, HostileCodesAreJustAccounts) {
    // Remembers the id that each code was given, to be compared after a restart. The longest code
    // has 256 characters and passes; 257 are refused below.
    std::map<std::string, int> ids;
    for (const std::string& code :
         {"../../evil"s, "/etc/passwd"s, ".."s, "\"},\\"s, "%s%n"s, "你好"s, std::string(256, 'x')})
        ids[code] = signIn(code).getUserId();
    // What no account file could hold as text.
    for (const std::string& code : {""s, std::string(5000, 'x'), std::string(257, 'x'), "a\0b"s,
                                    "\0\xff\xfe"s, "\xff\xc0"s, "a\nb"s, "a\x7f"s})
        EXPECT_EQ(client->statusOf(Msg::ChannelLogin, {1, code}), ErrorCode::NameInvalid);

    restart(SIGKILL);
    for (const auto& [code, id] : ids) EXPECT_EQ(signIn(code).getUserId(), id);
    const fs::directory_iterator files(data.path() / "accounts");
    // One file for each accepted code: a code used as a path would have put its file elsewhere,
    // two codes sharing an account would leave too few, and a refused code that was saved would
    // leave too many.
    EXPECT_EQ(std::distance(begin(files), end(files)), std::ssize(ids));
}

TEST_F(ServerFrame, GarbageFromOneClientDoesNotDisturbAnother) {
    signIn("veteran");
    // Stays open without sending more until the end of the test, so a server that waited for it
    // would answer nobody else.
    TestClient stalled(server->gamePort);
    stalled.sendBytes("\x10\0\0\0\xc0\0half"s);
    TestClient oversized(server->gamePort);
    oversized.sendBytes("\xff\xff\xff\xff\xc0\0"s);
    // Null means that the server closed the connection instead of answering.
    EXPECT_FALSE(oversized.receive());

    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 dice(1);
    for (int round = 0; round < 20; ++round) {
        std::string noise(dice() % 500, '\0');
        // Even rounds use all byte values. Odd rounds draw from 0 to 4, which makes small numbers
        // wherever the server reads a length or an id.
        for (char& byte : noise) byte = static_cast<char>(dice() % (round % 2 ? 5 : 256));
        // The connection closes at the end of this statement, so the server may also meet its end
        // in the middle of a message.
        TestClient(server->gamePort).sendBytes(noise);
    }

    // Whatever it asks, in whatever shape, it gets a reply that the client can read.
    const auto vandal = join("veteran-vandal");
    // No values at all, numbers below and at the ends of their range, and values of the wrong type
    // or too few of them.
    const std::vector<Values> bodies{{}, {-1, -1, -1}, {INT_MAX, INT_MAX, INT_MAX}, {"%s", 0}, {true}};
    // `call` waits for a message with the id it sent, so ids that the server uses for pushes are
    // left out: 125, 902, and 701 to 706 except 704.
    const auto isPush = [](int id) { return id == 125 || id == 902 || (id > 700 && id < 707 && id != 704); };
    for (int id = 100; id < 1000; ++id) {
        if (isPush(id)) continue;
        // Needs no expectation: `call` throws when the server stays silent, closes the connection
        // or sends a body that does not fit its layout.
        for (const Values& body : bodies) vandal->call(static_cast<Msg>(id), body);
    }
    client->ask(Msg::MailList);
    expectAgreement();
}

TEST_F(ServerFrame, KillingItLosesNothingAcknowledged) {
    for (int bought = 1; bought <= 3; ++bought) {
        const int stamina = signIn("veteran").getTili();
        client->ask(Msg::BuyStamina);
        restart(SIGKILL);
        const UserInfo& again = signIn("veteran");
        // The new server's clock is back at the start, so no stamina can have grown with time and
        // the difference is the purchase alone.
        EXPECT_EQ(again.getTili(), stamina + 100);
        // Counts the purchases still left: 4 after the first round, 2 after the third.
        EXPECT_EQ(again.getVipInfo()->getBuyTiLiNum(), 5 - bought);
    }
    // Nobody is signed in after this restart, so the account page has to answer from what was
    // saved.
    restart(SIGKILL);
    expectAgreement();
}

TEST_F(ServerFrame, WhatCannotBeSavedIsRefused) {
    const fs::path file = data.path() / fmt::format("accounts/{}.json", signIn("veteran").getUserId());
    fs::remove(file);
    // A folder in the file's place makes the save fail for any user, while taking away write
    // permission would not stop root.
    fs::create_directory(file);
    EXPECT_EQ(client->statusOf(Msg::BuyStamina), ErrorCode::NotAllowed);
    // The refused purchase must not stay in the server's memory either.
    expectAgreement();
}

TEST_F(ServerFrame, ItGuardsItsFolderAndEndsCleanly) {
    signIn("veteran");
    EXPECT_FALSE(ServerProcess(data.path()).isListening());
    // 0 is the wait status of a program that handled the signal and exited with 0; one ended by
    // SIGTERM itself would give 15.
    EXPECT_EQ(server->stop(SIGTERM), 0);
    // Written after the stop, so that the refusal below comes from this file and not from a folder
    // in use.
    data.write("accounts/1001.json", R"({"id": 1001, "gold": "plenty"})");
    EXPECT_THAT(ServerProcess::refusal(data.path()),
                HasSubstr((data.path() / "accounts/1001.json").string()));
}

/// Connections that say nothing, and need not have been accepted.
TEST_F(ServerFrame, OutOfDescriptorsItWaitsAndServesThoseSignedIn) {
    // Small enough to use up quickly: the crowd of 2 * 128 = 256 is more than the server could
    // hold open even if it held nothing else.
    constexpr int kDescriptors = 128;
    // A crowd at the game's door, and one at the services' door that takes every descriptor.
    for (const bool atGame : {true, false}) {
        SCOPED_TRACE(atGame ? "game" : "services");
        restart(SIGKILL, kDescriptors);
        signIn("veteran");
        auto crowd =
            std::make_optional<Crowd>(atGame ? server->gamePort : server->httpPort, 2 * kDescriptors);
        // Until it has taken the connections that the server allows, or every descriptor.
        std::this_thread::sleep_for(300ms);
        // The kernel completes this connection from the backlog, so it succeeds although the
        // server may not have accepted it yet.
        TestClient latecomer(server->gamePort);
        const auto spent = server->mainThreadTime();
        std::this_thread::sleep_for(1s);
        // A loop that tried again without a pause would use nearly the whole second of processor
        // time.
        EXPECT_LT(server->mainThreadTime() - spent, 200ms) << "it waits for a free descriptor";
        client->ask(Msg::MailList);
        // The game's connections leave descriptors for saving.
        if (atGame) {
            EXPECT_EQ(client->statusOf(Msg::BuyStamina), ErrorCode::Success);
        }
        // Closing the crowd frees the descriptors, and the latecomer, who has been waiting since
        // before, must now be let in.
        crowd.reset();
        latecomer.ask(Msg::ChannelLogin, {1, "latecomer"});
    }
}

TEST_F(ServerFrame, ASecondSignInClosesTheFirst) {
    signIn("veteran");
    const auto outboxOf = [&](const TestClient& peer) {
        return control(fmt::format("outbox?port={}", peer.localPort()));
    };
    // Once this reply has come, the server has read all that was sent before it, so the two byte
    // counts can be compared.
    client->ask(Msg::MailList);
    EXPECT_THAT(outboxOf(*client), HasSubstr(fmt::format(R"("read":{},"closed":0)", client->bytesSent)));
    const auto second = join("veteran");
    // Null here means that the first connection was closed by the sign-in of the same code on the
    // second.
    EXPECT_FALSE(client->receive());
    // Until another connection comes from its port, the first is known to be closed.
    EXPECT_THAT(outboxOf(*client), HasSubstr(R"({"bytes":0,"read":0,"closed":1})"));
    second->ask(Msg::MailList);
    EXPECT_THAT(outboxOf(*second), HasSubstr(fmt::format(R"("read":{},"closed":0)", second->bytesSent)));
}

TEST_F(ServerFrame, TheWebServicesReachTheGame) {
    const UserInfo& player = signIn("veteran");
    // The list has to name the port on which this very server takes the game's connections.
    EXPECT_THAT(get("/servers").body, HasSubstr(fmt::format(R"("port":{},"serverId":2)", server->gamePort)));
    // Read with the client's own parser, so the page is known to fit what the client expects.
    EXPECT_TRUE(ConfigFromXml::getGonggaoXmlConfig(get("/announcements").body, ConfigFromXml::MarkupText));

    const std::string redeem =
        fmt::format("/giftcode?cdkey=WELCOME1&userId={}&loginName=", player.getUserId());
    // The login name must belong to the user id; a wrong one claims nothing, so the code can still
    // be redeemed below.
    EXPECT_EQ(get(redeem + "other").body, ConfigUtils::getErrorInfo(ErrorCode::NoSuchPlayer));
    get(redeem + player.getRoleInfo()->getFeskid());
    // The mail shows that the first claim went through, so the next one meets a code already used.
    client->awaitPush(Msg::NewMail);
    EXPECT_EQ(get(redeem + player.getRoleInfo()->getFeskid()).body,
              ConfigUtils::getErrorInfo(ErrorCode::AlreadyClaimed));

    const std::string charge = fmt::format("/charge?server=1&user={}&amount=", player.getUserId());
    // 69 is no amount on offer and is refused, while 68 is accepted.
    EXPECT_EQ(get(charge + "69").status, 400);
    EXPECT_EQ(get(charge + "68").status, 200);
    const auto receipt = client->awaitPush<chongzhiBean>(Msg::Recharge);
    // The total of 104 includes this payment of 68, so the veteran had paid 36 before.
    EXPECT_EQ(std::tuple(receipt->getId(), receipt->getMyVipLevel(), receipt->getMyPayMoney()),
              std::tuple(3, 3, 104));
    // What the client credits: the yuanbao, and the allowances that VIP 3 adds to those of VIP 2.
    user().yuanbaoChange(680 + 50);
    userVipPrivilateInfo& vip = *user().getUserInfo()->getVipInfo();
    vip.setVipLevel(3);
    vip.setBuyTiLiNum(vip.getBuyTiLiNum() + 2);
    vip.setJingjichangNum(vip.getJingjichangNum() + 2);
    expectAgreement();
}

TEST_F(ServerFrame, OnlyThisMachinesOwnProgramsMayCallTheServices) {
    const int userId = signIn("veteran").getUserId();
    const std::string here = fmt::format("127.0.0.1:{}", server->httpPort);
    // Each case pairs the headers added to a charge with the status expected. The list covers a
    // foreign host, a foreign origin, names that merely begin like this machine's, and what a
    // browser says about where a request came from.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"Host: evil.example", "Origin: http://evil.example"}, 403},
        {{"Host: evil.example"}, 403},
        {{"Host: 127.0.0.1.evil.example"}, 403},
        {{"Host: localhost:80x"}, 403},
        {{"Origin: http://evil.example"}, 403},
        {{"Origin: http://" + here + ".evil.example"}, 403},
        {{"Origin: null"}, 403},
        {{"Sec-Fetch-Site: cross-site"}, 403},
        // A page that another program of this machine serves, on another port.
        {{"Origin: http://localhost:8080", "Sec-Fetch-Site: same-site"}, 403},
        {{"Host: localhost:" + std::to_string(server->httpPort), "Origin: http://" + here}, 200},
        {{"Host: [::1]", "Sec-Fetch-Site: same-origin"}, 200},
        {{}, 200},
    };
    const int yuanbao = std::stoi(account().at("yuanbao"));
    int credits = 0;
    for (const auto& [headers, status] : cases) {
        const std::string url = fmt::format("http://{}/charge?server=1&user={}&amount=68", here, userId);
        EXPECT_EQ(http::perform({.url = url, .headers = headers}).status, status)
            << fmt::format("{}", fmt::join(headers, "; "));
        // Adds 1 for each case that should be let in, which makes three.
        credits += status == 200;
    }
    for (int credit = 0; credit < credits; ++credit) client->awaitPush(Msg::Recharge);
    // As many pushes as accepted cases have been taken, so one more would mean that a refused
    // charge was paid after all.
    EXPECT_FALSE(client->hasNews());
    // Three accepted charges add 3 * (680 + 50) = 2190 yuanbao.
    EXPECT_EQ(std::stoi(account().at("yuanbao")), yuanbao + credits * (680 + 50));
}

TEST_F(ServerFrame, IdleAndSlowClientsStopNoOtherAndTheSlowAreCutOffInTime) {
    constexpr int kSlow = 40;
    const auto start = std::chrono::steady_clock::now();
    // The constructor makes the 40 connections one after another and waits for each, so the time
    // below covers the whole burst.
    const Trickle slow(server->httpPort, kSlow);
    // A connection refused for a full backlog tries again after a second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms)
        << "a burst of connections waited to be let in";
    const Crowd idle(server->httpPort, 300);
    std::this_thread::sleep_for(300ms);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(get("/version").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s) << "it waited for the idle or the slow ones";
    // The wait may last longer than the 8 s allowed below, so that a cut that comes late fails on
    // its time and not on the count.
    while (slow.cutOff() < kSlow && std::chrono::steady_clock::now() - start < 10s)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(slow.cutOff(), kSlow);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
}

TEST_F(ServerFrame, SlowClientsThatComeBackWhenCutHoldUpNoOther) {
    constexpr int kSlow = 200;
    using std::chrono::steady_clock;
    const Trickle slow(server->httpPort, kSlow, Trickle::ComeBack);
    const auto start = steady_clock::now();
    // Until after the first cut, when they all come back at once.
    steady_clock::duration slowest{};
    while (steady_clock::now() - start < 7s) {
        const auto asked = steady_clock::now();
        EXPECT_EQ(get("/version").status, 200);
        // Keeps the slowest answer, since one long wait would be lost in an average.
        slowest = std::max(slowest, steady_clock::now() - asked);
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_LT(slowest, 3s) << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";
    // A total over all the clients: as many returns as there are clients, not proof that each one
    // has returned.
    EXPECT_GE(slow.comebacks(), kSlow);
}

TEST_F(ServerFrame, TheServicesAnswerEachRequestOnceItIsWholeHoweverItsBytesCome) {
    // This text hides the fixture's `get` within the test, which sends raw bytes and needs no
    // ready-made client.
    const std::string get = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Ends without the blank line that closes the headers, so that a case can add a header first;
    // "ab" and "cde" then make up the five bytes announced.
    const std::string post = "POST /version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n";
    // What a client sends, piece by piece, and how many answers it has been given after each piece; a client
    // that asks to be told to go on waits for that before it sends the body.
    const std::pair<std::vector<std::string>, std::vector<int>> cases[] = {
        {{get + get}, {2}},
        {{get + get.substr(0, 20), get.substr(20)}, {1, 2}},
        {{post + "\r\nab", "cde"}, {0, 1}},
        {{post + "\r\nabcde" + get}, {2}},
        {{post + "Expect: 100-continue\r\n\r\n", "abcde"}, {1, 2}},
        {{"POST /version HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", "0\r\n\r\n"}, {0, 1}},
    };
    for (const auto& [pieces, answers] : cases) {
        SCOPED_TRACE(pieces.front());
        // Used as a plain connection to the services' port; the parser for the game's messages is
        // not involved.
        TestClient caller(server->httpPort);
        std::string received;
        const auto answered = [&received] {
            std::vector<std::string> statuses;
            // Finds each status line and takes the three digits after the nine characters of
            // "HTTP/1.1 ".
            for (size_t at = 0; (at = received.find("HTTP/1.1 ", at)) != received.npos; at += 9)
                statuses.push_back(received.substr(at + 9, 3));
            return statuses;
        };
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            caller.sendBytes(pieces[piece]);
            // Waits for the expected number of answers, for at most 25 glances of 200 ms, which is
            // 5 s.
            for (int glance = 0; glance < 25 && std::ssize(answered()) < answers[piece]; ++glance)
                received += caller.takeBytes();
            // One more glance catches an answer too many, or one given before the request was
            // whole.
            received += caller.takeBytes();
            EXPECT_EQ(std::ssize(answered()), answers[piece]) << piece;
        }
        // The interim 100 counts as an answer, which is why the case that asks for it expects 1
        // and then 2.
        EXPECT_THAT(answered(), testing::Each(testing::AnyOf("100", "200")));
    }
}

TEST_F(ServerFrame, AHeldServiceCallDoesNotKeepTheServerFromEnding) {
    control("hold?pages=1");
    // Asked from another thread, because the call blocks for as long as the page is held.
    auto held = std::async(std::launch::async, [&] { return get("/version").status; });
    EXPECT_EQ(held.wait_for(100ms), std::future_status::timeout);
    EXPECT_EQ(server->stop(SIGTERM), 0);
    // Joins the thread. The status is not checked, as the server may have ended without an answer.
    held.get();
}

TEST_F(ServerFrame, ControlsRefuseHoldDelayAndCut) {
    signIn("veteran");
    // Good for one request: the first purchase is refused and the second goes through.
    control("refuse?id=109");
    EXPECT_EQ(client->statusOf(Msg::BuyStamina), ErrorCode::NotAllowed);
    expectAgreement();
    // Not credited to the game's copy, so the two accounts differ from here on and are not
    // compared again.
    client->ask(Msg::BuyStamina);

    control("hold");
    client->send(Msg::MailList);
    EXPECT_FALSE(client->hasNews());
    control("release");
    // The request was sent without waiting, so its reply is picked up here like a push.
    client->awaitPush(Msg::MailList);

    control("refuse?page=servers");
    EXPECT_EQ(get("/servers").status, 503);
    EXPECT_EQ(get("/servers").status, 200);
    control("hold?pages=1");
    auto held = std::async(std::launch::async, [&] { return get("/version").status; });
    EXPECT_EQ(held.wait_for(100ms), std::future_status::timeout);
    control("release");
    EXPECT_EQ(held.get(), 200);

    control("chaos?delay=100");
    const std::vector asked{Msg::MailList, Msg::OnlineTime, Msg::TaskList, Msg::BanquetState};
    for (const Msg id : asked) client->send(id);
    EXPECT_FALSE(client->hasNews());
    // The delay runs on the server's clock, which stands still until this call, so the silence
    // above does not depend on how fast the machine is.
    advance(3s);
    for (const Msg id : asked) EXPECT_EQ(client->receive()->getAction(), id);

    // Each id appears once and in rising order, although the mail list and the purchase were each
    // asked for twice.
    EXPECT_THAT(control("traffic"), HasSubstr(R"("received":[105,109,113,117,192,901])"));
    // Uses `get` because `control` would throw on the refusal.
    EXPECT_EQ(get("/control/set?code=veteran&gold=1&level=61").status, 400);
    // One setting that is refused keeps the others from being applied, so the gold has not changed
    // either.
    EXPECT_NE(account().at("gold"), "1");
    control("cut");
    EXPECT_FALSE(client->receive());
}

TEST_F(ServerFrame, SplitDeliveryCutsEveryAnswerAndKeepsTheirOrder) {
    control("chaos?split=1");
    // The rates, set or ended, leave the delivery as it is.
    control("chaos?refuse=0&delay=0&cut=0");
    signIn("veteran");
    // Shows that the delivery really was cut; without this the order below would prove nothing
    // about split answers.
    EXPECT_GT(client->partReads, 0) << "the account comes in many pieces";
    const std::vector asked{Msg::MailList, Msg::OnlineTime, Msg::TaskList, Msg::BanquetState};
    for (const Msg id : asked) client->send(id);
    for (const Msg id : asked) EXPECT_EQ(client->receive()->getAction(), id);
    expectAgreement();

    control("chaos?split=0");
    // The counter only grows, so it starts again here to cover the sign-in after the split has
    // ended.
    client->partReads = 0;
    signIn("veteran");
    EXPECT_EQ(client->partReads, 0);
}

}  // namespace
}  // namespace tarno
