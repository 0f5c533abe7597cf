/*
 * Plays the far end of a real loopback connection and checks what the client's socket code makes
 * of it. The fixture is both connect handler and session handler: it notes each callback in shared
 * members, and the tests compare those notes with the bytes that went in or came out. Network
 * events reach it through a notification queue that a frame timer empties, so nothing is noted
 * until a test pumps frames. A test must call accept() or connect() before write() or hangUp(),
 * because these set up the peer socket. The last two tests need no connection and check the choice
 * of address and the queue alone.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "message/Records.h"
#include "message/ServerMessageParser.h"
#include "message/ServerMessageSender.h"
#include "net/LanClient.h"
#include "net/MTNotificationQueue.h"
#include "net/ServerMessageEndObserver.h"
#include "net/ServiceUtils.h"
#include "tests/message/Notation.h"
#include "tests/message/SmallTables.h"
#include "tests/support/Support.h"
#include "user/UserManager.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;
using support::pumpUntil;
using testing::ElementsAre;

// Four bytes of length and two of id make a 6-byte header. The length counts only the body that
// follows, so a test can announce a body that it never sends.
Bytes header(int length, Msg id = Msg::StrengthenCooldown) {
    Bytes bytes;
    WriteDataToBufferUtils::writeInt(length, bytes);
    WriteDataToBufferUtils::writeShort(static_cast<int16_t>(id), bytes);
    return bytes;
}

/// A frame whose record is one number.
Bytes numberFrame(int number) {
    // The body takes 5 bytes whatever the number, so a whole frame is 6 + 5 = 11 bytes.
    return header(5) + support::bodyOf(std::to_string(number));
}

/// A real connection whose far end the test plays.
class Connection : public testing::Test, public OnConnectHandler, public OnSessionHandler {
protected:
    // Port 0 lets the system pick a free port, which getsockname then reads back, so parallel runs
    // don't collide. The socket is bound but not yet listening: until a test calls listen,
    // connects to it are refused.
    Connection() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    // The listeners go first because this fixture is one of them, and closing the session must not
    // call back into an object that is being destroyed. connection_ is null in tests that never
    // start one, and closing a peer_ of -1 merely fails.
    ~Connection() override {
        if (connection_) {
            connection_->getHandlerObserver()->clearAllListener();
            connection_->closeSession();
        }
        ::close(listener_);
        ::close(peer_);
    }

    // The port is the one the constructor obtained. A second call replaces connection_, so later
    // checks and the destructor see only the newest connection.
    void start(const std::string& address = "127.0.0.1") {
        ISocketParams* params = ServiceUtils::makeSocketParam(port_, address);
        params->setConnectTimeoutInMillis(1000);
        connection_ = LanClient::startClient(this, params)->getSocketConnect();
    }
    /// Connects, but does not let the main thread learn of it yet.
    void accept() {
        ::listen(listener_, 1);
        // Listening has to come first, or this connect would be refused. The blocking accept below
        // then waits for the client's side, and as no frame is pumped here, the success stays in
        // the queue.
        start();
        peer_ = ::accept(listener_, nullptr, nullptr);
        // Without this option the kernel may gather small writes into one segment, and the test
        // that sends single bytes would no longer split its frames.
        const int on = 1;
        ::setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    // After this the handlers are registered, so a test may write at once and expect its frames to
    // be heard.
    void connect() {
        accept();
        ASSERT_TRUE(pumpUntil([&] { return SocketConnect::hasSession(); }));
    }
    // The socket blocks, so a large write returns only when the client has taken enough of it.
    // MSG_NOSIGNAL turns a write to a closed connection into a failed expectation instead of a
    // signal that ends the process.
    void write(const Bytes& bytes) const {
        EXPECT_EQ(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }
    // Leaving -1 behind keeps the destructor from closing the same number again, which another
    // thread may have been given for a new descriptor by then.
    void hangUp() { ::close(std::exchange(peer_, -1)); }
    // Waits for the first close, then pumps a little longer to catch a second report of the same
    // close.
    void expectOneClose() {
        ASSERT_TRUE(pumpUntil([&] { return closes_ > 0; }));
        EXPECT_FALSE(pumpUntil([&] { return closes_ > 1; }, 0.1));
    }

    void onConnectStart(SocketConnect*) override { steps_.push_back("start"); }
    // The session handler and the parser are attached only here, so bytes that arrive earlier have
    // to be kept until the main thread has run this callback.
    void onConnectSuccess(SocketConnect* connection) override {
        steps_.push_back("success");
        connection->registerSessionHandler(this);
        connection->setMsgHandler(ServerMessageParser::getInstance());
    }
    void onConnectFaild(SocketConnect*) override { steps_.push_back("failure"); }
    void onConnectFinish(SocketConnect*) override { steps_.push_back("finish"); }
    // The number is noted before the throw, so a message whose handler fails still counts. A
    // record that is no KavInteger is noted as -1.
    void messageReceived(SocketConnect*, ResponseResult* result) override {
        const auto* number = result->as<KavInteger>();
        numbers_.push_back(number ? number->getValue() : -1);
        if (numbers_.back() == throwOn_) throw std::runtime_error("faulty handler");
    }
    void sessionClosed(SocketConnect*) override { ++closes_; }

    support::SmallTables tables_;
    // Hands the queued network events to the handlers, once a frame and on the thread that runs
    // the scheduler. That is why the members below need no lock.
    Timer pump_ = Scheduler::instance().everyFrame(
        [](float) { MTNotificationQueue::sharedNotificationQueue()->postNotifications(); });
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int peer_ = -1;
    int port_ = 0;
    SocketConnect* connection_ = nullptr;
    std::vector<std::string> steps_;
    std::vector<int> numbers_;
    int closes_ = 0;
    // Empty by default, and an empty optional equals no int, so messageReceived throws only in a
    // test that sets this.
    std::optional<int> throwOn_;
};

// The connect, the frame and the hang-up are all over before the main thread hears of the first.
// The close must be delivered last, or the frame would be lost.
TEST_F(Connection, AFrameSentBeforeTheHandlersExistStillReachesThem) {
    accept();
    write(numberFrame(1));
    hangUp();
    // Gives the network threads time to see both the frame and the hang-up while nothing is
    // pumped.
    std::this_thread::sleep_for(20ms);
    expectOneClose();
    EXPECT_THAT(steps_, ElementsAre("start", "success", "finish"));
    EXPECT_THAT(numbers_, ElementsAre(1));
}

TEST_F(Connection, FramesMaySplitAtEveryByteAndBeEmpty) {
    connect();
    // 11 + 6 + 6 + 11 = 34 bytes go out one at a time. A length of -4 has to count as an empty
    // body like 0: if it moved the read position, the last frame would not come out as 2.
    for (const char byte : numberFrame(1) + header(0) + header(-4) + numberFrame(2)) {
        write(Bytes(1, byte));
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(pumpUntil([&] { return numbers_.size() == 4; }));
    EXPECT_THAT(numbers_, ElementsAre(1, -1, -1, 2));
}

TEST_F(Connection, AHundredThousandFramesArriveInOrder) {
    connect();
    std::vector<int> expected;
    Bytes stream;
    // emplace_back returns the new element, so one call records the expected number and builds its
    // frame.
    for (int i = 0; i < 100'000; ++i) stream += numberFrame(expected.emplace_back(i));
    // The 1,100,000 bytes may fill the socket buffers, so they are written on a second thread
    // while this one pumps. Being declared after the stream, the thread is joined before the
    // stream is destroyed.
    const std::jthread server([&] { write(stream); });
    ASSERT_TRUE(pumpUntil([&] { return numbers_.size() == expected.size(); }, 200));
    // A plain comparison keeps a failure from printing matcher details for a hundred thousand
    // numbers.
    EXPECT_TRUE(numbers_ == expected);
}

TEST_F(Connection, RequestsLeaveInOrderUntilTheSessionIsClosed) {
    connect();
    Bytes expected;
    for (int i = 0; i < 2000; ++i) {
        ServerMessageSender::sendChouJiang(connection_, i);
        expected += header(5, Msg::LotteryDraw) + support::bodyOf(std::to_string(i));
    }
    // Requests queued before the close must still go out, all 2000 * 11 = 22,000 bytes of them,
    // while the one sent after it must not.
    connection_->closeSession();
    ServerMessageSender::sendMailInfo(connection_);

    Bytes received(expected.size(), '\0');
    ::recv(peer_, received.data(), received.size(), MSG_WAITALL);
    EXPECT_TRUE(received == expected);
    std::this_thread::sleep_for(20ms);
    // 0 means the far end has closed and -1 that nothing is waiting. Either shows that no byte
    // followed the last request, and MSG_DONTWAIT keeps a still open connection from hanging the
    // test.
    EXPECT_LE(::recv(peer_, received.data(), 1, MSG_DONTWAIT), 0);
    EXPECT_TRUE(connection_->isHandClosed());
}

TEST_F(Connection, ACloseInMidFrameDropsTheFrameAndLaterWritesAreHarmless) {
    connect();
    // The second frame stops after its header and 2 of its 5 body bytes, so its number can't be
    // read.
    write(numberFrame(1) + numberFrame(2).substr(0, 8));
    ASSERT_TRUE(pumpUntil([&] { return !numbers_.empty(); }));
    hangUp();
    // No frame is pumped in this loop, so the main thread goes on sending without having been told
    // of the hang-up. The sends must neither raise a signal nor add a second close.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(2ms);
        ServerMessageSender::sendMailInfo(connection_);
    }
    expectOneClose();
    EXPECT_THAT(numbers_, ElementsAre(1));
}

TEST_F(Connection, TheLargestBodyPassesAndOneByteMoreEndsTheSession) {
    connect();
    constexpr int kLargest = 4 * 1024 * 1024;
    // The 5 bytes of the record and the padding make exactly 4,194,304, and the padding after the
    // record is ignored. The second header announces one byte more and has no body, so the session
    // must end on the length alone.
    write(header(kLargest) + support::bodyOf("9") + Bytes(kLargest - 5, '\0') + header(kLargest + 1));
    expectOneClose();
    EXPECT_THAT(numbers_, ElementsAre(9));
}

TEST_F(Connection, ARefusedConnectAndAHostNameBothFail) {
    // The port is bound but nobody listens, so this attempt is refused. Each attempt adds three
    // steps, hence the waits for 3 and then 6.
    start();
    ASSERT_TRUE(pumpUntil([&] { return steps_.size() == 3; }));
    ::listen(listener_, 1);
    // The port listens now, so this failure can come only from the host name.
    start("localhost");
    ASSERT_TRUE(pumpUntil([&] { return steps_.size() == 6; }));
    EXPECT_THAT(steps_, ElementsAre("start", "failure", "finish", "start", "failure", "finish"));
    EXPECT_FALSE(SocketConnect::hasSession());
}

TEST_F(Connection, APeerThatStopsReadingEndsTheSessionWithoutBlockingTheMainThread) {
    connect();
    const std::string megabyte(1 << 20, 'x');
    // Nobody reads peer_, so most of these 24 megabytes have to wait on the client's side.
    for (int i = 0; i < 24; ++i) ServerMessageSender::sendWorldChatInfoMessage(connection_, megabyte);
    std::this_thread::sleep_for(100ms);
    const auto before = std::chrono::steady_clock::now();
    // Only this call is timed. It has to return promptly although the writing is stuck, since on
    // the main thread it would freeze the game.
    ServerMessageSender::sendMailInfo(connection_);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    expectOneClose();
}

TEST_F(Connection, TheChainRunsInOrderAndOutlivesAFaultyHandler) {
    struct Listener final : OnUserListener {
        void onFunctionComplete(UserInfo*, ResponseResult*) override { calls.push_back("user"); }
        std::vector<std::string> calls;
    } listener;
    // The subscriptions are declared after the listener they call, so they end before it is
    // destroyed.
    const Subscription user = UserManager::getInstance()->addUserListener(&listener);
    const Subscription screen =
        NotificationCenter::instance().observe("abhu", [&](Ref*) { listener.calls.push_back("screen"); });
    const support::CapturedLog log;
    connect();
    // onConnectSuccess has registered the fixture already. Each number is still heard once, so a
    // repeated registration adds no second call.
    connection_->registerSessionHandler(this);
    connection_->registerSessionHandler(ServiceUtils::getGeneralSessionHandler());
    connection_->registerSessionHandler(ServerMessageEndObserver::create());
    // Releases whatever only the pool was keeping, so the handlers that run below are ones the
    // connection itself holds.
    drainAutoreleasePool();
    throwOn_ = 1;

    write(numberFrame(1) + numberFrame(2));
    ASSERT_TRUE(pumpUntil([&] { return numbers_.size() == 2; }));
    EXPECT_THAT(numbers_, ElementsAre(1, 2));
    // The first pair belongs to the message whose handler threw: the rest of the chain ran for it
    // all the same, and the error left a single log line.
    EXPECT_THAT(listener.calls, ElementsAre("screen", "user", "screen", "user"));
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("faulty handler")));
}

TEST_F(Connection, TheProcessExitsWhileThreadsAreReadingAndWriting) {
    // This style runs the test afresh in a new process instead of only forking, which matters
    // because a fork copies just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The alarm ends a child that hangs on exit, and death by a signal fails the check for exit
    // code 0.
    const auto exitInMidTraffic = [&] {
        ::alarm(20);
        connect();
        // The peer never reads these 16 megabytes, so writing is still under way when std::exit
        // destroys the static objects. The fixture's destructor doesn't run on that path.
        ServerMessageSender::sendWorldChatInfoMessage(connection_, std::string(16 << 20, 'x'));
        std::exit(0);
    };
    EXPECT_EXIT(exitInMidTraffic(), testing::ExitedWithCode(0), "");
}

TEST_F(Connection, WithoutAnAddressTheServerTableIsUsed) {
    ServerConfig& row = tables_.row(tables_.tables().getServerDictionary(), 1);
    row.setIp("10.0.0.1");
    row.setPort(9000);
    EXPECT_EQ(ServiceUtils::makeSocketParam(0, "10.0.0.2")->getIP(), "10.0.0.1");
    EXPECT_EQ(ServiceUtils::makeSocketParam(80, "")->getPort(), 9000);
}

TEST(NotificationQueue, AFrameHandsOnOnlyWhatHadComeWhenItBegan) {
    MTNotificationQueue& queue = *MTNotificationQueue::sharedNotificationQueue();
    std::vector<std::string> posted;
    std::vector<Subscription> observers;
    // Each observer copies its own name, as the loop variable has moved on by the time the
    // observer is called.
    for (const char* name : {"early", "late"})
        observers.push_back(
            NotificationCenter::instance().observe(name, [&, name](Ref*) { posted.push_back(name); }));
    queue.pushNotification("early");
    {
        const arrivals::Frame frame;
        // Joining proves that "late" is already in the queue when it is emptied, so only the start
        // of the frame can hold it back.
        std::thread([&] { queue.pushNotification("late"); }).join();
        queue.postNotifications();
        EXPECT_THAT(posted, ElementsAre("early"));
    }
    {
        const arrivals::Frame frame;
        queue.postNotifications();
        EXPECT_THAT(posted, ElementsAre("early", "late"));
    }
    // Outside a frame, whatever has come.
    queue.pushNotification("late");
    queue.postNotifications();
    EXPECT_THAT(posted, ElementsAre("early", "late", "late"));
}

}  // namespace
}  // namespace tarno
