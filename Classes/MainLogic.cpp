/*
 * Keeps what must survive a change of screen: the server list with the selection and history, the
 * cold times, and the hub that shows red dots. The hub registers itself and withdraws in its
 * destructor, so the forwarding calls need only a null check. Servers arrive through
 * RequestServer(), whose reply either replaces the list or triggers another attempt, while the
 * history is kept in the settings as ids and looked up in the current list.
 */
#include "MainLogic.h"

#include "engine/core/Settings.h"
#include "service/http/HttpReplies.h"
#include "service/http/impl/HttpResponseParsers.h"
#include "user/HeroInfo.h"
#include "util/MyLog.h"
#include "util/Numbers.h"
#include "util/util.h"

namespace tarno {
namespace {

constexpr const char* kPauseTime = "pausetime";
constexpr const char* kResumeTime = "resumetime";
constexpr const char* kLastServer = "historyServer1";
constexpr const char* kServerBeforeLast = "historyServer2";
constexpr const char* kServerListHost = "serverListHost";
constexpr const char* kServerListPath = "/Control/loginSDK.jsp";
constexpr int kMostRequestAttempts = 3;

}  // namespace

// A newer hub may have registered before the old one is destroyed, so the pointer is cleared only
// if it still names this one.
HubRedDots::~HubRedDots() {
    if (MainLogic* logic = MainLogic::GetInstance(); logic->hub_ == this) logic->hub_ = nullptr;
}

// Never deleted, so the hub's destructor and reply callbacks can reach it at any time.
MainLogic* MainLogic::GetInstance() {
    static auto* const instance = new MainLogic;
    return instance;
}

void MainLogic::RemoveLoginReward() {
    if (hub_) hub_->removeLoginRewardImgred();
}

void MainLogic::ActivityImgred(int kind) {
    if (hub_) hub_->activityImgred(kind);
}

void MainLogic::RemoveMailImgred() {
    if (hub_) hub_->RemovemailImgred();
}

void MainLogic::RemoveExpanRed() {
    if (hub_) hub_->removeExpandBtnRed();
}

void MainLogic::RemoveXunbaoImgRed() {
    if (hub_) hub_->RemoveXunbaoImgRed();
}

void MainLogic::AddXunbaoImgRed() {
    if (hub_) hub_->XunbaoImgRed();
}

void MainLogic::ColdTime(int copper, int silver, int gold) {
    copperColdTime = copper;
    silverColdTime = silver;
    goldColdTime = gold;
}

// Resuming at 1000 after a pause at 940 gives 60. While the game is in the background the pause is
// the later time, and the negative difference becomes 0.
int MainLogic::GetSpaceTime() const {
    const auto seconds = [](const char* key) {
        return std::max<int64_t>(0, util::toInt64(Settings::instance().getString(key)));
    };
    return std::max(0, clampToInt(seconds(kResumeTime) - seconds(kPauseTime)));
}

void MainLogic::SetSpaceTime() {
    // The exchange marks the call as done at once, so later calls leave the stored times alone.
    if (std::exchange(spaceTimeSet_, true)) return;
    for (const char* key : {kPauseTime, kResumeTime}) {
        if (!Settings::instance().getString(key).empty()) Settings::instance().setString(key, "");
    }
}

void MainLogic::replaceServers(RefVector<Serverlist> servers) {
    mServerList = std::move(servers);
    // The old selection points to an entry of the replaced list, so it is looked up again by id in
    // the new one.
    if (mSelectedServer) mSelectedServer = findServer(mSelectedServer->getServerId());
}

Serverlist* MainLogic::findServer(int serverId) const {
    for (Serverlist* server : mServerList) {
        if (server->getServerId() == serverId) return server;
    }
    return nullptr;
}

Serverlist* MainLogic::preferredServer() const {
    if (mSelectedServer) return mSelectedServer;
    if (const auto history = GetHistoryServerList(); !history.empty()) return history.front();
    return mServerList.empty() ? nullptr : mServerList.front().get();
}

void MainLogic::SetHistoryServer(int serverId) {
    if (!findServer(serverId)) return;
    Settings& settings = Settings::instance();
    const std::string last = settings.getString(kLastServer);
    const std::string chosen = std::to_string(serverId);
    // With 5 last and 3 before it, choosing 8 leaves 8 and 5. Choosing 8 again changes nothing, so
    // one server can't fill both places.
    if (!last.empty() && last != chosen) settings.setString(kServerBeforeLast, last);
    settings.setString(kLastServer, chosen);
}

RefVector<Serverlist> MainLogic::GetHistoryServerList() const {
    RefVector<Serverlist> history;
    for (const char* key : {kLastServer, kServerBeforeLast}) {
        const std::string id = Settings::instance().getString(key);
        // The second place is filled only once the first is, so an empty first entry ends the
        // search.
        if (id.empty()) break;
        if (Serverlist* server = findServer(leadingInt(id))) history.emplace_back(server);
    }
    return history;
}

void MainLogic::RequestServer() {
    // Three requests go out; the fourth call gives up and resets the count, so a later call starts
    // with three new attempts.
    if (++requestAttempts_ > kMostRequestAttempts) {
        MyLog::d("the server list stays unreadable");
        requestAttempts_ = 0;
        return;
    }
    http::send({.url = Settings::instance().getString(kServerListHost) + kServerListPath},
               [this](const http::Response& response) { RequestServerResult(response); });
}

void MainLogic::RequestServerResult(const http::Response& response) {
    const auto parsed = VersionHttpResponseParser::create(VersionHttpResponseParser::Kind::ServerList)
                            ->parse(response, nullptr);
    const auto* list = parsed->as<ServerlistReceiveMsg>();
    // Counts as a further attempt, because the count is reset only by a readable list or by giving
    // up.
    if (!list) return RequestServer();
    requestAttempts_ = 0;
    replaceServers(list->getServers());
}

}  // namespace tarno
