/*
 * Shows the splash picture while music, tables and screen resources load, then moves to the
 * account scene. Each asynchronous load is counted up when it starts and counted down in
 * OnLoadComplete. The per-frame update leaves once the count is down to zero and the shortest stay
 * is over, whichever comes last.
 */
#include "account/SplashScene.h"

#include "account/AccountScene.h"
#include "account/CreateUserScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "hub/SoundSwitches.h"
#include "kit/Screen.h"
#include "res/ResSingleton.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr const char* kPicture = "loading/loading_bg.png";
constexpr float kShortestStay = 3;

/// Held for the life of the process, from the first splash scene on.
auto& mCommonRes = *new RefPtr<CommonRes>;

/// The splash scene's texts are not in the language table, which it has yet to load.
std::string splashText(std::string_view entry) {
    // An unreadable file falls back to an empty property list instead of stopping the start.
    return PropertyList::read("txt/strings.xml").value_or(PropertyList{})[entry]["chinese1"].text();
}

void preloadMusic() {
    const int64_t start = Tools::millisecondNow();
    audio::preloadMusic(FileConstant::MAIN_MUSIC_PATH);
    audio::preloadMusic(FileConstant::PVE_MUSIC_PATH);
    audio::preloadEffect(FileConstant::BUTTON_SOUND_PATH);
    MyLog::d("load music cost %d", Tools::millisecondNow() - start);
}

}  // namespace

SplashScene::~SplashScene() {
    TextureCache::instance().remove(kPicture);
}

void SplashScene::initView() {
    loadLayout("splash.csb");
    setText("caption", splashText("1003"));
}

void SplashScene::initFunction() {
    preloadMusic();
    // Returning here leaves update unscheduled, so the scene stays on the message about damaged
    // data and never moves on.
    if (!tables().load()) return setText("caption", splashText("damaged"));
    // Counts the two loads below. The first splash of the process waits for three with the common
    // resources; a later one waits for two, because those are still held.
    pendingLoads_ += 2;
    AccountScene::loadRes(this);
    CreateUserScene::loadRes(this);
    if (!mCommonRes) loadCommonRes();
    scheduleUpdate();
    SoundSwitches::setMusic(true);
    SoundSwitches::setEffects(true);
}

void SplashScene::loadCommonRes() {
    ++pendingLoads_;
    mCommonRes = CommonRes::createForeverRes();
    mCommonRes->startLoad(this);
    UISingleton::getInstance()->setRenWuWidget(readLayout("renwu.csb"));
    UISingleton::getInstance()->setPagePanelWidget(readLayout("beibaoItemPanel.csb"));
}

void SplashScene::update(float seconds) {
    elapsed_ += seconds;
    // The exchange is evaluated last, so the flag is set only when the other conditions hold, and
    // it stops later frames from switching again. Loads done after 1 second still wait until 3
    // have passed; loads that take 5 seconds delay the switch until then.
    if (elapsed_ > kShortestStay && pendingLoads_ <= 0 && !std::exchange(switched_, true)) skipCallback();
}

void SplashScene::skipCallback() {
    goTo(AccountScene::scene());
}

}  // namespace tarno
