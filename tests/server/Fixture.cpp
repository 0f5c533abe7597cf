/*
 * Runs the server program as a child process and talks to it over loopback sockets, as a client
 * would. `ServerTest` ties the parts together: `SetUp` loads the tables and starts a server with a
 * connected client, `signIn` puts the reply into the game's singleton `UserManager`, and
 * `expectAgreement` flattens that copy into text facts and compares them with the account that the
 * server reports. `Crowd` and `Trickle` put load on a port with raw sockets. The server is told
 * the time by `advance`, whose total is kept in `now_` and begins anew with each `restart`.
 */
#include "tests/server/Fixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <rapidjson/document.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "data/ConfigManager.h"
#include "engine/core/Files.h"
#include "message/ServerMessageParser.h"
#include "net/MessageCodec.h"

namespace tarno {
namespace {

// The first bounds the wait for bytes that must come; the second is how long a silence has to last
// to count as one.
constexpr int kPatienceMs = 30'000, kGlanceMs = 200;
constexpr int kLoginType = 1;

using Facts = std::map<std::string, std::string>;

// Also true when the peer has closed, since poll reports the end of the stream too; the `recv`
// that follows tells the two apart.
bool isReadable(int socket, int waitMs) {
    pollfd wanted{socket, POLLIN, 0};
    return ::poll(&wanted, 1, waitMs) > 0;
}

std::string describe(const Item* item) {
    if (const auto* stack = dynamic_cast<const NormalItem*>(item))
        return fmt::format("{},{}", stack->getId(), stack->getNum());
    const auto* artifact = dynamic_cast<const FaBaoItem*>(item);
    // An item that is neither a stack nor an `EquipItem` makes the reference cast throw rather
    // than be described wrongly.
    return fmt::format("{},{}", item->getId(), dynamic_cast<const EquipItem&>(*item).getValue()) +
           (artifact ? fmt::format(",{:d}", artifact->getIsJieFeng()) : "");
}

// The keys carry the hero's id, and those of worn pieces the slot as well, so a mismatch names the
// exact place.
void addHero(Facts& facts, const HeroInfo& hero) {
    facts[fmt::format("hero.{}", hero.getHeroId())] =
        fmt::format("{},{},{}", hero.level, hero.getExp(), hero.getSkillId());
    for (const auto& [slot, piece] : hero.getEquipDic()) {
        facts[fmt::format("worn.{}.{}", hero.getHeroId(), slot)] =
            fmt::format("{},{},{}", piece->getKey(), piece->getId(), piece->getValue());
    }
}

Facts factsOf(const UserInfo& copy) {
    Facts facts{{"gold", std::to_string(copy.getGold())},
                {"yuanbao", std::to_string(copy.getYuanbao())},
                {"prestige", std::to_string(copy.getShengwanZhi())},
                {"prestigeCoins", std::to_string(copy.getshengwanBi())},
                {"stamina", std::to_string(copy.getTili())},
                {"bagSize", std::to_string(copy.getPackageNum())}};
    // Without VIP data the fact is missing altogether, and agreement then needs the server to
    // leave it out too.
    if (const userVipPrivilateInfo* vip = copy.getVipInfo()) {
        facts["vip"] =
            fmt::format("{},{},{}", vip->getVipLevel(), vip->getBuyTiLiNum(), vip->getJingjichangNum());
    }
    for (const auto& item : copy.getUserItem()) facts["item." + item->getKey()] = describe(item.get());
    addHero(facts, *copy.getRoleInfo());
    for (const auto& [heroId, hero] : copy.getUserHeros()) addHero(facts, *hero);
    for (const auto& entry : copy.getUserPos())
        facts[fmt::format("station.{}", entry.station)] = std::to_string(entry.heroId);
    for (const auto& [missionId, stars] : copy.getMissionDic()) {
        // Missions that are open but not won are held as -1: {11: -1, 12: 3} gives just "stars.12"
        // = "3".
        if (stars > 0) facts[fmt::format("stars.{}", missionId)] = std::to_string(stars);
    }
    return facts;
}

/// A socket with these flags, and whether its connection to a port of this machine is made; a non-blocking
/// one may still be on its way.
std::pair<int, bool> connectTo(int port, int flags = 0) {
    // Close-on-exec keeps a server started later from inheriting this connection and holding it
    // open after the test has closed it.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    return {socket, ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0};
}

}  // namespace

// Blocks until the child has printed its ports or closed its standard output. In the second case
// `gamePort` stays 0, which is how `isListening` tells a refusal.
ServerProcess::ServerProcess(const std::filesystem::path& data, int descriptors, int errors) {
    // These strings are made before the fork: between fork and exec, the child of a program with
    // threads may make only async-signal-safe calls, and allocating is not one.
    const std::string program = files::programDirectory() / "tarno-server";
    const std::string clock = std::to_string(kStartSeconds);
    int ends[2];
    // Both ends vanish from the new program at exec, while the copy that `dup2` puts on standard
    // output stays, as duplicates do not carry the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0 || (pid_ = ::fork()) < 0)
        throw std::runtime_error("cannot start a process");
    // The child is killed along with the thread that made it, so an aborted test leaves no server
    // behind.
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(ends[1], STDOUT_FILENO);
        if (errors >= 0) ::dup2(errors, STDERR_FILENO);
        const rlimit limit{rlim_t(descriptors), rlim_t(descriptors)};
        // A limit of 0 keeps the inherited one. A failure ends the child, which the parent sees as
        // a server that did not start.
        if (descriptors > 0 && ::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(EXIT_FAILURE);
        ::execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--seed", "1", "--test-clock",
                clock.c_str(), nullptr);
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    // The parent has closed its own write end by now; otherwise a child that ended without a word
    // would leave `fscanf` waiting for ever.
    std::FILE* output = ::fdopen(ends[0], "r");
    // The game's port may have been read even when the second number is missing, so it is put back
    // to 0.
    if (std::fscanf(output, "listening game=%d http=%d", &gamePort, &httpPort) != 2) gamePort = 0;
    std::fclose(output);
}

ServerProcess::~ServerProcess() {
    stop(SIGKILL);
}

std::string ServerProcess::refusal(const std::filesystem::path& data) {
    // A file rather than a pipe, which a long report would fill before the program ends.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
    // The temporary is destroyed at the end of this statement, which kills the program and waits
    // for it, so nothing more is written once the file is read back.
    std::string said = ServerProcess(data, 0, ::fileno(errors.get())).isListening() ? "listening\n" : "";
    // The child wrote through the same open file, so the shared position stands at the end of its
    // report.
    std::rewind(errors.get());
    for (int byte; (byte = std::fgetc(errors.get())) != EOF;) said += static_cast<char>(byte);
    return said;
}

// The path names the thread whose id equals the process id, which is the main one; the stat file
// of the process itself would add up all threads.
std::chrono::milliseconds ServerProcess::mainThreadTime() const {
    // Read as a stream: the file's size reads as 0.
    std::ifstream file(fmt::format("/proc/{0}/task/{0}/stat", pid_));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // After the name in brackets: the state, then the user and system times as the 12th and 13th fields.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    // Eleven reads skip the state and the ten fields after it, so the next two are the times.
    for (int field = 1; field < 12; ++field) fields >> skipped;
    long user = 0, system = 0;
    fields >> user >> system;
    // With 100 ticks a second, 3 user and 4 system ticks give 7 * 1000 / 100 = 70 ms.
    return std::chrono::milliseconds((user + system) * 1000 / ::sysconf(_SC_CLK_TCK));
}

// Waits until the program has ended, so the signal must be one that ends it. Clearing `pid_` makes
// a further call, such as the destructor's, do nothing and give 0, instead of signalling an id
// that may belong to another process by then.
int ServerProcess::stop(int signal) {
    int status = 0;
    if (pid_ > 0 && ::kill(pid_, signal) == 0) ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
}

Crowd::Crowd(int port, int size) {
    // Non-blocking, so that the loop goes on even when the server's backlog is full and
    // connections are left half made.
    for (int count = 0; count < size; ++count) sockets_.push_back(connectTo(port, SOCK_NONBLOCK).first);
}

Crowd::~Crowd() {
    for (const int socket : sockets_) ::close(socket);
}

namespace {

/// A connection of a client that trickles, which has sent the start of its request.
int trickling(int port) {
    const int socket = connectTo(port).first;
    // The text stops inside a header's value, so each "a" sent later only lengthens it and the
    // request never becomes whole.
    const std::string_view start = "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    ::send(socket, start.data(), start.size(), MSG_NOSIGNAL);
    return socket;
}

/// Whether the server has closed the connection; what it answered first is read away.
bool isClosed(int socket) {
    char answer[256];
    // An open connection with nothing to read gives -1 with EAGAIN at once, which does not count
    // as closed.
    ssize_t got = 0;
    while ((got = ::recv(socket, answer, sizeof answer, MSG_DONTWAIT)) > 0) continue;
    // What is left unread when it closes makes a reset.
    return got == 0 || (got < 0 && errno == ECONNRESET);
}

}  // namespace

Trickle::Trickle(int port, int size, Return comingBack) {
    for (int count = 0; count < size; ++count) sockets_.push_back(trickling(port));
    // With `ComeBack` this thread replaces elements of `sockets_`, so nothing else may read them
    // while it runs.
    sender_ = std::jthread([this, port, comingBack](std::stop_token stop) {
        while (!stop.stop_requested()) {
            for (int& socket : sockets_) {
                if (comingBack == ComeBack && isClosed(socket)) {
                    ::close(socket);
                    // The new connection takes the old one's place, so the number of clients stays
                    // the same.
                    socket = trickling(port);
                    ++comebacks_;
                }
                ::send(socket, "a", 1, MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
}

Trickle::~Trickle() {
    // Assigning an empty thread asks the old one to stop and joins it, which can take the half
    // second of its pause. Closing the sockets first would let it send on descriptors that are
    // closed or already reused.
    sender_ = {};
    for (const int socket : sockets_) ::close(socket);
}

int Trickle::cutOff() const {
    return static_cast<int>(std::count_if(sockets_.begin(), sockets_.end(), isClosed));
}

TestClient::TestClient(int port) {
    bool connected = false;
    std::tie(socket_, connected) = connectTo(port);
    if (!connected) throw std::runtime_error("cannot connect");
}

TestClient::~TestClient() {
    ::close(socket_);
}

// A peer that has closed gives an error here rather than a SIGPIPE that would end the test
// program. A failed send adds nothing to `bytesSent`, which tests compare with what the server
// says it has read.
void TestClient::sendBytes(std::string_view bytes) {
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    bytesSent += static_cast<size_t>(std::max<ssize_t>(sent, 0));
}

int TestClient::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

// The type that a value holds decides how it is written, so `true` and 1 are different on the wire
// and the order of `values` is the order of the fields.
void TestClient::send(Msg id, const Values& values) {
    const RefPtr<SmartMessageData> message = SmartMessageData::create(id);
    for (const auto& value : values) {
        if (const auto* number = std::get_if<int>(&value)) message->writeInt(*number);
        if (const auto* flag = std::get_if<bool>(&value)) message->writeBool(*flag);
        if (const auto* text = std::get_if<std::string>(&value)) message->writeString(*text);
    }
    sendBytes(MessageEncoder::frame(*message));
}

// Gives nothing when the connection ends before `size` bytes have come, and throws on silence. The
// patience starts again after each part.
std::optional<std::string> TestClient::read(size_t size) {
    std::string bytes(size, '\0');
    if (size == 0) return bytes;
    for (size_t read = 0; read < size;) {
        if (!isReadable(socket_, kPatienceMs)) throw std::runtime_error("the server says nothing");
        const ssize_t got = ::recv(socket_, bytes.data() + read, size - read, 0);
        if (got <= 0) return std::nullopt;
        read += static_cast<size_t>(got);
        // Counts the short reads: ten bytes that come as 4, 4 and 2 add two.
        if (read < size) ++partReads;
    }
    return bytes;
}

RefPtr<ResponseResult> TestClient::receive() {
    const auto head = read(FrameHeader::kSize);
    if (!head) return nullptr;
    const FrameHeader header = FrameHeader::read(head->data());
    // A connection that ends between header and body makes `value` throw, unlike one that ends
    // between messages, which gives null.
    const RefPtr<SmartMessageData> message =
        SmartMessageData::create(header.action, read(header.bodyLength).value());
    // Read from a second message over the same data, so that the parser still finds the first one
    // at its beginning.
    lastStatus_ = SmartMessageData::create(header.action, message->getData())->getInt();
    RefPtr<ResponseResult> result = ServerMessageParser::getInstance()->execute(message.get());
    // The parser does not read the refusal of an id that it does not know.
    const bool succeeded = result->getResult() || lastStatus_ == ErrorCode::Success;
    if (message->isBroken() || (succeeded && message->bytesLeft() > 0))
        throw std::runtime_error(fmt::format("message {} does not fit its layout", toNumber(header.action)));
    return result;
}

bool TestClient::hasNews() {
    return isReadable(socket_, kGlanceMs);
}

std::string TestClient::takeBytes() {
    std::string bytes;
    char chunk[4096];
    // Each pass waits again, so the loop ends at the first silence of `kGlanceMs` or when the
    // server closes.
    for (ssize_t got = 0; hasNews() && (got = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
        bytes.append(chunk, static_cast<size_t>(got));
    return bytes;
}

// Takes the first message with this id, be it a reply or a push, and queues those before it in the
// order in which they came.
RefPtr<ResponseResult> TestClient::receiveUntil(Msg id) {
    while (RefPtr<ResponseResult> result = receive()) {
        if (result->getAction() == id) return result;
        pushes.push_back(result);
    }
    throw std::runtime_error("the server closed the connection");
}

RefPtr<ResponseResult> TestClient::call(Msg id, const Values& values) {
    send(id, values);
    return receiveUntil(id);
}

int TestClient::statusOf(Msg id, const Values& values) {
    call(id, values);
    // The reply was the last message read, so this is its status and not that of a push that came
    // before it.
    return lastStatus_;
}

RefPtr<ResponseResult> TestClient::takePush(Msg id) {
    const auto push =
        std::find_if(pushes.begin(), pushes.end(), [id](const auto& one) { return one->getAction() == id; });
    // Queued messages are served first, oldest first; only then does it read from the connection.
    if (push == pushes.end()) return receiveUntil(id);
    RefPtr<ResponseResult> result = *push;
    pushes.erase(push);
    return result;
}

void ServerTest::SetUp() {
    ASSERT_TRUE(ConfigManager::getInstance()->load());
    restart(SIGKILL);
}

// The old server has to be gone before the new one starts, because a folder in use is refused. The
// folder is kept, so saved accounts outlive the restart, while the clock goes back to its start
// and the new client is not signed in.
void ServerTest::restart(int signal, int descriptors) {
    if (server) server->stop(signal);
    server = std::make_unique<ServerProcess>(data.path(), descriptors);
    client = std::make_unique<TestClient>(server->gamePort);
    now_ = std::chrono::seconds(ServerProcess::kStartSeconds);
}

http::Response ServerTest::get(const std::string& path) const {
    return http::perform({.url = fmt::format("http://127.0.0.1:{}{}", server->httpPort, path)});
}

std::string ServerTest::control(const std::string& page) const {
    const http::Response response = get("/control/" + page);
    if (!response.succeeded()) throw std::runtime_error(page + ": " + response.body + response.error);
    return response.body;
}

void ServerTest::advance(std::chrono::seconds time, Tick tick) {
    now_ += time;
    // The page takes the time itself and not a step: a first `advance(24h)` sends (1800000000 +
    // 86400) * 1000 = 1800086400000.
    control(fmt::format("clock?now={}{}", std::chrono::milliseconds(now_).count(),
                        tick == Tick::Late ? "&tick=late" : ""));
}

UserInfo& ServerTest::signIn(const std::string& code, const std::string& settings) {
    code_ = code;
    // Applied before the sign-in, so the reply already shows them. The code goes into the address
    // as it stands, so with settings it must be plain text.
    if (!settings.empty()) control("set?code=" + code + "&" + settings);
    user().setUserInfo(client->ask<UserInfo>(Msg::ChannelLogin, {kLoginType, code}).get());
    return *user().getUserInfo();
}

// Touches neither the game's copy nor `code_`, so `expectAgreement` goes on comparing the account
// of the last `signIn`.
std::unique_ptr<TestClient> ServerTest::join(const std::string& code) const {
    auto other = std::make_unique<TestClient>(server->gamePort);
    other->ask(Msg::ChannelLogin, {kLoginType, code});
    return other;
}

Facts ServerTest::account() const {
    rapidjson::Document json;
    json.Parse(control("account?code=" + code_).c_str());
    Facts facts;
    for (const auto& fact : json.GetObject()) facts[fact.name.GetString()] = fact.value.GetString();
    return facts;
}

std::string ServerTest::fileOf(int userId) const {
    return (data.path() / fmt::format("accounts/{}.json", userId)).string();
}

void ServerTest::expectAgreement() const {
    EXPECT_THAT(factsOf(*user().getUserInfo()), testing::ContainerEq(account()));
}

}  // namespace tarno
