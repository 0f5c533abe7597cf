#pragma once

#include <gmock/gmock.h>
#include <sys/types.h>

#include <atomic>
#include <deque>
#include <map>
#include <thread>
#include <variant>

#include "data/ErrorCode.h"
#include "engine/core/HttpClient.h"
#include "message/AccountMessages.h"
#include "message/Records.h"
#include "net/ResponseResult.h"
#include "tests/support/Support.h"
#include "user/UserManager.h"

namespace tarno {

/// The real server program on a stopped clock.
class ServerProcess {
public:
    /// 2027-01-15 08:00 UTC.
    static constexpr int64_t kStartSeconds = 1'800'000'000;

    /// `descriptors`, when given, is how many files the program may hold open.
    explicit ServerProcess(const std::filesystem::path& data, int descriptors = 0)
        : ServerProcess(data, descriptors, -1) {}
    ~ServerProcess();
    /// Starts it on a folder that it ought to refuse, and gives what it said on its standard error;
    /// "listening" when it started after all.
    static std::string refusal(const std::filesystem::path& data);

    bool isListening() const { return gamePort != 0; }
    /// Sends a signal and gives the wait status.
    int stop(int signal);
    /// The processor time spent by its main thread, which accepts the game's connections.
    std::chrono::milliseconds mainThreadTime() const;

    int gamePort = 0, httpPort = 0;

private:
    /// `errors` takes the place of its standard error when it is not -1.
    ServerProcess(const std::filesystem::path& data, int descriptors, int errors);

    pid_t pid_ = 0;
};

/// Connections that say nothing, and need not have been accepted.
class Crowd {
public:
    Crowd(int port, int size);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

private:
    std::vector<int> sockets_;
};

/// Clients that send a request a byte at a time, every half second, for as long as they are let; those that
/// come back start again on a new connection each time that the server closes theirs.
class Trickle {
public:
    enum Return { Never, ComeBack };
    Trickle(int port, int size, Return comingBack = Never);
    ~Trickle();
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;

    /// How many the server has closed, whatever it answered first; of those that never come back.
    int cutOff() const;
    /// How often those that come back have.
    int comebacks() const { return comebacks_; }

private:
    std::vector<int> sockets_;
    std::atomic<int> comebacks_ = 0;
    std::jthread sender_;
};

using Values = std::vector<std::variant<int, bool, std::string>>;

/// A blocking connection that reads with the game's parser, and throws unless a body is read to its very end.
class TestClient {
public:
    explicit TestClient(int port);
    ~TestClient();

    void sendBytes(std::string_view bytes);
    void send(Msg id, const Values& values = {});
    /// The port at this end.
    int localPort() const;
    /// Null once the server has closed the connection.
    RefPtr<ResponseResult> receive();
    /// Whether anything has arrived within a short wait.
    bool hasNews();
    /// What has arrived within a short wait, unparsed, for a connection that speaks another protocol.
    std::string takeBytes();

    /// Sends a request and gives its reply. What arrives before it joins `pushes`.
    RefPtr<ResponseResult> call(Msg id, const Values& values = {});
    /// The record of a request that must succeed.
    template <class Record = Ref>
    RefPtr<Record> ask(Msg id, const Values& values = {}) {
        return recordOf<Record>(call(id, values));
    }
    /// The status with which a request is answered.
    int statusOf(Msg id, const Values& values = {});
    /// The record of the next push with this id.
    template <class Record = Ref>
    RefPtr<Record> awaitPush(Msg id) {
        return recordOf<Record>(takePush(id));
    }

    std::deque<RefPtr<ResponseResult>> pushes;
    /// How often a header or a body has come in more than one read.
    int partReads = 0;
    size_t bytesSent = 0;

private:
    template <class Record>
    static RefPtr<Record> recordOf(const RefPtr<ResponseResult>& result) {
        if (!result->as<Record>()) throw std::runtime_error("no record: " + result->getErrorMsg());
        return result->as<Record>();
    }
    RefPtr<ResponseResult> receiveUntil(Msg id);
    RefPtr<ResponseResult> takePush(Msg id);
    std::optional<std::string> read(size_t size);

    int socket_;
    int lastStatus_ = 0;
};

/// A test with a server, a data folder and a client of its own.
class ServerTest : public testing::Test {
protected:
    void SetUp() override;
    /// `descriptors` as for `ServerProcess`.
    void restart(int signal, int descriptors = 0);

    http::Response get(const std::string& path) const;
    /// Calls a page below /control/ that must succeed.
    std::string control(const std::string& page) const;
    enum class Tick { Now, Late };
    /// Moves the clock; with a late tick, what the server's once-a-second tick does waits for the next move.
    void advance(std::chrono::seconds time, Tick tick = Tick::Now);

    /// Applies `settings` (as for /control/set), signs `client` in and makes the reply the game's copy.
    UserInfo& signIn(const std::string& code, const std::string& settings = {});
    /// A further connection, signed in.
    std::unique_ptr<TestClient> join(const std::string& code) const;
    /// The account of the last `signIn`, as /control/account gives it.
    std::map<std::string, std::string> account() const;
    /// The game's copy equals that account.
    void expectAgreement() const;

    static UserManager& user() { return *UserManager::getInstance(); }
    /// Where the server keeps an account.
    std::string fileOf(int userId) const;

    support::ScratchFolder data;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<TestClient> client;

private:
    std::string code_;
    std::chrono::seconds now_{ServerProcess::kStartSeconds};
};

}  // namespace tarno
