#include <fmt/format.h>
#include <fmt/ranges.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <csignal>
#include <limits>
#include <regex>

#include "engine/core/Files.h"
#include "message/RankingMessages.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

using Texts = std::map<std::string, std::string>;

/// The text of every file below a folder, by its path.
std::map<fs::path, std::string> contents(const fs::path& folder) {
    std::map<fs::path, std::string> texts;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) texts[file.path()] = files::read(file.path().string()).value();
    }
    return texts;
}

/// A text as a JSON string, its bytes as they are, as the server writes one.
std::string quoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer json(buffer);
    json.String(text.data(), text.size());
    return buffer.GetString();
}

/// A journal that gives these texts to the accounts, and perhaps to the shared file, as the server writes
/// one.
std::string journalOf(const std::map<int, std::string>& accounts, const std::string& shared = {}) {
    std::vector<std::string> members;
    for (const auto& [userId, text] : accounts)
        members.push_back(fmt::format(R"("{}":{})", userId, quoted(text)));
    return fmt::format(R"({{"accounts":{{{}}},"shared":{}}})", fmt::join(members, ","), quoted(shared));
}

/// An account's text with the first value of a member replaced by `value`, which is JSON.
std::string withMember(const std::string& text, const std::string& name, const std::string& value) {
    return std::regex_replace(text, std::regex(fmt::format(R"("{}": ("[^"]*"|-?\d+))", name)),
                              fmt::format(R"("{}": {})", name, value),
                              std::regex_constants::format_first_only);
}

/// The journal with a list of accounts whose files go.
std::string withRemovals(std::string journal, const std::vector<int>& removed) {
    journal.pop_back();
    return journal + fmt::format(R"(,"removed":[{}]}})", fmt::join(removed, ","));
}

/// A start of the server on a data folder that holds what the test has put there.
class ServerStart : public ServerTest {
protected:
    /// With these files put into the stopped server's folder, a start refuses, names `culprit`, and leaves
    /// every file as it was. Then the files are as they were before.
    void expectRefusal(const Texts& texts, const std::string& culprit) {
        expectRefusal(texts, std::vector{culprit});
    }
    /// The same for a refusal that names all the culprits.
    void expectRefusal(const Texts& texts, const std::vector<std::string>& culprits) {
        SCOPED_TRACE(culprits.front());
        server->stop(SIGKILL);
        const auto kept = contents(data.path());
        for (const auto& [name, text] : texts) data.write(name, text);
        const auto put = contents(data.path());
        const std::string refusal = ServerProcess::refusal(data.path());
        for (const std::string& culprit : culprits)
            EXPECT_THAT(refusal, HasSubstr((data.path() / culprit).string()));
        // Compared whole, so that a difference does not print texts a million characters long.
        EXPECT_TRUE(contents(data.path()) == put) << "a refused start changed the files";
        for (const auto& [name, text] : texts) fs::remove(data.path() / name);
        for (const auto& [file, text] : kept) files::writeAtomically(file, text);
    }

    /// The text of a file in the data folder.
    std::string textOf(const std::string& name) const {
        return files::read((data.path() / name).string()).value();
    }
};

TEST_F(ServerStart, RefusesFilesNestedTooDeepAndNamesThem) {
    const int id = signIn("veteran").getUserId();
    std::string objects;
    for (int depth = 0; depth < 200'000; ++depth) objects += R"({"a":)";
    objects += "0" + std::string(200'000, '}');
    const std::vector<std::string> deep{std::string(1'000'000, '[') + std::string(1'000'000, ']'), objects};
    for (const std::string& name : {fmt::format("accounts/{}.json", id), "shared.json"s, "journal.json"s}) {
        for (const std::string& text : deep) expectRefusal({{name, text}}, name);
    }
    // The texts inside the journal are read the same way.
    for (const std::string& text : deep)
        expectRefusal({{"journal.json", journalOf({{id, text}})}}, "journal.json");
    restart(SIGKILL);
    EXPECT_EQ(signIn("veteran").getUserId(), id);
    expectAgreement();
}

TEST_F(ServerStart, ChecksEveryTextOfAJournalBeforeWritingAny) {
    const int id = signIn("veteran").getUserId();
    const std::string nickname = user().getUserInfo()->getRoleInfo()->getUserNick();
    const int other = signIn("other").getUserId();
    const std::string otherText = textOf(fmt::format("accounts/{}.json", other));
    // Whole, and unlike the file that it would replace, so that a start which wrote it would be seen.
    const std::string fine = fmt::format(R"({{"id": {}, "login": "code:veteran", "gold": 7}})", id);
    const std::vector<std::string> journals{
        journalOf({{id, "{}"}}),
        journalOf({{id, "[1,"}}),
        journalOf({{id, fmt::format(R"({{"id": {}, "login": "code:veteran", "gold": "plenty"}})", id)}}),
        journalOf({{id, otherText}}),
        journalOf({{id, fine}, {other, fmt::format(R"({{"id": {}}})", other)}}),
        journalOf({{id, fine}, {5, R"({"id": 5, "login": "code:five"})"}}),
        // Another's login or nickname, which only the replay would give.
        journalOf({{other, withMember(otherText, "login", R"("code:veteran")")}}),
        journalOf({{id, fine}, {other, fmt::format(R"({{"id": {}, "login": "code:veteran"}})", other)}}),
        journalOf({{other, withMember(otherText, "nickname", quoted(nickname))}}),
        journalOf({{id, fine}}, "[1,"),
        journalOf({{id, fine}}, R"({"day": "monday"})"),
        fmt::format(R"({{"accounts": {{"{}": 5}}}})", id),
        R"({"accounts": {"first": "{}"}})",
    };
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal);
        expectRefusal({{"journal.json", journal}}, "journal.json");
    }
    restart(SIGKILL);
    EXPECT_EQ(signIn("veteran").getUserId(), id);
    expectAgreement();
    EXPECT_EQ(signIn("other").getUserId(), other);
}

TEST_F(ServerStart, KeepsTheJournalUntilTheReplayIsWrittenWhole) {
    const std::vector<std::string> codes{"veteran", "other"};
    std::map<int, std::string> texts;
    for (const std::string& code : codes) {
        const int id = signIn(code).getUserId();
        texts[id] = fmt::format(R"({{"id": {}, "login": "code:{}", "gold": 7}})", id, code);
    }
    server->stop(SIGKILL);
    data.write("journal.json", journalOf(texts));
    const fs::path last = data.path() / fmt::format("accounts/{}.json", texts.rbegin()->first);
    fs::remove(last);
    fs::create_directory(last);
    EXPECT_THAT(ServerProcess::refusal(data.path()), HasSubstr(last.string()));
    EXPECT_TRUE(fs::exists(data.path() / "journal.json"));
    fs::remove(last);
    restart(SIGKILL);
    EXPECT_FALSE(fs::exists(data.path() / "journal.json"));
    for (const std::string& code : codes) EXPECT_EQ(signIn(code).getGold(), 7) << code;
}

TEST_F(ServerStart, RefusesAnAccountThatIsNotWhomItsFileNames) {
    const int id = signIn("veteran").getUserId();
    const std::string own = fmt::format("accounts/{}.json", id), copy = textOf(own);
    const std::vector<std::pair<std::string, std::string>> files{
        {"accounts/5000.json", copy},
        {fmt::format("accounts/0{}.json", id), copy},
        {"accounts/notes.json", copy},
        {own, "{}"},
        {own, R"({"login": "code:veteran", "gold": 5})"},
        {own, fmt::format(R"({{"id": {}, "gold": 5}})", id)},
        {own, fmt::format(R"({{"id": {}, "login": "", "gold": 5}})", id)},
        // A computer-run player, whom nobody signs in as.
        {"accounts/5.json", R"({"id": 5, "login": "code:five"})"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(text.substr(0, 60));
        expectRefusal({{name, text}}, name);
    }
    restart(SIGKILL);
    EXPECT_EQ(signIn("veteran").getUserId(), id);
    expectAgreement();
}

TEST_F(ServerStart, TakesOnlyTheRemovalsThatTheServerCouldHaveWritten) {
    const int id = signIn("veteran").getUserId();
    const int other = signIn("other").getUserId();
    const int newest = signIn("newest").getUserId();
    ASSERT_LT(other, newest);
    const std::string fine = fmt::format(R"({{"id": {}, "login": "code:newest", "gold": 7}})", newest);
    // Only a transaction that made an account and then failed took it back: the newest, and nothing else.
    const std::vector<std::string> journals{
        fmt::format(R"({{"removed": [{}]}})", id),           withRemovals(journalOf({}), {id, newest}),
        withRemovals(journalOf({}), {newest, newest}),       withRemovals(journalOf({}), {5}),
        withRemovals(journalOf({{newest, fine}}), {newest}),
    };
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal);
        expectRefusal({{"journal.json", journal}}, "journal.json");
    }
    // The newest account's, and one whose file is gone already.
    server->stop(SIGKILL);
    data.write("journal.json", withRemovals(journalOf({}), {newest, newest + 1}));
    restart(SIGKILL);
    EXPECT_FALSE(fs::exists(fileOf(newest)));
    EXPECT_FALSE(fs::exists(data.path() / "journal.json"));
    EXPECT_EQ(signIn("veteran").getUserId(), id);
    EXPECT_EQ(signIn("other").getUserId(), other);
    // The newest again, but one that has made its role since its sign-up: no failed sign-up takes that back.
    const int named = signIn("named", "nickname=Named").getUserId();
    ASSERT_GT(named, other);
    expectRefusal({{"journal.json", fmt::format(R"({{"removed": [{}]}})", named)}}, "journal.json");
    restart(SIGKILL);
    EXPECT_EQ(signIn("named").getUserId(), named);
}

TEST_F(ServerStart, RefusesTwoAccountsWithOneLoginOrNicknameAndNamesBoth) {
    const int id = signIn("veteran").getUserId();
    const std::string own = fmt::format("accounts/{}.json", id), copy = textOf(own);
    const std::string nickname = signIn("named", "nickname=Named").getRoleInfo()->getUserNick();
    expectRefusal(
        {{"accounts/1000.json", withMember(withMember(copy, "id", "1000"), "nickname", R"("Copy")")}},
        std::vector{"accounts/1000.json"s, own});
    expectRefusal({{"accounts/5000.json",
                    fmt::format(R"({{"id": 5000, "login": "code:x", "nickname": "{}"}})", nickname)}},
                  std::vector{"accounts/5000.json"s,
                              fmt::format("accounts/{}.json", user().getUserInfo()->getUserId())});
    restart(SIGKILL);
    EXPECT_EQ(signIn("veteran").getUserId(), id);
}

TEST_F(ServerStart, CodesThatOlderServersTookStillSignInToTheirAccounts) {
    const std::vector<std::string> codes{"a\tb",
                                         "a\x7f"
                                         "b",
                                         "a\nb",
                                         "\x1b[0m",
                                         "caf\xe9",
                                         "\xff\xfe"};
    server->stop(SIGKILL);
    for (size_t index = 0; index < codes.size(); ++index) {
        const int id = 1001 + static_cast<int>(index);
        data.write(fmt::format("accounts/{}.json", id), fmt::format(R"({{"id": {}, "login": {}, "gold": 7}})",
                                                                    id, quoted("code:" + codes[index])));
    }
    restart(SIGKILL);
    for (size_t index = 0; index < codes.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(signIn(codes[index]).getUserId(), 1001 + static_cast<int>(index));
        EXPECT_EQ(user().getUserInfo()->getGold(), 7);
    }
    // A new code of the same kind is still refused.
    EXPECT_EQ(client->statusOf(Msg::ChannelLogin, {1, "a\tc"s}), ErrorCode::NameInvalid);
}

TEST_F(ServerStart, APlayerKeepsANameThatTheTablesNowGiveAComputerRunPlayer) {
    const int id = signIn("named", "nickname=Named").getUserId();
    const auto ranked = [this] {
        std::map<int, std::string> names;
        const auto ranking = client->ask<PHZlReceiveInfo>(Msg::Rankings, {RankingReceiveInfo::kPower});
        for (const auto& row : ranking->getListPage()->getListDataArr()) {
            EXPECT_TRUE(names.emplace(row->getUserId(), row->getName()).second);
        }
        return names;
    };
    const auto [computerId, taken] = *ranked().begin();
    ASSERT_LE(computerId, 112);
    server->stop(SIGKILL);
    const std::string own = fmt::format("accounts/{}.json", id),
                      text = withMember(textOf(own), "nickname", quoted(taken));
    data.write(own, text);
    // Each start draws that player's name again, and gives it the same other name.
    for (int start = 0; start < 2; ++start) {
        restart(SIGKILL);
        EXPECT_EQ(signIn("named").getRoleInfo()->getUserNick(), taken);
        const auto names = ranked();
        EXPECT_THAT(names.at(computerId), testing::AllOf(HasSubstr(taken), testing::Ne(taken)));
        EXPECT_EQ(client->ask<LookOverPlayerInfoReceiveInfo>(Msg::LookAtPlayer, {computerId})
                      ->getLookOverPlayerInfo()
                      ->getRoleInfo()
                      ->getUserNick(),
                  names.at(computerId));
        EXPECT_EQ(join("fresh")->statusOf(Msg::CreateRole, {names.at(computerId), 1}), ErrorCode::NameTaken);
    }
    EXPECT_EQ(textOf(own), text);
}

TEST_F(ServerStart, RefusesNumbersBeyondAnyThatTheServerGives) {
    constexpr int kLast = std::numeric_limits<int>::max() - 1;
    const int id = signIn("veteran").getUserId();
    const std::string own = fmt::format("accounts/{}.json", id), text = textOf(own);
    const auto withLastKey = [&](int64_t lastKey) {
        return withMember(text, "lastKey", std::to_string(lastKey));
    };
    const std::string beyond = fmt::format("accounts/{}.json", kLast + 1);
    expectRefusal({{beyond, fmt::format(R"({{"id": {}, "login": "code:beyond"}})", kLast + 1)}}, beyond);
    expectRefusal({{own, withLastKey(kLast + 1)}}, own);
    expectRefusal({{own, withLastKey(-1)}}, own);
    expectRefusal({{"journal.json", journalOf({{id, withLastKey(kLast + 1)}})}}, "journal.json");

    // At the last, what would need one more is refused, and no file changes.
    server->stop(SIGKILL);
    const std::string last = fmt::format("accounts/{}.json", kLast);
    data.write(last, fmt::format(R"({{"id": {}, "login": "code:last"}})", kLast));
    data.write(own, withLastKey(kLast));
    restart(SIGKILL);
    const auto kept = contents(data.path());
    EXPECT_EQ(client->statusOf(Msg::ChannelLogin, {1, "newcomer"}), ErrorCode::NotAllowed);
    EXPECT_EQ(get("/control/mail?code=veteran&kind=1&text=hi").status, 400);
    EXPECT_TRUE(contents(data.path()) == kept);
}

TEST_F(ServerStart, RemovesTheDraftsThatKillsLeftAndNothingElse) {
    const int id = signIn("veteran").getUserId();
    // Each name, and whether it is one of the server's drafts.
    const std::vector<std::pair<std::string, bool>> names{
        {fmt::format("accounts/{}.json.tarno-server-draft-a1B2c3", id), true},
        {"accounts/1002.json.tarno-server-draft-000000", true},
        {"shared.json.tarno-server-draft-XyZ789", true},
        {"journal.json.tarno-server-draft-Qq0Qq0", true},
        // Operators' copies, and the drafts of older servers, which look like them.
        {fmt::format("accounts/{}.json.backup", id), false},
        {"shared.json.old123", false},
        {"journal.json.a1B2c3", false},
        {"accounts/1002.json.000000", false},
        {fmt::format("accounts/{}.json.bak", id), false},
        {"accounts/notes.txt", false},
        {"shared.json.old", false},
        {"accounts/1002.json.tarno-server-draft-a1B2c", false},
        {"accounts/1002.json.tarno-server-draft-a1B2c3d", false},
        {"accounts/veteran.json.tarno-server-draft-a1B2c3", false},
        {"shared.json.tarno-server-draft-a1B2c3.kept", false},
    };
    for (const auto& [name, isDraft] : names) data.write(name, isDraft ? "{\"half" : "mine");
    restart(SIGKILL);
    for (const auto& [name, isDraft] : names) EXPECT_EQ(fs::exists(data.path() / name), !isDraft) << name;
    EXPECT_EQ(signIn("veteran").getUserId(), id);
    expectAgreement();
}

}  // namespace
}  // namespace tarno
