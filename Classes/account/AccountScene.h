#pragma once

#include "account/AccountForms.h"
#include "kit/BaseLayer.h"
#include "service/http/Serverlist.h"

namespace tarno {

class OnLoadListener;
class UserInfo;

/// The title screen, where the player picks a server, may make an account, and starts the game.
class AccountScene : public TopLayer, public MyHttpRequestHandler {
    CREATABLE(AccountScene);
    /// The server whose name is on show.
    PROPERTY(RefPtr<Serverlist>, CurrSelectServerObj);

public:
    static Scene* scene() { return Scene::with(create()); }
    static void loadRes(OnLoadListener* listener);
    static void releaseRes();

    void onExit() override;
    void onRequestSuccess(MyHttpRequest* request, MyHttpResponse* response) override;
    void onRequestFailed(MyHttpRequest* request, MyHttpResponse* response) override;
    void onRequestFinish(MyHttpRequest* request) override;

private:
    void initView() override;
    void initFunction() override;
    void initButtons();
    void initClouds();
    void initTitle();
    static Action* getStartAction();
    static Action* createFuDongAction();
    void onFrameEvent(const std::string& event);
    void animateTitle();

    void showLoginPanel(bool shown);
    /// Puts the buttons away while a dialog is open, and brings them back.
    void hideButtons();
    void showButtons();
    void fillBoxes(const Credentials& credentials);

    void requestServerList();
    void chooseServer();
    void selectSeverCallback(Serverlist* server);
    void updateServerName();
    void showServer(Serverlist* server);

    void openRegisterDialog();
    void registerCallback(const Credentials& credentials);
    void registerInOneTap();
    void saveRanUserInfo(Credentials credentials) { generated_ = std::move(credentials); }

    void signIn(UserInfo& user);

    TextField* accountBox_ = nullptr;
    TextField* passwordBox_ = nullptr;
    Node* title_ = nullptr;
    Credentials generated_;
    RefPtr<MyHttpRequest> registerRequest_;
    RefPtr<MyHttpRequest> serverListRequest_;
    bool signedIn_ = false;
};

}  // namespace tarno
