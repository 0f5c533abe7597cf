/*
 * Stores the player's local data as single values in the device settings, and the password in the
 * platform's protected storage. Each mission has two keys, one for its state and one that tells
 * whether its opening is still to be announced. States only rise through saveKaiQiGuanKa, so
 * replacing the progress has to clear it first. The object itself holds just two flags, and the
 * rest is read from storage at each call.
 */
#include "user/UserInfoCache.h"

#include "data/ConfigUtils.h"
#include "engine/core/Settings.h"
#include "engine/platform/ProtectedStorage.h"
#include "util/MyLog.h"
#include "util/Numbers.h"

namespace tarno {
namespace {

// These names identify values already on devices; a changed name would leave the old value unread.
constexpr const char* kSpeedKey = "speed";
constexpr const char* kRememberKey = "isJiZhuMima";
constexpr const char* kUserNameKey = "userName";
constexpr const char* kPasswordKey = "password";
constexpr const char* kVersionKey = "current-version-code";

// Lives outside the instance, so purgeInstance leaves it in place.
std::function<std::string()> installedVersionSource;

std::string installedVersion() {
    // Calling an empty std::function would throw, hence the test.
    return installedVersionSource ? installedVersionSource() : "";
}

// Mission 11 is stored under "map_11" and its announcement under "isFirstTime_map_11".
std::string stateKey(int mission) {
    return formatText("map_%d", mission);
}

std::string unannouncedKey(int mission) {
    return formatText("isFirstTime_map_%d", mission);
}

Settings& settings() {
    return Settings::instance();
}

// Clearing and collecting go by the mission table, so a stored state whose mission is not in the
// table is passed over.
std::vector<int> allMissions() {
    return ConfigManager::getInstance()->getMissionDictionary().keys();
}

}  // namespace

UserInfoCache* UserInfoCache::getInstance() {
    static UserInfoCache cache;
    return &cache;
}

void UserInfoCache::setInstalledVersionSource(std::function<std::string()> source) {
    installedVersionSource = std::move(source);
}

void UserInfoCache::saveSpeed(int speed) {
    settings().setFloat(kSpeedKey, static_cast<float>(speed));
}

int UserInfoCache::getSpeed() const {
    return truncateToInt(settings().getFloat(kSpeedKey, AppConstant::DEFAULT_SPEED_VALUE));
}

void UserInfoCache::saveIsJizhumima(bool remember) {
    settings().setBool(kRememberKey, remember);
}

bool UserInfoCache::getIsJizhumima() const {
    return settings().getBool(kRememberKey, true);
}

void UserInfoCache::saveUserName(const std::string& name) {
    settings().setString(kUserNameKey, name);
}

std::string UserInfoCache::getUserName() const {
    return settings().getString(kUserNameKey);
}

void UserInfoCache::savePassWord(const std::string& password) {
    ProtectedStorage::current().store(kPasswordKey, password);
}

std::string UserInfoCache::getPassWord() const {
    return ProtectedStorage::current().load(kPasswordKey);
}

int UserInfoCache::getGuanKaStar(int mission) const {
    // A mission that was never stored reads the same as a locked one.
    return settings().getInt(stateKey(mission), kLocked);
}

void UserInfoCache::saveKaiQiGuanKa(int mission, int state) {
    // The order is locked -2, open -1, played 0, then stars. A replay with 1 star leaves a stored
    // 3 as it is, and opening a mission again cannot undo its result.
    if (state > getGuanKaStar(mission)) settings().setInt(stateKey(mission), state);
}

void UserInfoCache::setKaiQiGuanStar(int mission, int stars) {
    saveKaiQiGuanKa(mission, stars);
    const MissionConfig* row = ConfigUtils::getMissionConfig(mission);
    if (!row) return;
    // Only a win opens the next mission, and 0 in the table means that there is none.
    if (row->getOpenMission() != 0 && stars > 0) saveKaiQiGuanKa(row->getOpenMission(), kOpen);

    // Playing a chapter's last mission opens its elite twin, win or lose.
    const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(row->getBigMapId());
    // The emptiness test must come before back(), which needs at least one element.
    if (!chapter || chapter->getMissionArr().empty() || chapter->getMissionArr().back() != mission) return;
    if (chapter->getOpenSpecialMission() != 0) saveKaiQiGuanKa(chapter->getOpenSpecialMission(), kOpen);
}

// Writes directly, because saveKaiQiGuanKa would refuse to lower a state. The announcement marks
// stay, so a mission announced before is not reported as new when it opens again.
void UserInfoCache::clearGuanKaData() {
    for (const int mission : allMissions()) {
        if (getGuanKaStar(mission) != kLocked) settings().setInt(stateKey(mission), kLocked);
    }
}

void UserInfoCache::saveGuanKaData(const IntMap& stars) {
    clearGuanKaData();
    for (const auto& [mission, state] : stars) saveKaiQiGuanKa(mission, state);
}

void UserInfoCache::saveGuanKaData(const RaidReceiveInfo* progress) {
    // Null progress becomes an empty map, which locks every mission in the table.
    saveGuanKaData(progress ? progress->getMissionMap() : IntMap());
}

RefPtr<RaidReceiveInfo> UserInfoCache::getGuanKaData() const {
    auto progress = makeRef<RaidReceiveInfo>();
    for (const int mission : allMissions()) {
        // The first mission is open even when clearing has stored it as locked, or nothing could be played.
        const int state = std::max<int>(getGuanKaStar(mission), mission == kFirstMission ? kOpen : kLocked);
        // Locked missions are left out, so a missing key means locked to whoever reads the map.
        if (state == kLocked) continue;
        MyLog::d("missionId %d starNum %d", mission, state);
        progress->getMissionMap()[mission] = state;
    }
    return progress;
}

// Asking has a side effect: the first call that finds the mission open and unplayed uses up its
// mark. A second call still returns true but sets the flag to false.
bool UserInfoCache::getIsGuanKaJustNowStart(int mission) {
    const bool unplayed = getGuanKaStar(mission) == kOpen;
    mIsNewUnlock = unplayed && settings().getBool(unannouncedKey(mission), true);
    if (mIsNewUnlock) settings().setBool(unannouncedKey(mission), false);
    return unplayed;
}

bool UserInfoCache::getIsSmallGuanQiaUnLock(int mission) {
    // Called for the flag that it sets. If the mission was already asked about, the mark is spent
    // and this answers false.
    getIsGuanKaJustNowStart(mission);
    return mIsNewUnlock;
}

void UserInfoCache::setVersion(const std::string& version) {
    settings().setString(kVersionKey, version);
}

std::string UserInfoCache::getVersion() const {
    return settings().getString(kVersionKey, installedVersion());
}

void UserInfoCache::deleteVersion() {
    // Overwrites the key instead of removing it, so getVersion then reads a stored value and no
    // longer falls back.
    setVersion(installedVersion());
}

}  // namespace tarno
