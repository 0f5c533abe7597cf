/*
 * Starts the game and follows it into the background and back. The launch sets the search paths
 * and the core's callbacks before it builds the first scene, so that this scene already finds them
 * in place. From then on a timer posts the queued notifications every frame. Going to the
 * background and coming back store wall clock times in the settings, under the keys from which
 * MainLogic works out the length of the pause.
 */
#include "GameApplication.h"

#include "MainLogic.h"
#include "account/SplashScene.h"
#include "analytics/DataEyeHelper.h"
#include "bridge/MyJni.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "kit/Requests.h"
#include "net/MTNotificationQueue.h"
#include "user/UserInfoCache.h"
#include "user/UserManager.h"
#include "util/Constants.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

// A std::exception is logged and dropped here, so the launch goes on; a throw from the first call
// also skips the second.
void loadPlugin() {
    try {
        MyJni::getInstance()->loadIAPPlugin();
        MyJni::getInstance()->setDebugMode(true);
    } catch (const std::exception&) {
        MyLog::d("debug %s", "error");
    }
}

void preferDownloadedResources() {
    auto paths = files::searchPaths();
    // Put at the front, so that a downloaded file is found before one of the same name in the
    // other paths.
    paths.insert(paths.begin(), files::writablePath() + "resupdate");
    files::setSearchPaths(paths);
}

/// Gives the windowless core the few things that it needs from the layers above it.
void connectCore() {
    Requests::instance();
    UserInfoCache::setInstalledVersionSource([] { return MyJni::getInstance()->getGameVersion(); });
    UserManager::getInstance()->setGainReporter(
        [](const auto& reason, const auto& coin, int gain, int total) {
            DataEyeHelper::getInstance()->gainOfDCCoin(reason, coin, gain, total);
        });
}

void storeTime(const std::string& key) {
    Settings::instance().setString(key, std::to_string(wallclock::seconds()));
    // Written out at once, because the system may end an app in the background without further
    // notice.
    Settings::instance().flush();
}

}  // namespace

GameApplication* GameApplication::getInstance() {
    static auto* const application = new GameApplication;
    return application;
}

bool GameApplication::launch() {
    MyLog::shieldLogger();
    loadPlugin();
    Director::instance().setFrameInterval(AppConstant::FRAME_DURATION);
    preferDownloadedResources();
    connectCore();
    pump_ = Scheduler::instance().everyFrame(
        [](float seconds) { MTNotificationQueue::sharedNotificationQueue()->postNotifications(seconds); });
    Director::instance().replaceScene(SplashScene::scene());
    return true;
}

void GameApplication::enterBackground() {
    Director::instance().stopAnimation();
    audio::pauseMusic();
    storeTime("pausetime");
}

void GameApplication::enterForeground() {
    Director::instance().startAnimation();
    audio::resumeMusic();
    storeTime("resumetime");
    MainLogic::GetInstance()->SetSpaceTime();
}

}  // namespace tarno
