/*
 * Runs the title screen from its first frame to the signed-in player's next scene. The layout
 * starts with its buttons hidden, and a frame event of the title animation reveals them. Server
 * choice, registration and sign-in then run side by side: HTTP answers arrive through the
 * onRequest methods, login answers through onReply. The server name is polled until showServer has
 * one to show. Whichever login answer comes first, signIn stores the user and leaves for the main
 * scene, or for the prologue if the account has no nickname yet.
 */
#include "account/AccountScene.h"

#include "LoadingScene.h"
#include "MainLogic.h"
#include "account/Preload.h"
#include "account/RegisterDialog.h"
#include "account/StoryScene.h"
#include "account/selectSeverDlg.h"
#include "analytics/DataEyeHelper.h"
#include "analytics/TalkingDataHelper.h"
#include "bridge/MyJni.h"
#include "engine/anim/Armature.h"
#include "fight/rules/ScriptedFights.h"
#include "guide/GuideMap.h"
#include "kit/Screen.h"
#include "service/http/HttpService.h"
#include "social/gonggaoDlg.h"
#include "ui/AnimationUtils.h"
#include "user/UserInfoCache.h"
#include "util/TextUtils.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr const char* kTitleFile = "login/denglu/denglu.ExportJson";
constexpr const char* kRevealEvent = "10";
constexpr std::string_view kServerNamePoll = "serverName";
constexpr int kLongestEntry = 12;
constexpr int kAnnouncementsTag = 19;
constexpr int kGlintTag = 1000;
constexpr int kPrologueMission = 11;

/// The title floats up and down by this much, taking this long each way.
constexpr float kFloatHeight = 5, kFloatSeconds = 0.75f;
/// The glint that sweeps over the title: frames 2 to 27 of "zig" at 24 a second, then a pause.
constexpr int kGlintFirstFrame = 2, kGlintLastFrame = 27;
constexpr float kGlintFrameSeconds = 1.f / 24, kGlintPauseSeconds = 0.4666667f, kGlintWidthScale = 0.85f;
constexpr Vec2 kGlintPlace{10, 35};
constexpr int kGlintZ = 100;
/// The login panel grows from this scale in as many seconds.
constexpr float kPanelStartScale = 0.3f, kPanelGrowSeconds = 0.3f;

/// The account scene's pictures and animations.
class AccountRes : public ListedResSet<AccountRes> {
    void initForeverRes() override {
        add("login/", {serial("account_bg_1.jpg"), serial("login_bg.png"), serial("zig.plist")});
        add(kTitleFile, true);
        add("login/", {"account_btn_zc.png", "account_f_mm.png", "account_f_zh.png", "account_logo.png",
                       "all_sever.png", "login_btn_yjzc.png", "loginlater.png", "new_tag.png", "queding.png",
                       "severName_bg.png", "show_bg.png", "startGame.png", "tag_selectsever.png",
                       "xuanqu.png", "xuanqu_bg.png", "yiqu.png", "zhanghao.png"});
        add("register/",
            {"register_f_qrmm.png", "register_f_srmm.png", "register_f_srzh.png", "register_logo.png"});
        add("gonggao/", {"ggbeijikuang2.png", "ggbiaoti.png", "haoba.png"});
    }
};

// Allocated once and never deleted, so no destructor runs for it at program exit.
auto& sLoadCount = *new Preload;
// Lives as long as the process, so coming back to this scene does not open the announcements
// again.
bool announcementsShown = false;

void reportSignIn() {
    const std::string userId = std::to_string(player().getUserId());
    TalkingDataHelper* talkingData = TalkingDataHelper::getInstance();
    talkingData->setAccount(userId);
    talkingData->setAccountType(0);
    talkingData->setLevel(role().level);
    DataEyeHelper::getInstance()->login(userId);
    DataEyeHelper::getInstance()->setLevel(role().level);
}

/// The scripted battle that a new account opens with; if its script cannot be read, the story that follows
/// it.
Scene* prologueScene() {
    const RefPtr<FightReceiveInfo> report = reportOf(ScriptedFight::Prologue);
    if (!report) return StoryScene::scene();
    return LoadingScene::sceneForFightScene(FightKind::Prologue, kPrologueMission, report.get(),
                                            LoadingView::ProgressBar);
}

}  // namespace

void AccountScene::loadRes(OnLoadListener* listener) {
    sLoadCount.start(AccountRes::createForeverRes(), listener);
}

void AccountScene::releaseRes() {
    sLoadCount.release();
}

void AccountScene::initView() {
    loadLayout("newlogin.csb");
    setText("lb_versionno", widget("lb_versionno").getText() + MyJni::getInstance()->getGameVersion());
    accountBox_ = addEditBox(widget("accountPanel"), "accountBox", kLongestEntry);
    passwordBox_ = addEditBox(widget("pwdPanel"), "passwordBox", kLongestEntry, true);
    initButtons();
    initClouds();
    initTitle();
    // The channel signs the player in, so the way to the name and password stays out of sight.
    setShown("zhanghaoPanel", false);
    // The panels stay hidden until the title's reveal event calls showButtons.
    hideButtons();
}

void AccountScene::initFunction() {
    requestServerList();
    observe(MainLogic::kServerListWanted, [this](Ref*) { requestServerList(); });
    // Looks once a second for a server to show by default; showServer stops it.
    schedule(kServerNamePoll, 1, [this](float) { updateServerName(); });
    for (const Msg id : {Msg::PasswordLogin, Msg::ChannelLogin})
        onReply<UserInfo>(id, [this](UserInfo& user) { signIn(user); });
    music().playLoginBgMusic();
    if (!std::exchange(announcementsShown, true)) addChild(gonggaoDlg::create(), 0, kAnnouncementsTag);
}

void AccountScene::onExit() {
    TopLayer::onExit();
    // The requests were started with this scene as their handler, so they must not outlive its
    // time on show.
    abortRequests();
}

void AccountScene::initButtons() {
    onTap("startGame_btn", [] { MyJni::getInstance()->feskLogin(); });
    onTap("registerButton", [this] { openRegisterDialog(); });
    onTap("oneKeyRegisterButton", [this] { registerInOneTap(); });
    // Sends nothing: the panel closes and the typed name goes to the label, while the boxes keep
    // the entries for signIn to store.
    onTap("loginButton", [this] {
        showButtons();
        setText("zhanghao", accountBox_->getText());
    });
    for (const char* name : {"server_btn", "severName_bg"}) onTap(name, [this] { chooseServer(); });
    for (const char* name : {"zhanghao_btn", "zhanghao_bg"}) {
        onTap(name, [this] {
            // hideButtons hides the login panel as well, so it has to come before the call that
            // opens it.
            hideButtons();
            showLoginPanel(true);
        });
    }
}

void AccountScene::initClouds() {
    constexpr float kCrossingSeconds = 9.166667f;
    const auto drift = [this](const char* name, Vec2 from, Vec2 to) {
        widget(name).setPosition(from);
        // The jump back to the start after each crossing makes the cloud come in again from the
        // same side instead of sliding back.
        widget(name).runAction(
            act::forever(act::sequence({act::moveTo(kCrossingSeconds, to), act::place(from)})));
    };
    drift("yun_1", {0, -30}, {kScreenSize.width, -30});
    drift("yun_2", {kScreenSize.width, 10}, {0, 10});
    drift("yun_3", {0, 50}, {kScreenSize.width, 50});
}

void AccountScene::initTitle() {
    Armature* title = widget("bgPanel").add(Armature::create("denglu", kTitleFile), {kScreenCenter.x, 60}, 1);
    title->setAnchor(anchors::kBottom);
    title->setOnFrameEvent([this](const std::string& event) { onFrameEvent(event); });
    title->play("denglu");
    title_ = title;
}

Action* AccountScene::getStartAction() {
    constexpr float kRestingScale = 0.91f;
    const auto pose = [](float seconds, float scale, float degrees) {
        return act::spawn({act::scaleTo(seconds, scale), act::rotateTo(seconds, degrees)});
    };
    // One wobble lasts windUp + 0.2 seconds and ends at the resting pose. A full round takes about
    // 0.367 + 0.667 + 0.4 + 0.5 + 0.367 = 2.3 seconds, and the last wobble runs straight into the
    // first of the next round.
    const auto wobble = [&](float windUp) {
        return act::sequence(
            {pose(windUp, 1.11f, 22.19f), pose(0.1f, 1.22f, -11), pose(0.1f, kRestingScale, 0)});
    };
    return act::forever(act::sequence({act::scaleTo(0, kRestingScale), wobble(1.f / 6), act::delay(2.f / 3),
                                       wobble(0.2f), act::delay(0.5f), wobble(1.f / 6)}));
}

Action* AccountScene::createFuDongAction() {
    // The two moves cancel out, so the title is back where it began after 1.5 seconds and does not
    // drift over many rounds.
    return act::forever(act::sequence(
        {act::moveBy(kFloatSeconds, {0, -kFloatHeight}), act::moveBy(kFloatSeconds, {0, kFloatHeight})}));
}

void AccountScene::onFrameEvent(const std::string& event) {
    // The glint, added by animateTitle at the end of the reveal, doubles as the mark that it has
    // happened; without this test a repeated event would stack actions and reset the panels.
    if (event != kRevealEvent || title_->getChildByTag(kGlintTag)) return;
    showButtons();
    widget("startGame_btn").runAction(getStartAction());
    // For a remembered player the login panel opens already filled, which puts the start button
    // away again.
    if (const UserInfoCache* cache = UserInfoCache::getInstance(); cache->isHasUser()) {
        fillBoxes({cache->getUserName(), cache->getPassWord()});
        showLoginPanel(true);
    }
    animateTitle();
}

void AccountScene::animateTitle() {
    title_->runAction(createFuDongAction());
    const FrameAnimation* frames = AnimationUtils::getInstance()->loadAnimation(
        "login/", "zig", kGlintFirstFrame, kGlintLastFrame, kGlintFrameSeconds);
    Sprite* glint = title_->add(Sprite::create(), kGlintPlace, kGlintZ);
    glint->setTag(kGlintTag);
    glint->setScaleX(kGlintWidthScale);
    // 26 frames at 1/24 second take about 1.083 seconds, so with the pause a sweep begins about
    // every 1.55 seconds.
    glint->runAction(act::forever(act::sequence({frames->playOnce(), act::delay(kGlintPauseSeconds)})));
}

void AccountScene::showLoginPanel(bool shown) {
    Widget& panel = widget("loginPanel");
    panel.setShown(shown);
    // The start button and the login panel take turns: showing one hides the other.
    setShown("startGame_btn", !shown);
    if (!shown) return;
    // Set back on each opening; otherwise the second one would start at full size and show no
    // growth.
    panel.setScale(kPanelStartScale);
    panel.runAction(act::scaleTo(kPanelGrowSeconds, 1));
}

void AccountScene::hideButtons() {
    setShown("loginPanel", false);
    setShown("btnPanel", false);
}

void AccountScene::showButtons() {
    showLoginPanel(false);
    setShown("btnPanel", true);
}

void AccountScene::fillBoxes(const Credentials& credentials) {
    accountBox_->setText(credentials.account);
    passwordBox_->setText(credentials.password);
    setText("zhanghao", credentials.account);
}

void AccountScene::requestServerList() {
    // One list request at a time: further notices are dropped until onRequestFinish clears the
    // pointer.
    if (serverListRequest_) return;
    serverListRequest_ = HttpService::exeGetServerList(this, MainLogic::GetInstance()->loginChannelCode,
                                                       MyJni::getInstance()->getGameId());
}

void AccountScene::chooseServer() {
    selectSeverDlg* dialog = selectSeverDlg::create();
    dialog->setOkCallback([this](Serverlist* server) { selectSeverCallback(server); });
    dialog->setCancelCallback([this] { showButtons(); });
    addChild(dialog);
    hideButtons();
}

void AccountScene::selectSeverCallback(Serverlist* server) {
    showButtons();
    // A null server leaves the earlier choice in place.
    if (server) showServer(server);
}

void AccountScene::updateServerName() {
    const auto history = MainLogic::GetInstance()->GetHistoryServerList();
    // With no history the poll goes on; otherwise the first entry becomes the server on show.
    if (!history.empty()) showServer(history.front());
}

void AccountScene::showServer(Serverlist* server) {
    // Without this the next tick would put the first server of the history over the one that the
    // player picked.
    unschedule(kServerNamePoll);
    setCurrSelectServerObj(server);
    setText("severName", server->getServerName());
    setShown("severHint", false);
}

void AccountScene::openRegisterDialog() {
    RegisterDialog* dialog = RegisterDialog::create();
    dialog->setOkCallback([this](const Credentials& credentials) { registerCallback(credentials); });
    dialog->setCancelCallback([this] { showButtons(); });
    addChild(dialog);
    hideButtons();
}

void AccountScene::registerCallback(const Credentials& credentials) {
    fillBoxes(credentials);
    toast(Text::Registered);
    showButtons();
}

void AccountScene::registerInOneTap() {
    if (isLoading()) return;
    beginLoading();
    // Kept in generated_ because the answer handler fills the boxes from there. With both minimum
    // lengths at 6, it asks for a name of length 7 and a password of length 6.
    saveRanUserInfo(
        {Tools::getRanAcc(ConfigUtils::getConfigConstantValue(Constant::AccountMinLength) + 1),
         Tools::getRanPassword(ConfigUtils::getConfigConstantValue(Constant::PasswordMinLength))});
    registerRequest_ = HttpService::exeRegister(this, generated_.account, generated_.password,
                                                MyJni::getInstance()->getDeviceID());
}

void AccountScene::onRequestSuccess(MyHttpRequest* request, MyHttpResponse* response) {
    if (request == registerRequest_ && acceptRegistration(*response)) {
        fillBoxes(generated_);
        toast(Text::Registered);
    } else if (const auto* list = response->as<ServerlistReceiveMsg>()) {
        MainLogic::GetInstance()->replaceServers(list->getServers());
        updateServerName();
    }
}

void AccountScene::onRequestFailed(MyHttpRequest*, MyHttpResponse* response) {
    toastHttpFailure(*response);
}

void AccountScene::onRequestFinish(MyHttpRequest* request) {
    if (request == serverListRequest_) serverListRequest_ = nullptr;
    // Of the two requests made here only the registration put up the loading state, so the end of
    // a list request must not take it down.
    if (request != registerRequest_) return;
    registerRequest_ = nullptr;
    endLoading();
}

void AccountScene::signIn(UserInfo& user) {
    // Each tap on the start button is answered, and the later answers arrive during the fade.
    if (std::exchange(signedIn_, true)) return;
    endLoading();
    userManager().setUserInfo(&user);
    // Reads player() and role(), so the user info has to be set before it.
    reportSignIn();
    rememberCredentials({accountBox_->getText(), passwordBox_->getText()});
    if (!role().getUserNick().empty())
        return goTo(LoadingScene::sceneLoginToMainScene(LoadingView::ProgressBar));
    // An empty nickname marks an account without a role yet. Guide progress cached from earlier
    // play would not fit it, so the cache is cleared before the prologue starts.
    GuideCache::getInstance()->clear();
    player().setIsNewUser(true);
    goTo(prologueScene());
}

}  // namespace tarno
