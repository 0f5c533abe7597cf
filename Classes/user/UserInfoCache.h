#pragma once

#include "message/CampaignMessages.h"

namespace tarno {

/// What the device remembers of the player between runs: battle speed, sign-in, campaign marks and version.
class UserInfoCache {
    /// Whether the last `getIsGuanKaJustNowStart` was the first to find its mission open.
    PROPERTY(bool, IsNewUnlock);
    /// The last campaign fight was a first win.
    PROPERTY(bool, isNewVictory);

public:
    /// A mission's state below its stars; 0 is played without a win.
    enum : int { kLocked = -2, kOpen = -1 };
    static constexpr int kFirstMission = 11;

    static UserInfoCache* getInstance();
    /// Forgets the two flags; what is stored stays.
    static void purgeInstance() { *getInstance() = {}; }
    /// Tells the cache how to learn the installed game's version, which only the platform knows.
    static void setInstalledVersionSource(std::function<std::string()> source);

    void saveSpeed(int speed);
    int getSpeed() const;

    void saveIsJizhumima(bool remember);
    bool getIsJizhumima() const;
    void saveUserName(const std::string& name);
    std::string getUserName() const;
    /// The password goes to the platform's protected storage, never to the settings.
    void savePassWord(const std::string& password);
    std::string getPassWord() const;
    bool isHasUser() const { return !getUserName().empty(); }

    int getGuanKaStar(int mission) const;
    /// Stores a mission's state unless it already has a higher one.
    void saveKaiQiGuanKa(int mission, int state);
    /// Records a result and opens the missions that it opens.
    void setKaiQiGuanStar(int mission, int stars);
    void clearGuanKaData();
    /// Replaces the progress with the given stars by mission.
    void saveGuanKaData(const IntMap& stars);
    void saveGuanKaData(const RaidReceiveInfo* progress);
    /// The state of every mission that is not locked.
    RefPtr<RaidReceiveInfo> getGuanKaData() const;
    /// True when the mission is open and unplayed; also decides `IsNewUnlock`.
    bool getIsGuanKaJustNowStart(int mission);
    bool getIsSmallGuanQiaUnLock(int mission);
    bool getIsBigMapUnLock(int bigMap) { return getIsSmallGuanQiaUnLock(bigMap + 1); }

    /// The version of the downloaded resources; the installed version until one is stored.
    void setVersion(const std::string& version);
    std::string getVersion() const;
    void deleteVersion();
};

}  // namespace tarno
