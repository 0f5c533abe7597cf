#pragma once

#include "Prelude.h"
#include "engine/platform/Plugin.h"
#include "net/LanClient.h"

namespace tarno {

class Serverlist;

/// Hears how a video has ended. Destroying it withdraws it from the bridge.
class OnVedioPlayListener {
public:
    virtual void onPlayComplete(const char* name) = 0;
    virtual void onPlayFaild(const char* name) = 0;

protected:
    ~OnVedioPlayListener();
};

/// A screen that shaking the phone works on. Destroying it withdraws it from the bridge.
class ShakeReceiver {
    /// Only while this is set does a shake arrive; each shake clears it.
    PROPERTY(bool, AwaitingShake);

public:
    virtual void isShake() = 0;

protected:
    ~ShakeReceiver();
};

/// The native side of the border to the Java application and its account and payment plugin.
class MyJni final : public PluginActionListener, public OnConnectHandler {
public:
    static constexpr const char* kPluginName = "UserKav";
    /// The plugin's action results for a video.
    enum VideoResult : int { kVideoComplete, kVideoFailed };

    static MyJni* getInstance();
    static void purgePurchase();

    // The plugin. Without one, each question has a stock answer.
    bool isValid() const { return plugin_ != nullptr; }
    void loadIAPPlugin();
    void unloadIAPPlugin() { plugin_.reset(); }
    void setDebugMode(bool debug);
    std::string getSDKVersion() const { return ask("getSDKVersion"); }
    std::string getPluginVersion() const { return ask("getPluginVersion"); }
    std::string getGameVersion() const;
    std::string getGameId() const;
    bool networkReachable() const;
    std::string getDeviceID() const { return ask("getDeviceID"); }
    void log(const std::string& text);
    /// Without a plugin the video fails on the next frame.
    void showVedio(const std::string& name, OnVedioPlayListener* listener);
    void onActionResult(Plugin* plugin, int code, const std::string& message) override;

    // Calls to the Java side.
    void ShakeStart();
    void ShakeClose();
    void gotoVibrator();
    void Exit();
    void feskLogin();
    void feskCharge(int serverId, int money, int uin);

    // Calls from the Java side.
    /// Says who gets the shakes; null for nobody.
    void init(ShakeReceiver* receiver) { shakeReceiver_ = receiver; }
    void Shaketree();
    void sendCode(int code);
    /// Signs in at the chosen game server with the channel's answer, connecting first if need be.
    void RequestLogin(int type, const std::string& code);

    void onConnectStart(SocketConnect* connection) override;
    void onConnectSuccess(SocketConnect* connection) override;
    void onConnectFaild(SocketConnect* connection) override;
    void onConnectTimeOut(SocketConnect* connection) override;
    void onConnectFinish(SocketConnect* connection) override;
    void onConnect(int progress) override;

private:
    friend class OnVedioPlayListener;
    friend class ShakeReceiver;

    std::string ask(const std::string& method) const;
    bool isConnectedToChosenServer() const;
    void connectTo(Serverlist& server);
    void sendLogin() const;

    static inline MyJni* s_pPurchase = nullptr;

    ShakeReceiver* shakeReceiver_ = nullptr;
    std::unique_ptr<Plugin> plugin_;
    std::string videoName_;
    OnVedioPlayListener* videoListener_ = nullptr;
    int loginType_ = 1;
    std::string loginCode_;
    LanClient* connectionTask_ = nullptr;
    /// The server of the last connect.
    int connectedServerId_ = 0;
    bool connecting_ = false;
};

}  // namespace tarno
