#pragma once

#include "Prelude.h"
#include "engine/core/HttpClient.h"
#include "engine/scene/Node.h"
#include "service/http/Serverlist.h"

namespace tarno {

/// The hub's red dots, which other screens switch through `MainLogic`.
class HubRedDots {
public:
    virtual void removeLoginRewardImgred() = 0;
    virtual void activityImgred(int kind) = 0;
    virtual void RemovemailImgred() = 0;
    virtual void removeExpandBtnRed() = 0;
    virtual void RemoveXunbaoImgRed() = 0;
    virtual void XunbaoImgRed() = 0;

protected:
    /// Withdraws the hub from `MainLogic`.
    ~HubRedDots();
};

/// Says whether a popup is open. It follows the popup itself, so it clears however that leaves the stage.
class PopupFlag {
public:
    /// Gives the popup back, to be added: `if (!flag.isOpen()) addChild(flag.track(Popup::create()))`.
    template <class Popup>
    Popup* track(Popup* popup) {
        popup_ = popup;
        return popup;
    }
    bool isOpen() const { return popup_ && popup_->isRunning(); }

private:
    WeakRef<Node> popup_;
};

/// What outlives the screens: the game servers and the choice among them, and the hub's loose state.
class MainLogic {
    PROPERTY(RefVector<Serverlist>, ServerList);
    /// Null until the player or a sign-in has chosen one.
    PROPERTY(RefPtr<Serverlist>, SelectedServer);

public:
    /// Posted when a sign-in finds no server; whoever can fetch the list does so.
    static constexpr const char* kServerListWanted = "mainLogic.serverListWanted";

    static MainLogic* GetInstance();

    /// The forwarders below reach this hub for as long as it exists, and do nothing afterwards.
    void init(HubRedDots* hub) { hub_ = hub; }
    void RemoveLoginReward();
    void ActivityImgred(int kind);
    void RemoveMailImgred();
    void RemoveExpanRed();
    void RemoveXunbaoImgRed();
    void AddXunbaoImgRed();

    /// The seconds until the lottery's three chests are free again.
    void ColdTime(int copper, int silver, int gold);
    /// The seconds that the game last spent in the background.
    int GetSpaceTime() const;
    /// The first call forgets the background times of an earlier run.
    void SetSpaceTime();

    /// Takes a newly fetched list; the selection moves to the entry of the same id, or lapses.
    void replaceServers(RefVector<Serverlist> servers);
    /// Null when the list has no such server.
    Serverlist* findServer(int serverId) const;
    /// The selected server, else the last one used, else the first; null when none is known.
    Serverlist* preferredServer() const;
    /// Records a server of the list as the last one used.
    void SetHistoryServer(int serverId);
    /// The last server used and the one before it, as far as the list has them.
    RefVector<Serverlist> GetHistoryServerList() const;

    /// Fetches the list straight from the host of the setting "serverListHost".
    void RequestServer();
    void RequestServerResult(const http::Response& response);

    int mailNum = 0;
    int copperColdTime = 0;
    int silverColdTime = 0;
    int goldColdTime = 0;
    int freeDrawCount = 0;
    bool moneyTreeFromActivity = false;
    PopupFlag loginRewardPopup;
    PopupFlag dailyActivityPopup;
    PopupFlag cdkDialogOpen;
    int loginChannelCode = 1;

private:
    friend class HubRedDots;

    HubRedDots* hub_ = nullptr;
    int requestAttempts_ = 0;
    bool spaceTimeSet_ = false;
};

}  // namespace tarno
