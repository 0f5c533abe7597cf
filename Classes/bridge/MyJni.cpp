/*
 * Carries requests out to the plugin and the Java side, and their answers back into the game. A
 * login goes out through `feskLogin` and returns as `RequestLogin`, which signs in on the open
 * connection or starts a new one; `onConnectFinish` then makes the request again. The video
 * listener and the shake receiver are plain pointers that the bridge does not own, and their
 * destructors clear them here.
 */
#include "bridge/MyJni.h"

#include "GameApplication.h"
#include "MainLogic.h"
#include "ServerMessageObserver.h"
#include "bridge/JavaCalls.h"
#include "data/Text.h"
#include "dialog/MoveToDisappear.h"
#include "engine/core/NotificationCenter.h"
#include "message/ServerMessageParser.h"
#include "message/ServerMessageSender.h"
#include "net/ServerMessageEndObserver.h"
#include "net/ServiceUtils.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

constexpr const char* kStockGameVersion = "1.0.1";
constexpr const char* kStockGameId = "555";

/// Leaves the present server, so that neither its pushes nor its closing are heard any more.
void dropConnection() {
    // The application's pointer is emptied first, so code that runs during the closing already
    // finds no connection. Without a former connection the pending requests are left alone.
    SocketConnect* former = std::exchange(GameApplication::getInstance()->socketConnect, nullptr);
    if (!former) return;
    former->closeSession();
    former->getHandlerObserver()->clearAllListener();
    Requests::instance().clear();
}

}  // namespace

// Looks at `s_pPurchase` directly, because `getInstance()` would make a new bridge just for this.
// The comparison keeps a newer listener in place when an older one is destroyed.
OnVedioPlayListener::~OnVedioPlayListener() {
    if (MyJni* bridge = MyJni::s_pPurchase; bridge && bridge->videoListener_ == this)
        bridge->videoListener_ = nullptr;
}

ShakeReceiver::~ShakeReceiver() {
    if (MyJni* bridge = MyJni::s_pPurchase; bridge && bridge->shakeReceiver_ == this) bridge->init(nullptr);
}

MyJni* MyJni::getInstance() {
    if (!s_pPurchase) s_pPurchase = new MyJni;
    return s_pPurchase;
}

void MyJni::purgePurchase() {
    // The pointer is null before the destructor runs, so nobody reaches a half-destroyed bridge
    // through it. The bridge owns the plugin, which is thus gone before `plugins::end()`.
    delete std::exchange(s_pPurchase, nullptr);
    plugins::end();
}

void MyJni::loadIAPPlugin() {
    MyLog::d("load JNI ");
    plugin_ = plugins::load(kPluginName);
    if (!isValid()) return;
    plugin_->setDebugMode(true);
    plugin_->configDeveloperInfo({});
}

void MyJni::setDebugMode(bool /*debug*/) {
    if (isValid()) plugin_->call("setDebugMode", std::nullopt);
}

std::string MyJni::ask(const std::string& method) const {
    return isValid() ? plugin_->callForString(method) : "";
}

std::string MyJni::getGameVersion() const {
    MyLog::d("start my jni : getGameVersion");
    return isValid() ? ask("getGameVersion") : kStockGameVersion;
}

// Falls back whenever the answer is empty, while `getGameVersion` does so only without a plugin.
std::string MyJni::getGameId() const {
    MyLog::d("start my jni : getGameId");
    const std::string id = ask("getGameId");
    return id.empty() ? kStockGameId : id;
}

// Without a plugin the network counts as reachable.
bool MyJni::networkReachable() const {
    return !isValid() || plugin_->callForBool("networkReachable");
}

void MyJni::log(const std::string& text) {
    if (isValid()) plugin_->call("log", text);
}

void MyJni::showVedio(const std::string& name, OnVedioPlayListener* listener) {
    videoName_ = name;
    videoListener_ = listener;
    MyLog::d("show video %s", name);
    // Posted rather than called, so the listener is not called back from within its own request.
    // The lambda asks for the instance again instead of holding `this`, which may have been purged
    // by then.
    if (!isValid()) return postToMainThread([] { getInstance()->onActionResult(nullptr, kVideoFailed, {}); });
    plugin_->setActionListener(this);
    plugin_->call("showVedio", name);
}

void MyJni::onActionResult(Plugin*, int code, const std::string&) {
    MyLog::d("vedio play call back");
    // Taken out before the call, so that a listener hears one result at most and can start its
    // next video from the callback. The name is copied for the same reason: that next video
    // overwrites `videoName_`. Any other code drops the listener without a word.
    OnVedioPlayListener* listener = std::exchange(videoListener_, nullptr);
    const std::string name = videoName_;
    if (listener && code == kVideoComplete) listener->onPlayComplete(name.c_str());
    if (listener && code == kVideoFailed) listener->onPlayFaild(name.c_str());
}

void MyJni::ShakeStart() {
    ShakeListenerstart();
}

void MyJni::ShakeClose() {
    ShakeListenerend();
}

void MyJni::gotoVibrator() {
    GotoVibrator();
}

void MyJni::Exit() {
    ExitGame();
}

void MyJni::feskLogin() {
    Login();
}

void MyJni::feskCharge(int serverId, int money, int uin) {
    MyLog::d("charge: server %d, amount %d, user %d", serverId, money, uin);
    cppCharge(serverId, money, uin);
}

void MyJni::Shaketree() {
    if (!shakeReceiver_ || !shakeReceiver_->getAwaitingShake()) return;
    shakeReceiver_->isShake();
    // Tested again because `isShake()` may have withdrawn the receiver or destroyed it. Clearing
    // comes last, so a flag set inside `isShake()` does not survive.
    if (shakeReceiver_) shakeReceiver_->setAwaitingShake(false);
}

void MyJni::sendCode(int code) {
    MainLogic::GetInstance()->loginChannelCode = code;
}

void MyJni::RequestLogin(int type, const std::string& code) {
    // Stored before the early return, so a request made during a connect is not lost:
    // `onConnectFinish` uses the latest values.
    loginType_ = type;
    loginCode_ = code;
    if (connecting_) return;
    if (isConnectedToChosenServer()) return sendLogin();
    if (Serverlist* server = MainLogic::GetInstance()->preferredServer()) return connectTo(*server);
    toast(Text::ConnectFailed);
    NotificationCenter::instance().post(MainLogic::kServerListWanted);
}

// With no server chosen, any valid connection will do. Connected to server 3 with 7 chosen, the
// answer is false and `RequestLogin` goes on to connect to 7.
bool MyJni::isConnectedToChosenServer() const {
    const Serverlist* chosen = MainLogic::GetInstance()->getSelectedServer();
    return SocketConnect::isValid(connection()) && (!chosen || chosen->getServerId() == connectedServerId_);
}

void MyJni::connectTo(Serverlist& server) {
    MainLogic::GetInstance()->setSelectedServer(&server);
    MainLogic::GetInstance()->SetHistoryServer(server.getServerId());
    dropConnection();
    // Set before the client starts, so a request made from one of its callbacks does not start a
    // second connect. Of the handlers below, only `onConnectFinish` clears it.
    connecting_ = true;
    connectedServerId_ = server.getServerId();
    connectionTask_ =
        LanClient::startClient(this, ServiceUtils::makeSocketParam(server.getPort(), server.getServerIP()));
}

void MyJni::sendLogin() const {
    ServerMessageSender::sendLoginMessageFesk(connection(), loginType_, loginCode_);
}

void MyJni::onConnectStart(SocketConnect* connection) {
    MyLog::d("server connect start");
    GameApplication::getInstance()->socketConnect = connection;
}

void MyJni::onConnectSuccess(SocketConnect* connection) {
    MyLog::d("server connect success");
    connection->registerSessionHandler(ServerMessageObserver::create());
    connection->registerSessionHandler(ServiceUtils::getGeneralSessionHandler());
    connection->registerSessionHandler(ServerMessageEndObserver::create());
    connection->setMsgHandler(ServerMessageParser::getInstance());
    GameApplication::getInstance()->socketConnect = connection;
}

void MyJni::onConnectFaild(SocketConnect*) {
    toast(Text::ConnectFailed);
    MyLog::d("server connect faild");
}

void MyJni::onConnectTimeOut(SocketConnect*) {
    MyLog::d("server connect timeout");
}

void MyJni::onConnectFinish(SocketConnect* connection) {
    MyLog::d("server connect finish");
    connecting_ = false;
    // By way of the request again, because another server may have been picked meanwhile.
    if (SocketConnect::isValid(connection)) RequestLogin(loginType_, loginCode_);
}

void MyJni::onConnect(int progress) {
    MyLog::d("server connect %d", progress);
}

}  // namespace tarno
